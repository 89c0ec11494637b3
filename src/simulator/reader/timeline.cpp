/*
 * Runs queued steps one after another in simulated time and picks the moments worth a status line.
 * Add queues steps, Advance reports at most one moment a call and retires steps as they end, and
 * FinishFront is the one place where a step's effect is applied. Start times are derived from
 * free_since_ and the time of queueing, so a late poll shifts no step.
 */
#include "simulator/reader/timeline.h"

#include <algorithm>

namespace ostrabel::simulator {
namespace {

constexpr std::chrono::seconds kTick{1};

/// The first whole second after `time`, counted from `origin`.
Instant NextTick(Instant origin, Instant time) {
  // Strictly after `time`: 2.4 s gives 3 s, and 3 s gives 4 s.
  return origin + std::chrono::floor<std::chrono::seconds>(time - origin) + kTick;
}

}  // namespace

void Timeline::Add(std::vector<Step> steps, Instant now) {
  ++commands_;
  for (Step& step : steps) queue_.push_back({std::move(step), now, commands_});
}

void Timeline::Cancel(Work work, Instant now) {
  if (!queue_.empty() && queue_.front().step.work == work) {
    // An interrupted exposure or hold has had its effect; an interrupted point was never counted.
    if (queue_.front().step.point) queue_.front().step.finish = nullptr;
    // The effect is cut to the time run: a 10 s hold cancelled after 4 s finishes with 4.
    FinishFront(std::clamp(now, FrontStart(), FrontEnd()));
  }
  std::erase_if(queue_, [work](const Entry& entry) { return entry.step.work == work; });
}

Instant Timeline::NextReport() const {
  // The change to idle is due at once, then a line each second.
  if (queue_.empty()) return free_since_ > last_report_ ? free_since_ : NextTick({}, last_report_);
  if (queue_.front().step.point) return FrontEnd();
  if (!front_reported_) return FrontStart();
  return std::min(NextTick(FrontStart(), last_report_), FrontEnd());
}

std::optional<Moment> Timeline::Advance(Instant now, bool prompted) {
  if (front_reported_ && now >= FrontEnd()) {
    FinishFront(FrontEnd());
    // A late poll may have reported the old step at its very end. Without the prompt, the idle
    // state after it would then wait another second.
    prompted = true;
  }
  const bool in_point = !queue_.empty() && queue_.front().step.point;
  if (now < NextReport() && (in_point || !prompted)) return std::nullopt;

  const Moment moment = Peek(now);
  last_report_ = moment.time;
  if (in_point) {
    FinishFront(moment.time);
    // The end of a curve is news, although its last point was reported at the same instant.
    if (queue_.empty()) last_report_ -= Duration(1);
  } else {
    front_reported_ = !queue_.empty();
  }
  return moment;
}

// Later steps of the same command do not make the reader busy; those of a later command do.
Moment Timeline::Peek(Instant now) const {
  if (queue_.empty()) return {.time = now};
  const Entry& front = queue_.front();
  const Instant time = std::clamp(now, FrontStart(), FrontEnd());
  return {.time = time,
          .step = front.step,
          .elapsed = time - FrontStart(),
          .busy = front.step.work == Work::kMove || front.command != queue_.back().command};
}

void Timeline::CatchUp(Instant now) {
  while (!queue_.empty() && FrontEnd() <= now) FinishFront(FrontEnd());
}

Instant Timeline::FrontStart() const { return std::max(free_since_, queue_.front().queued_at); }

void Timeline::FinishFront(Instant end) {
  const Step& step = queue_.front().step;
  // Runs before the pop and before free_since_ changes, as it needs the front entry and its start.
  if (step.finish) step.finish(ToSeconds(end - FrontStart()));
  queue_.pop_front();
  free_since_ = end;
  front_reported_ = false;
}

}  // namespace ostrabel::simulator
