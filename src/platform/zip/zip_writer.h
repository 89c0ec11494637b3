// Making a ZIP archive in memory, for the distribution disk.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/zip/zip_entry.h"

namespace ostrabel::platform {

struct PackedFile {
  ZipEntry entry;
  std::string data;
};

/// Deflated, or stored if that is no longer.
[[nodiscard]] PackedFile PackFile(std::string name, std::string_view contents, const CalendarTime& modified,
                                  bool executable = false);

[[nodiscard]] std::string BuildArchive(const std::vector<PackedFile>& files);

}  // namespace ostrabel::platform
