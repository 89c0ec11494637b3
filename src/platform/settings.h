// What the environment says about the host.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "platform/files/file_system.h"

namespace ostrabel::platform {

enum class ScreenKind { kWindow, kTerminal };

struct SimulatorSettings {
  double speed = 1;
  double natural_dose = 12;
  std::uint64_t seed = 0;
};

struct Settings {
  /// Empty: a window when there is a display, else the terminal.
  std::optional<ScreenKind> screen;
  bool mouse = true;
  std::array<std::filesystem::path, 4> serial_devices{"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3"};
  /// Empty: there is no port I/O.
  std::filesystem::path io_ports;
  /// Empty: the hardware is real.
  std::optional<SimulatorSettings> simulator;
  /// A device or file, "none", or empty for the folder PRINTOUT.
  std::string printer;
  Drives drives;
};

/// One line that names the variable whose value makes no sense.
struct SettingError {
  std::string message;
};

/// The value of a variable, or null.
using Environment = std::function<const char*(const char*)>;

[[nodiscard]] std::variant<Settings, SettingError> ReadSettings(const Environment& environment);

}  // namespace ostrabel::platform
