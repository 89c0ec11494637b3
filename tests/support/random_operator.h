// An operator who presses keys and clicks at random through the whole program on the simulated reader.
//
//   const RandomWalkCounts counts = WalkAtRandom({.type = records::SystemType::kQX80, .seed = 7, .events =
//   500});
//
// The walk is seeded, so a failure repeats: it throws with the seed, the index of the event and a picture of
// the screen. It fails when the program crashes, stops with a run-time error, shows a NaN or an infinity, or
// does not come back to a wait for input within a bound of virtual time or of pauses. Ctrl-Break is among
// the events; after each the exit procedure must have reported it and stopped the reader, and the program is
// started again, as it is after Exit.
#pragma once

#include <cstdint>

#include "records/system_type.h"

namespace ostrabel::test {

struct RandomWalk {
  records::SystemType type = records::SystemType::kQX50;
  std::uint64_t seed = 1;
  /// Keys, clicks and breaks given, in all the starts of the program.
  std::int64_t events = 1000;
};

struct RandomWalkCounts {
  std::int64_t events = 0;
  std::int64_t starts = 0;
  std::int64_t breaks = 0;
  /// Starts that the operator ended with Exit.
  std::int64_t exits = 0;
};

/// Walks in a laboratory of its own: the starter lab set to that system type, with a few data files to
/// analyse. Throws std::runtime_error.
RandomWalkCounts WalkAtRandom(const RandomWalk& walk);

}  // namespace ostrabel::test
