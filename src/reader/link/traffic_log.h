// The debugging copy of all that passes between the program and the reader.
#pragma once

#include <optional>
#include <string_view>

#include "platform/files/file_system.h"

namespace ostrabel::reader {

/// Until it is opened it keeps nothing. A log that cannot be written never disturbs a measurement.
class TrafficLog {
 public:
  /// Starts morvanel.txt afresh.
  void Open(platform::FileSystem& files);
  [[nodiscard]] bool is_open() const { return file_.has_value(); }

  void WriteLine(std::string_view line);

 private:
  std::optional<platform::File> file_;
};

}  // namespace ostrabel::reader
