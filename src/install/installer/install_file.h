// Installing one file, so that a failure loses neither the file that was there nor its backup.
#pragma once

#include <string>

#include "install/installer/install_script.h"
#include "platform/files/file_system.h"

namespace ostrabel::install {

/// Whether the rule leaves the installed file `target` as it is.
[[nodiscard]] bool KeepsTarget(const platform::FileSystem& files, const std::string& source,
                               const std::string& target, CopyRule rule);

/// Returns the outcome of the copy; after a failure all is as it was. A rename or deletion that fails is a
/// run-time error.
platform::IoCode InstallFile(platform::FileSystem& files, const std::string& source,
                             const std::string& target, bool backup);

}  // namespace ostrabel::install
