/*
 * Collects received bytes in a buffer and cuts lines from its front. FirstLineLength alone decides
 * where a line ends, so waiting, reading and polling agree on it.
 */
#include "reader/link/line_port.h"

namespace ostrabel::reader {
namespace {

constexpr std::size_t kLongestLine = 255;

}  // namespace

void LinePort::Open(platform::SerialPorts& ports, int number, const platform::LineSettings& line) {
  // A port is exclusive, even to the program that has it open.
  Close();
  // Without the Close above, the assignment would release the old port only after the new one had
  // been opened.
  port_ = ports.Open(number, line);
}

void LinePort::Close() {
  port_.reset();
  unread_.clear();
}

void LinePort::Flush() {
  if (port_) port_->DiscardReceived();
  unread_.clear();
}

bool LinePort::LineWaiting() {
  if (port_ && FirstLineLength() == 0) unread_ += port_->Receive();
  return FirstLineLength() > 0;
}

std::optional<std::string> LinePort::ReadReplyLine() {
  if (!LineWaiting()) return std::nullopt;
  std::string line = unread_.substr(0, FirstLineLength());
  unread_.erase(0, line.size());
  // A line of nothing but line ends becomes an empty string, which is not the same as no line.
  line.erase(line.find_last_not_of("\r\n") + 1);
  return line;
}

std::optional<platform::Instant> LinePort::NextPoll(platform::Instant now) const {
  if (FirstLineLength() > 0) return now;
  return port_ ? port_->NextPoll() : std::nullopt;
}

// The terminator counts only within the first 255 characters: 300 without one give a line of 255,
// and the other 45 stay in the buffer.
std::size_t LinePort::FirstLineLength() const {
  const std::size_t end = std::string_view(unread_).substr(0, kLongestLine).find(terminator_);
  if (end != std::string_view::npos) return end + 1;
  return unread_.size() >= kLongestLine ? kLongestLine : 0;
}

}  // namespace ostrabel::reader
