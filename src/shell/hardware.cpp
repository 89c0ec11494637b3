#include "shell/hardware.h"

namespace ostrabel::shell {

Hardware::Hardware(platform::Machine& machine, const platform::Settings& settings)
    : host_serial_ports_(machine, settings.serial_devices) {
  if (settings.simulator) {
    simulator_.emplace(machine.clock(), *settings.simulator, [this] { return CurrentProfile(); });
  } else {
    host_io_ports_.emplace(machine.clock(), settings.io_ports);
  }
}

platform::SerialPorts& Hardware::serial_ports() {
  if (simulator_) return *simulator_;
  return host_serial_ports_;
}

platform::IoPorts& Hardware::io_ports() {
  if (simulator_) return *simulator_;
  return *host_io_ports_;
}

void Hardware::Follow(const records::SystemParameters* parameters) {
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
