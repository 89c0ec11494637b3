// Which serial ports the reader and the single-grain scanner are on.
#pragma once

#include <span>
#include <string>

namespace ostrabel::reader {

struct PortNumbers {
  int reader_port = 1;
  int device_port = 2;

  bool operator==(const PortNumbers&) const = default;
};

/// The first argument /Cn or /Cnm puts the reader on COMn and the scanner on COMm. A wrong digit changes
/// nothing.
[[nodiscard]] PortNumbers ParsePortNumbers(std::span<const std::string> arguments);

}  // namespace ostrabel::reader
