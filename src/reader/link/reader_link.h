// The conversation with a serial reader and its single-grain scanner. Nothing here waits: see
// operations/waits.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "reader/link/commands.h"
#include "reader/link/line_port.h"
#include "reader/link/port_numbers.h"
#include "reader/link/status_line.h"
#include "reader/link/traffic_log.h"
#include "records/system_parameters.h"

namespace ostrabel::reader {

/// The link follows the live parameters by itself: when the operator changes the model or an option, the line
/// format, the scanner's port and the reader's number of detectors are put right at its next use.
class ReaderLink : private platform::WaitSource {
 public:
  ReaderLink(platform::Machine& machine, platform::SerialPorts& ports, records::SystemParameters& parameters);
  ReaderLink(const ReaderLink&) = delete;
  ReaderLink& operator=(const ReaderLink&) = delete;
  ~ReaderLink() override;

  /// Before this the link is silent.
  void OpenReaderPorts(PortNumbers numbers);
  [[nodiscard]] bool is_open() const { return reader_.is_open(); }
  /// Tells the reader of a changed number of detectors now, rather than at the next use.
  void FollowParameters();
  /// Opens the reader's port again from a clean state, which also picks up an adapter that was plugged back
  /// in.
  void ResetSerialPort();

  /// Sends the text as it stands, and logs it.
  void SendCommand(std::string_view text);
  void SendCommand(const command::Pair& texts);
  /// Discards what the reader has sent so far. Never flush between a command and the wait for its effect.
  void FlushPort() { reader_.Flush(); }

  [[nodiscard]] bool StatusLineWaiting();
  /// Takes the waiting line into status(). False when there is none, or it is not a sound status line.
  bool ReadStatus();
  /// Takes the waiting reply to a request for a point. Returns the code of ParseStatusHead: 0 is good.
  [[nodiscard]] int ReadStatusHead();

  [[nodiscard]] const ReaderStatus& status() const { return status_; }
  /// The latest line that was read, sound or not.
  [[nodiscard]] const std::string& last_line() const { return last_line_; }
  [[nodiscard]] StatusLineFormat format() const;

  /// Tells the reader, and from now on expects that form of line.
  void SwitchShortData(bool on);

  // For a line that the operator types in the console, and that tells the reader itself.

  void ExpectShortData(bool on) { short_data_mode_ = on; }
  void ExpectDetectors(int count);

  // The scanner. Without its option these do nothing.

  /// The text carries its own CR, and is logged.
  void SendDeviceCommand(std::string_view text);
  /// Adds the CR, and is not logged.
  void SendLine(std::string_view text);
  void FlushDevicePort() { device_.Flush(); }
  /// The next line from the scanner, when one is waiting that is not empty.
  [[nodiscard]] std::optional<std::string> ReadDeviceLine();

  [[nodiscard]] TrafficLog& traffic_log() { return traffic_log_; }
  [[nodiscard]] platform::Machine& machine() { return machine_; }
  [[nodiscard]] records::SystemParameters& parameters() { return parameters_; }
  [[nodiscard]] records::SystemType system_type() const { return parameters_.system_type; }

 private:
  [[nodiscard]] std::optional<platform::Instant> NextEvent() const override;
  void FollowScannerOption();
  void Transmit(LinePort& port, int number, std::string_view bytes);

  platform::Machine& machine_;
  platform::SerialPorts& ports_;
  records::SystemParameters& parameters_;
  PortNumbers numbers_;
  LinePort reader_{'\r'};
  LinePort device_{'\n'};
  TrafficLog traffic_log_;

  ReaderStatus status_;
  std::string last_line_;
  bool short_data_mode_ = false;
  /// What the reader was last told.
  int detectors_ = 1;
};

}  // namespace ostrabel::reader
