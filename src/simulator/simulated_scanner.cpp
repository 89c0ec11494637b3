/*
 * Gathers bytes into lines, carries out each line at its carriage return, and queues a reply that
 * falls due after the travel time.
 */
#include "simulator/simulated_scanner.h"

#include <sstream>
#include <utility>

namespace ostrabel::simulator {
namespace {

constexpr int kGoToStart = 0;
constexpr int kGoToGrain = 5;
constexpr std::chrono::milliseconds kTravelTime{200};

}  // namespace

bool SimulatedScanner::Send(std::string_view bytes) {
  received_ += bytes;
  for (const char byte : bytes) {
    if (byte == '\r') {
      Execute(std::exchange(line_, {}));
    } else {
      line_ += byte;
    }
  }
  return true;
}

std::string SimulatedScanner::Receive() {
  if (replies_due_.empty() || replies_due_.front() > clock_.Now()) return {};
  replies_due_.pop_front();
  return "!OK\n";
}

// Replies not yet due stay queued and still arrive later.
void SimulatedScanner::DiscardReceived() {
  while (!Receive().empty()) continue;
}

std::optional<Instant> SimulatedScanner::NextPoll() const {
  return replies_due_.empty() ? std::nullopt : std::optional(replies_due_.front());
}

// "]5 37" aims at grain 37. The bracket must be the very first character, so a line feed left over
// from the previous command would spoil the line. A silent scanner still obeys.
void SimulatedScanner::Execute(const std::string& line) {
  std::istringstream words(line);
  int function = 0;
  if (words.get() != ']' || !(words >> function)) return;
  if (function == kGoToStart) grain_.reset();
  if (int grain = 0; function == kGoToGrain && words >> grain) grain_ = grain;
  if (!silent_) replies_due_.push_back(clock_.Now() + kTravelTime);
}

}  // namespace ostrabel::simulator
