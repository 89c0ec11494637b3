/*
 * Settles at construction whether the program talks to the host's ports or to a simulated bench,
 * and hands out ports accordingly. The bench calls back for its profile, which is built from the
 * parameters registered through Follow. Its disks go through a file system object of their own.
 */
#include "shell/hardware.h"

namespace ostrabel::shell {
namespace {

constexpr std::string_view kDiskFile = "SIMDISKS.TXT";
/// Far more than the file of a full carousel.
constexpr std::int64_t kDiskFileLimit = 1 << 20;

}  // namespace

Hardware::Hardware(platform::Machine& machine, const platform::Settings& settings)
    : host_serial_ports_(machine, settings.serial_devices) {
  if (settings.simulator) {
    simulator_.emplace(
        machine.clock(), *settings.simulator, [this] { return CurrentProfile(); },
        KeepDisksIn(machine.files()));
  } else {
    host_io_ports_.emplace(machine.clock(), settings.io_ports);
  }
}

// Without a host path for the start directory the keeper stays empty. Otherwise both functions
// hold a reference to bench_files_, which is declared before simulator_ and so is destroyed after
// it.
simulator::DiskKeeper Hardware::KeepDisksIn(const platform::FileSystem& files) {
  const auto start = files.HostPath(files.start_directory());
  if (!start) return {};
  platform::FileSystem& bench = bench_files_.emplace(files.drives(), *start);
  return {.read = [&bench]() -> std::optional<std::string> {
            auto text = bench.ReadText(kDiskFile, kDiskFileLimit);
            return text ? std::optional(std::move(*text)) : std::nullopt;
          },
          .write = [&bench](const std::string& text) { static_cast<void>(bench.Replace(kDiskFile, text)); }};
}

platform::SerialPorts& Hardware::serial_ports() {
  if (simulator_) return *simulator_;
  return host_serial_ports_;
}

platform::IoPorts& Hardware::io_ports() {
  if (simulator_) return *simulator_;
  // The constructor fills host_io_ports_ whenever there is no simulator, so this dereference
  // holds.
  return *host_io_ports_;
}

void Hardware::Follow(const records::SystemParameters* parameters) {
  // Must come before the pointer changes: after Follow(nullptr) CurrentProfile returns this saved
  // copy.
  last_profile_ = CurrentProfile();
  parameters_ = parameters;
}

simulator::Profile Hardware::CurrentProfile() const {
  if (!parameters_) return last_profile_;
  return {.model = static_cast<simulator::Model>(parameters_->system_type),
          .card_address = parameters_->interface_address,
          .external_ramp_start = parameters_->ramp_mode == records::RampMode::kExternalSingle,
          .lamp_on_relay = parameters_->lamp_power_switch};
}

}  // namespace ostrabel::shell
