// What is plugged into the PC: the host's own ports, or the simulated bench.
#pragma once

#include <optional>

#include "platform/machine.h"
#include "platform/ports/host_io_ports.h"
#include "platform/ports/host_serial_ports.h"
#include "records/system_parameters.h"
#include "simulator/simulator.h"

namespace ostrabel::shell {

class Hardware {
 public:
  Hardware(platform::Machine& machine, const platform::Settings& settings);
  Hardware(const Hardware&) = delete;
  Hardware& operator=(const Hardware&) = delete;

  [[nodiscard]] platform::SerialPorts& serial_ports();
  [[nodiscard]] platform::IoPorts& io_ports();
  /// Null with real hardware.
  [[nodiscard]] simulator::Simulator* simulator() { return simulator_ ? &*simulator_ : nullptr; }

  /// The simulated bench is the one that these live parameters describe. After null it stays as it last was.
  void Follow(const records::SystemParameters* parameters);

 private:
  [[nodiscard]] simulator::Profile CurrentProfile() const;

  /// The laboratory keeps its simulated disks in a file of the start directory, apart from the program's own
  /// files: the program's disk faults are not the bench's.
  [[nodiscard]] simulator::DiskKeeper KeepDisksIn(const platform::FileSystem& files);

  const records::SystemParameters* parameters_ = nullptr;
  std::optional<platform::FileSystem> bench_files_;
  simulator::Profile last_profile_;
  platform::HostSerialPorts host_serial_ports_;
  std::optional<platform::HostIoPorts> host_io_ports_;
  std::optional<simulator::Simulator> simulator_;
};

}  // namespace ostrabel::shell
