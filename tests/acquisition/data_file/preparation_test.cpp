#include "acquisition/data_file/preparation.h"

#include <gtest/gtest.h>

#include "support/data_files.h"
#include "support/station_bench.h"

namespace ostrabel::acquisition {
namespace {

// A reopened file gives the next glows the last background that it holds, and only one that a later glow
// could still want.
TEST(RestoreLastBackground, TakesTheFilesLastGlowBackgroundWhenItsRunsAreNotAllSubtracted) {
  struct Case {
    std::vector<test::CurveRun> runs;
    std::optional<int> restored;
  };
  const Case cases[] = {
      {{test::Glow(1).Background(), test::Glow(1), test::Glow(2).Background(), test::Glow(2)}, 2},
      {{test::Glow(1).Background()}, std::nullopt},
      {{test::Glow(1), test::Glow(2)}, std::nullopt},
      {{test::Glow(1).Background(), test::Shine(1, {0, 2, 2, 0}).Background()}, 0},
  };
  for (const Case& c : cases) {
    test::StationBench pc;
    test::WriteDataFile(pc, "DATA\\R.DAT", c.runs);
    Station& station = pc.station;
    ASSERT_FALSE(station.data.OpenForAdding("DATA\\R.DAT", {files::DataKind::kCurves, 1}));
    EXPECT_EQ(RestoreLastBackground(station), c.restored.has_value()) << c.runs.size();
    const auto& background = station.curves.glow_background;
    EXPECT_EQ(background ? std::optional(background->run) : std::nullopt, c.restored) << c.runs.size();
  }
}

}  // namespace
}  // namespace ostrabel::acquisition
