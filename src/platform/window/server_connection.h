// The window's connection to an X server. It has a file to itself since X's headers take names such as
// Window.
#pragma once

#include <SDL_video.h>

namespace ostrabel::platform {

/// The descriptor on which the window's events arrive, or -1 under another window system.
[[nodiscard]] int ServerConnection(SDL_Window* window);

/// Whether the server has gone. The next call to it would end the process without its exit procedure.
[[nodiscard]] bool ConnectionLost(int descriptor);

}  // namespace ostrabel::platform
