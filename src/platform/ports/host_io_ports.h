// Port I/O through a device of the host in which a byte's offset is its address, such as /dev/port.
#pragma once

#include <filesystem>

#include "platform/files/descriptor.h"
#include "platform/ports/io_ports.h"

namespace ostrabel::platform {

/// Without a device that opens, reads give an empty bus and writes go nowhere.
class HostIoPorts : public IoPorts {
 public:
  HostIoPorts(const Clock& clock, const std::filesystem::path& device);

  [[nodiscard]] std::uint8_t In(int address) override;
  void Out(int address, std::uint8_t value) override;
  [[nodiscard]] Instant NextPoll() const override;

 private:
  const Clock& clock_;
  Descriptor device_;
};

}  // namespace ostrabel::platform
