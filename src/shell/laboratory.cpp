/*
 * Wires the long-lived parts together and ties the hardware to the live parameters for as long as
 * they exist. Members are built in the order of their declaration, so the store is ready when the
 * instruments take its parameters.
 */
#include "shell/laboratory.h"

#include "records/dates.h"

namespace ostrabel::shell {

Laboratory::Laboratory(platform::Machine& machine, Hardware& plugged_in,
                       std::span<const std::string> arguments)
    : switches(ParseCommandLine(arguments, machine.files())),
      console(machine),
      store(machine.files()),
      hardware(plugged_in),
      instruments(console, hardware.serial_ports(), hardware.io_ports(), parameters()) {
  hardware.Follow(&parameters());
  if (simulator::Simulator* bench = hardware.simulator()) {
    instruments.fresh_disks_loaded = [bench] { bench->LoadFreshDisks(); };
  }
}

// Runs before the store is destroyed, so the hardware never keeps a pointer to dead parameters.
Laboratory::~Laboratory() { hardware.Follow(nullptr); }

files::ParameterContext Laboratory::ParameterSetup() {
  return {console, store, data.current_curve(), [this] { return data.is_open(); },
          [this] { instruments.link.FollowParameters(); }};
}

std::string Laboratory::TodayString() const {
  return records::FormatShortDate(records::PackDate(console.clock().Calendar().date));
}

}  // namespace ostrabel::shell
