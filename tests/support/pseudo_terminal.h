// A pseudo-terminal that stands in for a serial cable: the program opens its device, the test holds the far
// end.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/files/descriptor.h"

namespace ostrabel::test {

class PseudoTerminal {
 public:
  PseudoTerminal();

  [[nodiscard]] const std::filesystem::path& device() const { return device_; }
  /// Shows the line settings that the program chose.
  [[nodiscard]] int descriptor() const { return far_end_.number(); }

  /// What does not fit into the cable is lost.
  void Write(std::string_view bytes) const;
  /// What has arrived, after waiting so long for the first byte.
  [[nodiscard]] std::string Read(std::chrono::milliseconds patience) const;
  void Unplug() { far_end_ = platform::Descriptor(); }

 private:
  platform::Descriptor far_end_;
  /// Keeps the far end from seeing a hang-up while the program has the device closed.
  platform::Descriptor near_end_;
  std::filesystem::path device_;
};

}  // namespace ostrabel::test
