// The installer's only questions: whether to go ahead, and into which directory.
#pragma once

#include <optional>
#include <string>

#include "install/installer/install_script.h"
#include "ui/console.h"

namespace ostrabel::install {

/// Returns a full path, which need not exist yet, or nothing after Escape. The cursor is left below the
/// prompt.
[[nodiscard]] std::optional<std::string> ConfirmInstallDir(ui::Console& console, const InstallScript& script);

}  // namespace ostrabel::install
