// Deleting and restoring the points of a growth plot, one key at a time.
#include "analysis/growth/screens/point_editor.h"

#include <gtest/gtest.h>

#include "support/test_workspace.h"

namespace ostrabel::analysis {
namespace {

TEST(PointEditor, FitsAgainOnEveryDeleteAndOnTheRestoreOfAPointThatIsOut) {
  const struct {
    std::string_view keys;
    int refits;
    bool first_deleted;
  } cases[] = {
      {"D", 1, true},
      // The cursor moves on after a change and comes back; Delete on a point that is out fits the same
      // points again.
      {"D F9 D", 2, true},
      {"D F9 R", 2, false},
      {"R", 0, false},
  };
  for (const auto& [keys, refits, first_deleted] : cases) {
    test::TestWorkspace lab;
    graphics::Graphics graphics(lab.console);
    processing::ComputeState state;
    const processing::DataBuffer buffer(processing::GrowthGrid::Temperatures());
    AnalysisContext context(lab.workspace, buffer, state);
    const AnalysisScreens screens{lab.workspace, graphics, state, context};

    processing::GrowthGroup group{
        .members = {{.index = 3, .dose = 0, .intensity = 10}, {.index = 4, .dose = 10, .intensity = 20}}};
    int fits = 0;
    const PointEditing editing{group, [&group] { return GrowthPicture{.series = {{group.members}}}; },
                               [&fits] { ++fits; }};
    lab.pc.Start([&] { EditGrowthPoints(screens, editing); }).Await("GROWTHCURVE").Press(keys).Press("C");
    lab.pc.Finish();
    EXPECT_EQ(fits, refits) << keys;
    EXPECT_EQ(group.members[0].deleted, first_deleted) << keys;
    EXPECT_EQ(context.deleted_points[3], first_deleted) << keys;
    EXPECT_FALSE(group.members[1].deleted) << keys;
  }
}

}  // namespace
}  // namespace ostrabel::analysis
