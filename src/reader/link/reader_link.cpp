/*
 * Carries commands out and status lines in over two line ports, one for the reader and one for the
 * scanner. Sending first brings the link into line with the live parameters, so a changed option
 * takes effect before the text that follows it. Replies are parsed into the one shared status, in
 * the format that the parameters call for at that moment.
 */
#include "reader/link/reader_link.h"

#include <fmt/core.h>

#include <algorithm>

namespace ostrabel::reader {
namespace {

constexpr platform::LineSettings kReaderLine{.baud = 9600, .data_bits = 7, .stop_bits = 2};
constexpr platform::LineSettings kScannerLine{.baud = 19200, .data_bits = 8, .stop_bits = 1};

}  // namespace

ReaderLink::ReaderLink(platform::Machine& machine, platform::SerialPorts& ports,
                       records::SystemParameters& parameters)
    : machine_(machine), ports_(ports), parameters_(parameters) {
  // Registers the link as a wait source, so that NextEvent can be asked; the destructor has to
  // undo this while the machine still exists.
  machine_.Attach(*this);
}

ReaderLink::~ReaderLink() { machine_.Detach(*this); }

void ReaderLink::OpenReaderPorts(PortNumbers numbers) {
  numbers_ = numbers;
  // The scanner lets go of its port first, because the reader may be moving to that very one, as
  // when 1 and 2 are swapped.
  device_.Close();
  ResetSerialPort();
  FollowScannerOption();
}

void ReaderLink::ResetSerialPort() { reader_.Open(ports_, numbers_.reader_port, kReaderLine); }

void ReaderLink::SendCommand(std::string_view text) {
  // May itself send the number of detectors through this function, ahead of the text. The nested
  // call ends there, since the new number is noted before it is sent.
  FollowParameters();
  Transmit(reader_, numbers_.reader_port, text);
  traffic_log_.WriteLine(text);
}

void ReaderLink::SendCommand(const command::Pair& texts) {
  for (const std::string& text : texts) SendCommand(text);
}

bool ReaderLink::StatusLineWaiting() {
  FollowParameters();
  return reader_.LineWaiting();
}

bool ReaderLink::ReadStatus() {
  last_line_ = reader_.ReadReplyLine().value_or("");
  const StatusLineFormat expected = format();
  // A line of the wrong length is dropped before the parser and the log see it, but stays in
  // last_line_.
  if (std::ssize(last_line_) != (short_data_mode_ ? expected.short_length() : expected.full_length()))
    return false;
  traffic_log_.WriteLine(last_line_);
  return ParseStatusLine(last_line_, expected, status_);
}

int ReaderLink::ReadStatusHead() {
  last_line_ = reader_.ReadReplyLine().value_or("");
  traffic_log_.WriteLine(last_line_);
  return ParseStatusHead(last_line_, format(), status_);
}

StatusLineFormat ReaderLink::format() const {
  return {.detectors = parameters_.quadruple_detector_option ? kMaxDetectors : 1,
          .point_digits = system_type() == records::SystemType::kQX80 ? 4 : 2,
          .short_data_mode = short_data_mode_,
          .glitch_removal = parameters_.glitch_removal};
}

void ReaderLink::SwitchShortData(bool on) {
  ExpectShortData(on);
  SendCommand(command::ShortData(on));
}

void ReaderLink::ExpectDetectors(int count) {
  detectors_ = count;
  // The option has to follow the count, or the next FollowParameters would find a difference and
  // send the old number again.
  parameters_.quadruple_detector_option = count == kMaxDetectors;
  std::fill(status_.counts.begin() + 1, status_.counts.end(), 0);
}

void ReaderLink::SendDeviceCommand(std::string_view text) {
  FollowParameters();
  Transmit(device_, numbers_.device_port, text);
  traffic_log_.WriteLine(text);
}

void ReaderLink::SendLine(std::string_view text) {
  FollowParameters();
  Transmit(device_, numbers_.device_port, std::string(text) + '\r');
}

std::optional<std::string> ReaderLink::ReadDeviceLine() {
  const std::optional<std::string> line = device_.ReadReplyLine();
  if (!line) return std::nullopt;
  traffic_log_.WriteLine(*line);
  // An empty line is taken and logged, yet reported like no line at all.
  return line->empty() ? std::nullopt : line;
}

std::optional<platform::Instant> ReaderLink::NextEvent() const {
  const platform::Instant now = machine_.clock().Now();
  const auto reader = reader_.NextPoll(now);
  const auto device = device_.NextPoll(now);
  // Both must hold a time before std::min, because an empty optional compares as less than any
  // time and would win.
  return reader && device ? std::min(reader, device) : reader ? reader : device;
}

void ReaderLink::FollowScannerOption() {
  // With one number for both, the port stays with the reader and the scanner's is kept closed.
  const bool wants_scanner = parameters_.has_scanner && numbers_.device_port != numbers_.reader_port;
  if (wants_scanner && !device_.is_open()) device_.Open(ports_, numbers_.device_port, kScannerLine);
  if (!wants_scanner) device_.Close();
}

void ReaderLink::FollowParameters() {
  if (!is_open()) return;
  FollowScannerOption();
  if (const int wanted = format().detectors; wanted != detectors_) {
    ExpectDetectors(wanted);
    SendCommand(command::Detectors(wanted));
  }
}

void ReaderLink::Transmit(LinePort& port, int number, std::string_view bytes) {
  // Send also succeeds on a closed port, so only a time-out is reported here; the text is not sent
  // again.
  if (!port.Send(bytes)) machine_.text().Write(fmt::format("Timeout writing port #{}\r\n", number));
}

}  // namespace ostrabel::reader
