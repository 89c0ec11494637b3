/*
 * Answers the program's serial calls: Send feeds bytes to the parser and runs the commands it
 * yields, and Receive hands back one queued line or, with none queued, asks the timeline whether a
 * moment is due and encodes it. Commands change the line format here, ask for a stored point, or
 * go on to the mechanism, which is built on the script and timeline held here. Nothing runs in the
 * background: simulated work moves on only inside these calls.
 */
#include "simulator/reader/simulated_reader.h"

#include <algorithm>
#include <utility>

namespace ostrabel::simulator {
namespace {

/// About the time of one status line at 9600 baud.
constexpr std::chrono::milliseconds kPause{50};
constexpr std::chrono::seconds kSilentPoll{1};

constexpr int kDetectorsFunction = 21;
constexpr int kShortLinesFunction = 23;

}  // namespace

SimulatedReader::SimulatedReader(const platform::Clock& clock, SampleSource& source,
                                 std::function<Surroundings()> surroundings, DiskKeeper keeper)
    : clock_(clock),
      surroundings_(std::move(surroundings)),
      mechanism_(source, script_, timeline_, std::move(keeper)) {}

bool SimulatedReader::Send(std::string_view bytes) {
  // A pause that ran out since the last bytes counts before the new ones are fed, so a command
  // that only the pause completes runs ahead of them.
  if (pause_at_ && clock_.Now() >= *pause_at_) EndPause();
  received_ += bytes;
  for (const Command& command : parser_.Feed(bytes)) Execute(command);
  // Each call starts the wait afresh: bytes at 0 ms and at 30 ms give a pause at 80 ms.
  pause_at_ = clock_.Now() + kPause;
  return true;
}

std::string SimulatedReader::Receive() {
  // The program takes lines for as long as there are any, and looks at the state and the keys only then.
  if (std::exchange(just_delivered_, false)) return {};
  // Nothing new is made while lines wait. A split line takes three calls: first piece, nothing,
  // second piece.
  if (outgoing_.empty()) {
    const Model model = surroundings_().model;
    script_.silent || model == Model::kModular ? DiscardReceived() : QueueNextLine(model);
  }
  if (outgoing_.empty()) return {};
  just_delivered_ = true;
  std::string bytes = std::move(outgoing_.front());
  outgoing_.pop_front();
  return bytes;
}

// Receive also comes here when the reader is silent or modular, so the work runs its course and a
// requested point is dropped, not answered later.
void SimulatedReader::DiscardReceived() {
  EndPause();
  timeline_.CatchUp(clock_.Now());
  requested_point_.reset();
  outgoing_.clear();
}

std::optional<Instant> SimulatedReader::NextPoll() const {
  if (!outgoing_.empty()) return clock_.Now();
  // No line will come, yet polls must go on, since they are what moves the timeline.
  if (script_.silent || surroundings_().model == Model::kModular) return clock_.Now() + kSilentPoll;
  if (requested_point_) return clock_.Now();
  return std::min(timeline_.NextReport(), pause_at_.value_or(Instant::max()));
}

void SimulatedReader::SendText(std::string_view text) { QueueLine(std::string(text), LineFault::kNone); }

// The last step may end far ahead of the clock, and new work would wait for that end. The fresh
// timeline lets it start at once.
Report SimulatedReader::Settle() {
  EndPause();
  timeline_.CatchUp(Instant::max());
  timeline_ = Timeline();
  return mechanism_.Describe(timeline_.Peek(clock_.Now()), surroundings_().model);
}

void SimulatedReader::Execute(const Command& command) {
  if (command.letter == 'Q') {
    requested_point_ = command[0];
  } else if (command.letter == 'T' && command[0] == kDetectorsFunction) {
    // EncodeStatusLine indexes four counts by this number, so any other value leaves the setting
    // as it was.
    if (command[1] == 1 || command[1] == 4) detectors_ = command[1];
  } else if (command.letter == 'T' && command[0] == kShortLinesFunction) {
    short_lines_ = command[1] != 0;
  } else {
    mechanism_.Execute(command, surroundings_(), clock_.Now());
  }
}

// Leaves pause_at_ set; QueueNextLine clears it, so that one pause prompts one line.
void SimulatedReader::EndPause() {
  if (const std::optional<Command> command = parser_.Pause()) Execute(*command);
}

LineFormat SimulatedReader::Format(Model model) const {
  return {.detectors = detectors_, .point_digits = model == Model::kQX80 ? 4 : 2, .short_form = short_lines_};
}

void SimulatedReader::QueueNextLine(Model model) {
  const Instant now = clock_.Now();
  const bool paused = pause_at_ && now >= *pause_at_;
  if (paused) {
    pause_at_.reset();
    // The command completed here may itself request a point or queue work, so it runs before
    // either is looked at.
    EndPause();
  }
  if (requested_point_) return QueueReply(*std::exchange(requested_point_, std::nullopt), model);

  const std::optional<Moment> moment = timeline_.Advance(now, paused);
  if (!moment) return;
  const Report report = mechanism_.Describe(*moment, model);
  const bool is_point = moment->step && moment->step->point;
  QueueLine(script_.fixed_line.value_or(EncodeStatusLine(report, Format(model))),
            is_point ? FaultOf(report.point, false) : LineFault::kNone);
}

// Peeks, so the timeline does not move and its due moment is left for a later poll. A point
// without stored counts gets no reply.
void SimulatedReader::QueueReply(int point, Model model) {
  const std::optional<Counts> counts = mechanism_.StoredCounts(point);
  if (!counts) return;
  Report report = mechanism_.Describe(timeline_.Peek(clock_.Now()), model);
  report.point = point;
  report.counts = *counts;
  LineFormat format = Format(model);
  format.short_form = false;
  QueueLine(EncodeStatusLine(report, format), FaultOf(point, true));
}

void SimulatedReader::QueueLine(std::string line, LineFault fault) {
  if (fault == LineFault::kOmit) return;
  if (fault == LineFault::kGarbleCounts) line.front() = '?';
  if (fault == LineFault::kGarbleTail) line.back() = '?';
  if (fault == LineFault::kLoseByte) line.erase(0, 1);
  if (fault == LineFault::kSplit) {
    outgoing_.push_back(line.substr(0, line.size() / 2));
    line.erase(0, line.size() / 2);
  }
  // The CR is added after the faults, so it survives them: 44 characters split into 22, and 22
  // with the CR.
  outgoing_.push_back(line + '\r');
}

LineFault SimulatedReader::FaultOf(int point, bool asked_again) const {
  return script_.fault ? script_.fault(mechanism_.Identify(point), asked_again) : LineFault::kNone;
}

}  // namespace ostrabel::simulator
