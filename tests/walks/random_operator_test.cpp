// A short random walk through the whole program for each system type. For a long one by hand:
//
//   OSTRABEL_RANDOM_EVENTS=200000 OSTRABEL_RANDOM_SEED=1000 walks_tests --gtest_filter='*RandomOperator*'
//
// Each system type then gets that many events, in walks of OSTRABEL_RANDOM_WALK events (10000) that each
// start in a fresh laboratory with the next seed. A failure names its seed, which repeats it alone.
// OSTRABEL_RANDOM_SCREENS=1 also counts the events that each screen got, to show how deep the walks go.
#include "support/random_operator.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "records/system_type.h"

namespace ostrabel::test {
namespace {

using records::SystemType;

std::int64_t Setting(const char* name, std::int64_t unset) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::stoll(value) : unset;
}

class RandomOperator : public testing::TestWithParam<SystemType> {};

TEST_P(RandomOperator, NeitherCrashesNorHangsNorStopsWithARunTimeError) {
  const std::int64_t events = Setting("OSTRABEL_RANDOM_EVENTS", 10000);
  const std::int64_t walk_length = std::max<std::int64_t>(1, Setting("OSTRABEL_RANDOM_WALK", 10'000));
  auto seed = static_cast<std::uint64_t>(Setting("OSTRABEL_RANDOM_SEED", 1));
  RandomWalkCounts total;
  for (std::int64_t done = 0; done < events; ++seed) {
    const RandomWalkCounts counts =
        WalkAtRandom({.type = GetParam(), .seed = seed, .events = std::min(walk_length, events - done)});
    done += counts.events;
    total.events += counts.events;
    total.starts += counts.starts;
    total.breaks += counts.breaks;
    total.exits += counts.exits;
  }
  fmt::print("{}: {} events, {} starts, {} breaks, {} exits, seeds up to {}\n",
             records::SystemName(GetParam()), total.events, total.starts, total.breaks, total.exits,
             seed - 1);
}

INSTANTIATE_TEST_SUITE_P(SystemTypes, RandomOperator,
                         testing::Values(SystemType::kModular, SystemType::kQX40, SystemType::kQX50,
                                         SystemType::kQX55, SystemType::kQX80),
                         [](const testing::TestParamInfo<SystemType>& info) {
                           return std::string(records::NamesOf(info.param).capitals);
                         });

}  // namespace
}  // namespace ostrabel::test
