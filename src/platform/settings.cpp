/*
 * Builds the settings from environment variables, looked up through the function that the caller
 * passes in. One Variables object goes through all the readers and keeps the first complaint;
 * reading carries on after it, and ReadSettings returns either that error or the complete
 * settings.
 */
#include "platform/settings.h"

#include <fmt/core.h>
#include <unistd.h>

#include <charconv>
#include <random>
#include <string_view>

namespace ostrabel::platform {
namespace {

// Between these the clock neither stands still nor overflows.
constexpr double kLowestSpeed = 0.001;
constexpr double kHighestSpeed = 100'000;
constexpr double kHighestDose = 1'000'000;

/// Reads variables, and remembers the first whose value makes no sense. An empty one counts as unset.
class Variables {
 public:
  explicit Variables(const Environment& environment) : environment_(environment) {}

  [[nodiscard]] std::string Text(const std::string& name) const {
    const char* value = environment_(name.c_str());
    return value == nullptr ? "" : value;
  }

  // Returns a refused value as well, which does no harm because ReadSettings then gives back the
  // error. An empty `other` means that the variable may only be `one` or unset.
  std::string Choice(const std::string& name, std::string_view one, std::string_view other) {
    std::string value = Text(name);
    if (!value.empty() && value != one && value != other) {
      Refuse(name, fmt::format("{} or {}", one, other.empty() ? "unset" : other));
    }
    return value;
  }

  template <typename T>
  T Number(const std::string& name, T unset, T lowest, T highest) {
    const std::string value = Text(name);
    if (value.empty()) return unset;
    T number = unset;
    const char* end = value.data() + value.size();
    const auto [rest, error] = std::from_chars(value.data(), end, number);
    // The whole text has to be a number, so 5x is refused for what follows the 5. The range is
    // tested in the positive and then negated, because a NaN, which from_chars can read, fails
    // every comparison.
    if (error != std::errc() || rest != end || !(number >= lowest && number <= highest)) {
      Refuse(name, fmt::format("a number from {} to {}", lowest, highest));
    }
    return number;
  }

  // Later complaints are dropped, so the order of reading decides which one the user sees.
  void Refuse(const std::string& name, std::string_view expected) {
    if (!error_) error_ = SettingError{fmt::format("{} must be {}, not {:?}.", name, expected, Text(name))};
  }

  [[nodiscard]] const std::optional<SettingError>& error() const { return error_; }

 private:
  const Environment& environment_;
  std::optional<SettingError> error_;
};

bool IsDirectory(const std::filesystem::path& path) {
  // With an error code the call does not throw, and a path that is missing or cannot be examined
  // counts as no directory.
  std::error_code unreadable;
  return std::filesystem::is_directory(path, unreadable);
}

bool IsUsable(const std::filesystem::path& device) {
  // Directories are ruled out separately, since they can pass the access test too.
  return !IsDirectory(device) && access(device.c_str(), R_OK | W_OK) == 0;
}

SimulatorSettings ReadSimulator(Variables& variables) {
  // Without OSTRABEL_SIM_SEED each start gets a random seed; setting the variable fixes it.
  const SimulatorSettings unset{.seed = std::random_device()()};
  return {variables.Number("OSTRABEL_SIM_SPEED", unset.speed, kLowestSpeed, kHighestSpeed),
          variables.Number("OSTRABEL_SIM_DOSE", unset.natural_dose, 0.0, kHighestDose),
          variables.Number<std::uint64_t>("OSTRABEL_SIM_SEED", unset.seed, 0, UINT64_MAX)};
}

Drives ReadDrives(Variables& variables) {
  Drives drives;
  // Comes before the loop, so that OSTRABEL_DRIVE_C can replace the home directory. A HOME that is
  // no directory is passed over without an error, unlike a drive variable.
  if (const std::string home = variables.Text("HOME"); IsDirectory(home)) drives['C'] = home;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::string name = fmt::format("OSTRABEL_DRIVE_{}", letter);
    const std::string directory = variables.Text(name);
    if (directory.empty()) continue;
    if (!IsDirectory(directory)) variables.Refuse(name, "a directory");
    drives[letter] = directory;
  }
  return drives;
}

}  // namespace

std::variant<Settings, SettingError> ReadSettings(const Environment& environment) {
  Variables variables(environment);
  Settings settings;
  if (const std::string screen = variables.Choice("OSTRABEL_SCREEN", "window", "terminal"); !screen.empty()) {
    settings.screen = screen == "window" ? ScreenKind::kWindow : ScreenKind::kTerminal;
  }
  // Unset gives an empty text, which is not off, so the mouse is on by default.
  settings.mouse = variables.Choice("OSTRABEL_MOUSE", "on", "off") != "off";
  for (std::size_t port = 0; port < settings.serial_devices.size(); ++port) {
    const std::string device = variables.Text(fmt::format("OSTRABEL_COM{}", port + 1));
    if (!device.empty()) settings.serial_devices[port] = device;
  }
  settings.io_ports = variables.Text("OSTRABEL_IO_PORTS");
  // The OSTRABEL_SIM_ variables are read only in this case; otherwise a senseless value in them
  // goes unnoticed.
  if (variables.Choice("OSTRABEL_READER", "sim", "") == "sim") settings.simulator = ReadSimulator(variables);
  // Else the lamp would stay dark and the empty bus be read as counts, with nothing to show for it.
  if (!settings.simulator && !settings.io_ports.empty() && !IsUsable(settings.io_ports)) {
    variables.Refuse("OSTRABEL_IO_PORTS", "a device that this user may read and write");
  }
  settings.printer = variables.Text("OSTRABEL_PRINTER");
  // Only a directory is refused, so a file that does not exist yet is accepted.
  if (IsDirectory(settings.printer)) variables.Refuse("OSTRABEL_PRINTER", "a device, a file or none");
  settings.drives = ReadDrives(variables);

  if (variables.error()) return *variables.error();
  return settings;
}

}  // namespace ostrabel::platform
