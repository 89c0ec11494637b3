// Following a serial reader through one curve, and asking it again for the points that were lost.
#pragma once

#include <functional>
#include <optional>

#include "acquisition/curves/point_collector.h"
#include "acquisition/station.h"

namespace ostrabel::acquisition {

enum class CurveEnd {
  kComplete,
  kInterrupted,
  kNotStarted,   ///< The reader's clock ticked more than ten times without a shine. Send it again.
  kLampFailure,  ///< The light went out. The measurement has been stopped, and lamp_failure is set.
};

/// Waits for the ramp or shine that was just started, and collects it up to its end with the status panel
/// running. `on_point` is told of each point of the curve as it is transferred.
[[nodiscard]] CurveEnd CollectCurve(Station& station, PointCollector& collector,
                                    const std::function<bool()>& interrupted,
                                    const std::function<void(int point)>& on_point);

/// An `on_point` that draws every counter's curve on the take-data plot.
[[nodiscard]] std::function<void(int point)> LivePlotter(Station& station, const PointCollector& collector);

/// Switches the light or the heating off, and asks for a pause.
void StopMeasurement(Station& station, bool osl);

inline constexpr int kRereadAttempts = 11;

struct RereadRules {
  /// The carousel readers are asked for point 2 in place of points 0 and 1.
  int lowest_request = 0;
  /// Nothing: until the reader answers.
  std::optional<int> attempts = kRereadAttempts;
  /// With it, only the head of a reply has to be sound, and must name this position.
  std::optional<int> position{};
  /// What the reader does not send becomes 0, and does not keep the value that bridged the gap.
  bool zero_when_unanswered = false;
};

struct RereadPoint {
  int point = 0;
  Counts stored{};
  Counts interpolated{};
};

/// Asks for the collector's missing points, and tells `on_read` of each that it gets through, as it comes. A
/// or Escape leaves the rest as they were bridged; A also sets abort_run, but the curve is good to be stored.
void ReadMissingPoints(Station& station, PointCollector& collector, const RereadRules& rules,
                       const std::function<void(const RereadPoint&)>& on_read = {});

/// Whether the printer is set back from condensed print.
enum class NormalPrint {
  kByTheNextPrintout,  ///< The automated readers leave it to the run's summary, which sets its own print.
  kAfterEachPoint,     ///< The QX40 ends each point's line with it.
};

/// ReadMissingPoints, printed as it goes when the station is printing: "Missing pts: npt, read in,
/// interpolation" before the first question, and then a line for each point read.
void ReadAndPrintMissingPoints(Station& station, PointCollector& collector, const RereadRules& rules,
                               NormalPrint normal_print = NormalPrint::kByTheNextPrintout);

}  // namespace ostrabel::acquisition
