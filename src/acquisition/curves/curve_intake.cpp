/*
 * Follows a curve on the reader's status lines and afterwards fills its gaps. Each line goes to
 * the collector; the readable ones also drive CurveProgress, which decides when and how the curve
 * has ended, and release new points to the caller's `on_point`. When the curve is complete,
 * ReadMissingPoints can ask again for points that the collector had to bridge. Both parts read the
 * link's one current status, so it has to be used before the next line arrives.
 */
#include "acquisition/curves/curve_intake.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "acquisition/display/status_panel.h"
#include "acquisition/display/take_data_plot.h"
#include "reader/operations/waits.h"

namespace ostrabel::acquisition {
namespace {

using reader::ReaderState;

constexpr int kTicksToStartShine = 10;
// A monitored shine fails at a reading of 19 and passes at 20.
constexpr int kLowestLightReading = 20;

// For a glow curve this relies on the order of the ReaderState values: whatever lies from kRamp to
// kHold counts as under way.
bool IsUnderWay(ReaderState state, bool osl) {
  return osl ? state == ReaderState::kOslShine : state >= ReaderState::kRamp && state <= ReaderState::kHold;
}

/// Tells from the status lines how a curve stands.
class CurveProgress {
 public:
  CurveProgress(bool osl, bool light_is_monitored) : osl_(osl), light_is_monitored_(light_is_monitored) {}

  /// Of sound lines only.
  void Follow(const reader::ReaderStatus& status) {
    if (IsUnderWay(status.state, osl_)) {
      started_ = true;
      if (osl_ && light_is_monitored_ && status.Byte(reader::Analog::kLightMonitor) < kLowestLightReading) {
        end_ = CurveEnd::kLampFailure;
      }
    } else if (started_) {
      // Leaving the running state means the end only after it has been seen once; the lines before
      // the start must not finish the curve.
      end_ = CurveEnd::kComplete;
    } else if (osl_) {
      // Counts changes of the reader's clock, not lines, so several lines with the same time count
      // once. The eleventh change without light ends the wait. A glow curve has no such limit.
      if (time_ && status.time != *time_ && ++ticks_ > kTicksToStartShine) end_ = CurveEnd::kNotStarted;
      time_ = status.time;
    }
  }

  [[nodiscard]] std::optional<CurveEnd> end() const { return end_; }

 private:
  bool osl_;
  bool light_is_monitored_;
  bool started_ = false;
  // The clock in the latest line before the start. It is empty at first, so the first line cannot
  // count as a tick.
  std::optional<int> time_;
  int ticks_ = 0;
  std::optional<CurveEnd> end_;
};

// kNone means that all attempts were used up, and the caller goes on to the next point;
// kInterrupted ends the whole rereading.
enum class Reply { kGood, kNone, kInterrupted };

Reply AskForPoint(Station& station, int point, const RereadRules& rules) {
  reader::ReaderLink& link = station.link();
  // Empties the keyboard buffer up to the first A or Escape; other keys are swallowed.
  const auto interrupted = [&station] {
    while (station.console.KeyWaiting()) {
      const char key = station.console.GetKey();
      if (key == 'A') station.abort_run = true;
      if (key == 'A' || key == ui::kEscape) return true;
    }
    return false;
  };
  // An empty `attempts` is unequal to every number, so the loop then runs until a good reply or an
  // interruption.
  for (int attempt = 0; attempt != rules.attempts; ++attempt) {
    // Drops what is still in the port, so that an older line is not read as the answer to this
    // request.
    link.FlushPort();
    link.SendCommand(reader::command::ResendPoint(point));
    // Keys are checked before the wait as well, and any end of the wait other than a line counts
    // as an interruption.
    if (interrupted() || WaitForLine(link, interrupted) != reader::WaitEnd::kReached)
      return Reply::kInterrupted;
    const bool sound = rules.position
                           ? link.ReadStatusHead() == 0 && link.status().position == *rules.position
                           : link.ReadStatus();
    // A sound line about another point is refused and costs an attempt.
    if (sound && link.status().point_number == point) return Reply::kGood;
  }
  return Reply::kNone;
}

std::string CountsText(const Counts& counts, int counters) {
  std::string text;
  for (int counter = 0; counter < counters; ++counter) text += fmt::format("{:8.0f}", counts[counter]);
  return text;
}

}  // namespace

CurveEnd CollectCurve(Station& station, PointCollector& collector, const std::function<bool()>& interrupted,
                      const std::function<void(int point)>& on_point) {
  const bool osl = collector.form().osl;
  CurveProgress progress(osl, station.system_type() != records::SystemType::kQX80);
  const auto transfer = [&] {
    // Taken before the transfer, so that `on_point` hears of each new point once, in order.
    const int first = collector.last_point() + 1;
    collector.TransferNewPoints();
    for (int point = first; point <= collector.last_point(); ++point) on_point(point);
  };
  const auto on_line = [&](bool decoded) {
    // Unreadable lines are passed on too, marked as such, but they tell nothing about the
    // progress.
    collector.TakeLine(station.status(), decoded);
    if (!decoded) return;
    progress.Follow(station.status());
    // The panel takes its marker off the plot before the curve is drawn over it.
    ShowReaderStatusPanel(station);
    if (IsUnderWay(station.status().state, osl)) transfer();
  };
  const auto ended = [&] { return progress.end().has_value(); };
  // Nothing is sent to the reader on this path; stopping it is up to the caller.
  if (WaitUntil(station.link(), ended, {on_line, interrupted}) != reader::WaitEnd::kReached) {
    return CurveEnd::kInterrupted;
  }

  if (progress.end() == CurveEnd::kLampFailure) {
    station.lamp_failure = true;
    StopMeasurement(station, osl);
  } else if (progress.end() == CurveEnd::kComplete) {
    // The line that showed the end is not under way, so its points were not transferred above. The
    // second transfer lets `on_point` see them.
    collector.TakeTail(station.status().point_number);
    transfer();
  }
  return *progress.end();
}

// The returned function holds references, so the station and the collector must outlive it.
std::function<void(int point)> LivePlotter(Station& station, const PointCollector& collector) {
  return [&station, &collector](int point) {
    for (int counter = 0; counter < collector.form().counters; ++counter) {
      PlotLivePoint(station, counter, point, collector.curve(counter)[point]);
    }
  };
}

void StopMeasurement(Station& station, bool osl) {
  reader::ReaderLink& link = station.link();
  station.pause_requested = true;
  // The light or the heat goes off first; restoring the data format can wait.
  link.SendCommand(osl ? reader::command::kShineOff : reader::command::kStopHeating);
  if (link.format().short_data_mode) link.SwitchShortData(false);
}

void ReadMissingPoints(Station& station, PointCollector& collector, const RereadRules& rules,
                       const std::function<void(const RereadPoint&)>& on_read) {
  for (const int point : collector.MissingPoints()) {
    // With a lowest request of 2, points 0 and 1 are both asked for as point 2, and its counts are
    // stored under their own numbers.
    const Reply reply = AskForPoint(station, std::max(point, rules.lowest_request), rules);
    if (reply == Reply::kInterrupted) break;
    // Must be read before Replace overwrites it, since the report shows both values.
    const Counts interpolated = collector.raw_point(point);
    const Counts unanswered = rules.zero_when_unanswered ? Counts{} : interpolated;
    collector.Replace(point, reply == Reply::kGood ? station.status().counts : unanswered);
    if (on_read) on_read({point, collector.raw_point(point), interpolated});
  }
}

void ReadAndPrintMissingPoints(Station& station, PointCollector& collector, const RereadRules& rules,
                               NormalPrint normal_print) {
  const CurveForm& form = collector.form();
  ui::PrinterChannel& printer = station.console.printer();
  BeginCondensedLine(
      station, fmt::format("Missing {}pts: npt, read in, interpolation", form.raw_per_point ? "MOSL " : ""));
  PrintLine(station);
  ReadMissingPoints(station, collector, rules, [&](const RereadPoint& read) {
    // Without printing, the points are still read and replaced; only their lines are left out.
    if (!station.printing()) return;
    printer.PrintLine(fmt::format("{:4}:{}({})", read.point, CountsText(read.stored, form.counters),
                                  CountsText(read.interpolated, form.counters)));
    if (normal_print == NormalPrint::kAfterEachPoint) {
      printer.SendCommand(station.default_printer().normal_command);
    }
  });
}

}  // namespace ostrabel::acquisition
