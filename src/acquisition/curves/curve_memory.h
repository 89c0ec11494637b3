// The curves and background rates that are kept so that each new run can be subtracted at once.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "reader/link/reader_status.h"
#include "records/curve_record.h"

namespace ostrabel::acquisition {

/// A number for each counter.
using Counts = std::array<double, reader::kMaxDetectors>;

/// What is known, when a signal is stored, of the curve that will follow it.
enum class NextCurve {
  kOwnBackground,  ///< The subtraction waits for it.
  kOther,          ///< Even if that is a background, it belongs to another disk.
  kUnknown,        ///< The operator decides: a background that follows is this signal's.
};

/// A run as it was measured, never subtracted.
struct RawRun {
  int run = 0;  ///< Its index in the run table.
  std::vector<records::CurveRecord> by_counter;
  NextCurve next = NextCurve::kUnknown;
};

struct CurveMemory {
  std::optional<RawRun> last_signal;
  /// The newest background of glow curves.
  std::optional<RawRun> glow_background;
  /// The last signal less its background, once it has been subtracted.
  std::vector<records::Curve> net_curves;
  /// The last stored curve calls for a subtraction of the last signal.
  bool subtraction_due = false;
  /// Of the signals that came before the first background, only the last has been subtracted.
  bool unsubtracted_before_bg = false;
};

struct OslBackground {
  /// The rates of a background run of the program.
  struct OfRun {
    int run_kind = 0;
    Counts rates{};
  };

  /// Counts per second.
  Counts rates{};
  /// There is a rate, if only the light source's stored or typed one.
  bool known = false;
  /// The rates were measured. Shines are then subtracted with them, and else with the rate in their record.
  bool measured = false;
  /// The first detector's measured rate, when that was more than its record keeps and it was limited to that.
  std::optional<double> limited_from;
  std::optional<OfRun> last_run;
};

}  // namespace ostrabel::acquisition
