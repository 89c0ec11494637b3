// The power relay of the external OSL lamp, on the PC's digital output board.
#pragma once

#include "platform/ports/io_ports.h"

namespace ostrabel::reader {

/// The board cannot be read back, so this remembers what was written.
class LampPort {
 public:
  explicit LampPort(platform::IoPorts& ports) : ports_(ports) {}

  /// Clears both outputs of the board.
  void ResetLampPort() {
    ports_.Out(kSecondAddress, 0);
    SetLamp(false);
  }

  void SetLamp(bool on) {
    on_ = on;
    ports_.Out(kRelayAddress, on ? kLampRelay : 0);
  }

  [[nodiscard]] bool LampIsOn() const { return on_; }

 private:
  static constexpr int kRelayAddress = 0x224;
  static constexpr int kSecondAddress = 0x23C;
  static constexpr std::uint8_t kLampRelay = 0x20;

  platform::IoPorts& ports_;
  bool on_ = false;
};

}  // namespace ostrabel::reader
