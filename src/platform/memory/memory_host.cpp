#include "platform/memory/memory_host.h"

#include <stdexcept>
#include <utility>

#include "platform/machine.h"

namespace ostrabel::platform {
namespace {

/// A device of the host keeps no virtual time, so the machine gets to look at it this often.
constexpr Duration kDeviceStep = std::chrono::milliseconds(10);

}  // namespace

MemoryHost::MemoryHost(const CalendarTime& start, Operator person)
    : clock_(start), operator_(std::move(person)) {}

void MemoryHost::Sleep(Machine& machine, Pause pause) {
  if (!pause.descriptors.empty()) {
    pause.until = std::min(pause.until.value_or(Instant::max()), clock_.Now() + kDeviceStep);
  }
  const std::uint64_t events = machine.input_events();
  operator_(machine, pause);
  if (machine.input_events() != events || machine.BreakDue()) return;
  if (!pause.until) throw std::logic_error("The program waits for input that nobody gives.");
  clock_.AdvanceTo(*pause.until);
}

}  // namespace ostrabel::platform
