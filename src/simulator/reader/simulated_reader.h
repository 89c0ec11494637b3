// A QX40, QX50, QX55 or QX80 as its serial line shows it: command bytes in, status lines out.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "platform/ports/serial_port.h"
#include "simulator/reader/mechanism.h"

namespace ostrabel::simulator {

/// It sends status lines unasked and for ever: one at a poll at most, and none at the poll after.
class SimulatedReader : public platform::SerialPort {
 public:
  SimulatedReader(const platform::Clock& clock, SampleSource& source,
                  std::function<Surroundings()> surroundings, DiskKeeper keeper = {});

  bool Send(std::string_view bytes) override;
  [[nodiscard]] std::string Receive() override;
  /// The program has no use for the past, so the reader catches up with the clock unreported.
  void DiscardReceived() override;
  [[nodiscard]] std::optional<Instant> NextPoll() const override;

  // For tests.

  [[nodiscard]] ReaderScript& script() { return script_; }
  [[nodiscard]] Mechanism& mechanism() { return mechanism_; }
  /// Every byte that the program has sent.
  [[nodiscard]] const std::string& received() const { return received_; }
  /// Sends a line that is no status line, even while the reader is silent.
  void SendText(std::string_view text);
  /// Finishes all queued work, as a reader does that the program has left to itself. Returns its last report.
  Report Settle();

 private:
  void Execute(const Command& command);
  void EndPause();
  [[nodiscard]] LineFormat Format(Model model) const;
  void QueueNextLine(Model model);
  void QueueReply(int point, Model model);
  void QueueLine(std::string line, LineFault fault);
  [[nodiscard]] LineFault FaultOf(int point, bool asked_again) const;

  const platform::Clock& clock_;
  std::function<Surroundings()> surroundings_;
  ReaderScript script_;
  Timeline timeline_;
  Mechanism mechanism_;

  std::string received_;
  CommandParser parser_;
  /// When the line counts as quiet after the last byte. The reader then shows what the commands have changed.
  std::optional<Instant> pause_at_;
  int detectors_ = 1;
  bool short_lines_ = false;
  std::optional<int> requested_point_;

  std::deque<std::string> outgoing_;
  bool just_delivered_ = false;
};

}  // namespace ostrabel::simulator
