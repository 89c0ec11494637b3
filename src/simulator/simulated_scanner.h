// The single-grain scanner: it steers the beam on to one grain of the disk, and says when it is there.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "platform/ports/serial_port.h"
#include "simulator/seconds.h"

namespace ostrabel::simulator {

class SimulatedScanner : public platform::SerialPort {
 public:
  explicit SimulatedScanner(const platform::Clock& clock) : clock_(clock) {}

  bool Send(std::string_view bytes) override;
  [[nodiscard]] std::string Receive() override;
  void DiscardReceived() override;
  [[nodiscard]] std::optional<Instant> NextPoll() const override;

  /// The grain that the next shine falls on, or nothing for the whole disk. The beam is aimed anew for each
  /// shine.
  [[nodiscard]] std::optional<int> TakeGrain() { return std::exchange(grain_, std::nullopt); }

  // For tests.

  [[nodiscard]] const std::string& received() const { return received_; }
  void set_silent(bool silent) { silent_ = silent; }

 private:
  void Execute(const std::string& line);

  const platform::Clock& clock_;
  std::string received_;
  std::string line_;
  std::optional<int> grain_;
  std::deque<Instant> replies_due_;
  bool silent_ = false;
};

}  // namespace ostrabel::simulator
