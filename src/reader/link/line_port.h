// A serial port whose replies are taken a line at a time.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ports/serial_port.h"

namespace ostrabel::reader {

/// While it is closed it takes every byte and stays silent.
class LinePort {
 public:
  explicit LinePort(char terminator) : terminator_(terminator) {}

  void Open(platform::SerialPorts& ports, int number, const platform::LineSettings& line);
  void Close();
  [[nodiscard]] bool is_open() const { return port_ != nullptr; }

  /// False after a time-out of the transmitter.
  [[nodiscard]] bool Send(std::string_view bytes) { return !port_ || port_->Send(bytes); }
  void Flush();

  /// Consumes nothing. A reply without an end counts as a line every 255 characters.
  [[nodiscard]] bool LineWaiting();
  /// The waiting line without its line ends. It does not wait.
  [[nodiscard]] std::optional<std::string> ReadReplyLine();

  /// When there is next something to read, as far as can be told; `now` when there is already.
  [[nodiscard]] std::optional<platform::Instant> NextPoll(platform::Instant now) const;

 private:
  /// With its terminator; 0 while the first line is incomplete.
  [[nodiscard]] std::size_t FirstLineLength() const;

  char terminator_;
  std::unique_ptr<platform::SerialPort> port_;
  std::string unread_;
};

}  // namespace ostrabel::reader
