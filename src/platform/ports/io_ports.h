// The I/O address space of the PC, in which its plug-in cards sit.
#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace ostrabel::platform {

/// What the bus delivers from an address without a card.
inline constexpr std::uint8_t kEmptyBus = 0xFF;

class IoPorts {
 public:
  virtual ~IoPorts() = default;

  [[nodiscard]] virtual std::uint8_t In(int address) = 0;
  virtual void Out(int address, std::uint8_t value) = 0;

  /// The cards raise no interrupts: a program that waits for one sleeps until then, and looks again.
  [[nodiscard]] virtual Instant NextPoll() const = 0;
};

}  // namespace ostrabel::platform
