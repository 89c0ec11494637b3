#include "platform/ports/host_io_ports.h"

#include <fcntl.h>
#include <unistd.h>

#include <tuple>

namespace ostrabel::platform {
namespace {

// The interface card holds one count, and its shortest channel lasts 10 ms.
constexpr auto kPollInterval = std::chrono::milliseconds(2);

}  // namespace

HostIoPorts::HostIoPorts(const Clock& clock, const std::filesystem::path& device)
    : clock_(clock), device_(open(device.c_str(), O_RDWR | O_CLOEXEC)) {}

std::uint8_t HostIoPorts::In(int address) {
  std::uint8_t value = 0;
  return pread(device_.number(), &value, 1, address) == 1 ? value : kEmptyBus;
}

void HostIoPorts::Out(int address, std::uint8_t value) {
  std::ignore = pwrite(device_.number(), &value, 1, address);
}

Instant HostIoPorts::NextPoll() const { return clock_.Now() + kPollInterval; }

}  // namespace ostrabel::platform
