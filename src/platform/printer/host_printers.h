// The printers of the host: a device or file, the folder PRINTOUT, or none.
#pragma once

#include <memory>
#include <string>

#include "platform/files/file_system.h"
#include "platform/printer/printer.h"

namespace ostrabel::platform {

/// The printer that Settings::printer names.
[[nodiscard]] std::unique_ptr<Printer> MakePrinter(const std::string& setting, FileSystem& files);

}  // namespace ostrabel::platform
