/*
 * Enters integration limits through the full screen and through the small window, then checks the
 * regions in the parameter block. The full screen puts the two ends in order, but the window keeps
 * them as typed, and its flag selects the OSL table instead of the TL one.
 */
#include "files/parameters/roi_editors.h"

#include "files/parameters/parameter_screen_fixture.h"

namespace ostrabel::files {
namespace {

using records::Roi;
using RoiEditors = ParameterScreenTest;

TEST_F(RoiEditors, TheFullScreenRoundsOrdersAndClearsRanges) {
  const records::OslParameterBlock& block = live_.osl_block;
  pc_.Start([&] { EditIntegrationLimits(console_, live_); });
  // Temperatures go to steps of 5 and the higher one last: 301 and 252 become 250 and 300.
  // Channels 150 and 0 become 1 and 99.
  pc_.Type("I-999\r152\r").Type("2301\r252\r150\r0\r").Type("0X5\r7\r");
  EXPECT_TRUE(pc_.ShowsAt(4, 4, "Takedata  I: 150  495"));
  EXPECT_TRUE(pc_.ShowsAt(6, 9, "ROI  0:                  5    7"));
  EXPECT_TRUE(pc_.ShowsAt(8, 14, "2: 250  300         1   99"));
  pc_.Type("C").Finish();
  // Start is 250 / 5 = 50; the end is 300 / 5 + 1 = 61.
  EXPECT_EQ(block.tl_roi_table[2], (Roi{50, 61}));
  EXPECT_EQ(block.tl_roi_table[0], Roi{});
}

TEST_F(RoiEditors, TheWindowKeepsTheOrderOfEntryAndEditsOneTable) {
  records::OslParameterBlock block;
  pc_.Start([&] { EditRegionsOfInterest(console_, block, false); }).Type("3315\r0\r");
  EXPECT_TRUE(pc_.ShowsAt(13, 42, " 3       310       0"));
  pc_.Type(" ").Finish();
  pc_.Start([&] { EditRegionsOfInterest(console_, block, true); }).Type("90\r150\rE").Finish();
  EXPECT_EQ(block.tl_roi_table, (records::RoiTable{{{}, {}, {}, {62, 1}}}));
  EXPECT_EQ(block.osl_roi_table[9], (Roi{1, 99}));
}

}  // namespace
}  // namespace ostrabel::files
