// The reader's queue of work, and the moments at which it reports on it.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "simulator/reader/status_encoder.h"
#include "simulator/seconds.h"

namespace ostrabel::simulator {

enum class Work { kMove, kHeating, kShine, kIrradiation };

struct Step {
  Work work = Work::kMove;
  State state = State::kIdle;
  Duration length{};
  /// A curve point is reported once, at its end. Any other step is reported as it begins, and every second.
  std::optional<int> point;
  /// The plate's temperature at both ends of a heating step.
  double from_celsius = 0;
  double to_celsius = 0;
  /// What the step has done once it is over, given the seconds that it ran.
  std::function<void(double seconds)> finish;
};

/// What one status line is about.
struct Moment {
  Instant time{};
  /// Empty when the reader is idle.
  std::optional<Step> step;
  Duration elapsed{};
  bool busy = false;
};

/// No step is left before it has been reported. When the program polls late the timeline falls behind the
/// clock, and makes up for it by one line at each poll, so that no state is hidden at any clock speed.
class Timeline {
 public:
  /// Queues the steps of one command.
  void Add(std::vector<Step> steps, Instant now);
  /// Drops all work of this kind, under way or queued.
  void Cancel(Work work, Instant now);

  [[nodiscard]] Instant NextReport() const;
  /// The next moment to report, if it has come. With `prompted` the present is worth a line too, except in
  /// the middle of a curve point.
  [[nodiscard]] std::optional<Moment> Advance(Instant now, bool prompted);
  /// The present, without reporting it.
  [[nodiscard]] Moment Peek(Instant now) const;
  /// Finishes, unreported, all that is over by now.
  void CatchUp(Instant now);

 private:
  struct Entry {
    Step step;
    Instant queued_at;
    int command;
  };

  [[nodiscard]] Instant FrontStart() const;
  [[nodiscard]] Instant FrontEnd() const { return FrontStart() + queue_.front().step.length; }
  void FinishFront(Instant end);

  std::deque<Entry> queue_;
  int commands_ = 0;
  /// When the step before the front one ended.
  Instant free_since_{};
  bool front_reported_ = false;
  Instant last_report_{};
};

}  // namespace ostrabel::simulator
