// The plateau and fade tests: ratios of two groups of glow curves, in bins of 10 degrees C.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "fitting/points.h"
#include "records/curve_record.h"

namespace ostrabel::processing {

enum class RatioTest {
  kPlateau,  ///< N / ((N+dose) - N), which is flat where the signal is stable.
  kFade,     ///< Aged / fresh.
};

inline constexpr int kRatioBins = 30;

[[nodiscard]] constexpr int BinTemperature(int bin) { return 200 + 10 * bin; }

[[nodiscard]] constexpr std::string_view TestTitle(RatioTest test) {
  return test == RatioTest::kPlateau ? "PLATEAU" : "FADE TEST";
}

struct TestRatios {
  /// Those that the shortest curve fills.
  int bin_count = 0;
  /// Zeros beyond them, and where either side of the ratio has no signal.
  std::array<fitting::Estimate, kRatioBins> bins{};
  /// The top of the axis that shows them.
  double scale = 0;
};

/// Each group holds at least one curve; `last_point` is the last that all of them hold. The errors come from
/// the scatter between the runs of each group.
[[nodiscard]] TestRatios ComputeTestRatios(RatioTest test, std::span<const records::SubtractedRecord> first,
                                           std::span<const records::SubtractedRecord> second, int last_point);

}  // namespace ostrabel::processing
