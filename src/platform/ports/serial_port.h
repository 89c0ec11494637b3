// The serial ports of the PC, whether a cable or a simulated instrument is behind them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace ostrabel::platform {

inline constexpr int kSerialPortCount = 4;

/// There is never a parity bit.
struct LineSettings {
  int baud = 0;
  int data_bits = 0;
  int stop_bits = 0;

  bool operator==(const LineSettings&) const = default;
};

/// An open port. One that is absent or unplugged takes every byte and stays silent.
class SerialPort {
 public:
  virtual ~SerialPort() = default;

  /// False when the transmitter did not get ready in time, so that bytes were dropped.
  [[nodiscard]] virtual bool Send(std::string_view bytes) = 0;
  /// What has arrived since the last call. It does not wait.
  [[nodiscard]] virtual std::string Receive() = 0;
  virtual void DiscardReceived() = 0;

  /// When to look again. Empty for a port that ends the machine's wait by itself.
  [[nodiscard]] virtual std::optional<Instant> NextPoll() const { return std::nullopt; }
};

class SerialPorts {
 public:
  virtual ~SerialPorts() = default;

  /// Opens COM1..COM4, with nothing received yet.
  [[nodiscard]] virtual std::unique_ptr<SerialPort> Open(int number, const LineSettings& line) = 0;
};

}  // namespace ostrabel::platform
