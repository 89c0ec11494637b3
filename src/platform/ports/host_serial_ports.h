// The serial devices of the host, opened raw and exclusively.
#pragma once

#include <array>
#include <filesystem>

#include "platform/machine.h"
#include "platform/ports/serial_port.h"

namespace ostrabel::platform {

/// An open port takes bytes in during every wait of the machine. Once the program has not asked for them for
/// some seconds, it keeps only the newest lines, as the 256-byte ring of a serial driver would.
class HostSerialPorts : public SerialPorts {
 public:
  using Devices = std::array<std::filesystem::path, kSerialPortCount>;

  HostSerialPorts(Machine& machine, Devices devices) : machine_(machine), devices_(std::move(devices)) {}

  [[nodiscard]] std::unique_ptr<SerialPort> Open(int number, const LineSettings& line) override;

 private:
  Machine& machine_;
  Devices devices_;
};

}  // namespace ostrabel::platform
