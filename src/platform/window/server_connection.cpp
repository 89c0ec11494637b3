/*
 * Gets the socket of an X window and asks, without waiting, whether its far end has hung up.
 */
#include "platform/window/server_connection.h"

#include <SDL_syswm.h>
#include <poll.h>

namespace ostrabel::platform {

int ServerConnection([[maybe_unused]] SDL_Window* window) {
#ifdef SDL_VIDEO_DRIVER_X11
  SDL_SysWMinfo info{};
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    return ConnectionNumber(info.info.x11.display);
  }
#endif
  return -1;
}

bool ConnectionLost(int descriptor) {
  // Unread events do not count, and poll passes over a descriptor of -1.
  pollfd request{.fd = descriptor, .events = POLLRDHUP};
  return poll(&request, 1, 0) > 0;
}

}  // namespace ostrabel::platform
