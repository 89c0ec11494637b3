// What a test can make a simulated reader do, in place of what its samples and a sound cable would.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ostrabel::simulator {

enum class Reading {
  kGlow,   ///< A point of a heating, be it a glow curve, a preheat or an anneal.
  kShine,  ///< A point of a shine-down curve.
  kIdle,   ///< One second outside a curve, as in a background count.
};

struct CurvePoint {
  Reading reading = Reading::kIdle;
  /// How many heatings, or how many shines, were started before this one.
  int curve = 0;
  int point = 0;
  int position = 0;
  /// How often the disk at that position has been irradiated.
  int irradiations = 0;
};

enum class LineFault {
  kNone,
  kOmit,
  kGarbleCounts,  ///< A character of the counts is no digit.
  kGarbleTail,    ///< The last character is no digit.
  kLoseByte,      ///< The line is one character short.
  kSplit,         ///< The line arrives in two pieces.
};

/// Every field can be changed while the program runs.
struct ReaderScript {
  /// The counts of a detector, from 0. Where there is no answer, the sample decides.
  std::function<std::optional<int>(const CurvePoint& point, int detector)> counts;
  /// What happens to the line of a curve point; `asked_again` for the reply to a request.
  std::function<LineFault(const CurvePoint& point, bool asked_again)> fault;
  /// Sent in place of every status line.
  std::optional<std::string> fixed_line;
  bool lamp_failure = false;
  /// The reader works on, but no status line arrives.
  bool silent = false;
};

}  // namespace ostrabel::simulator
