/*
 * Runs the pick list editor on lists of the starter lab, adding, removing and choosing items by
 * key and mouse. The editor changes only the list in memory and returns the chosen index, or
 * nothing after E; UpdatePickLists() is the step that writes to disk.
 */
#include "files/parameters/pick_list_editor.h"

#include "files/parameters/parameter_screen_fixture.h"

namespace ostrabel::files {
namespace {

using testing::ElementsAre;

class PickListEditor : public ParameterScreenTest {
 protected:
  test::TestPc& Edit(records::PickList& list) {
    return pc_.Start([this, &list] {
      DrawPickList(console_, list, false, true);
      chosen_ = EditPickList(console_, list);
    });
  }

  std::optional<int> chosen_;
};

TEST_F(PickListEditor, NumbersAreAddedUntilTheListIsFull) {
  records::PickList& list = store_.pick_lists().top_beta;
  Edit(list).Type("A1\rA2\rA3\rA4\rAx\r0,5\rA1500\r");
  EXPECT_TRUE(pc_.ShowsAt(14, 28, "B     0.500"));
  EXPECT_TRUE(pc_.ShowsAt(18, 28, "E(scape"));
  // The list is full at 13 items, 0 to C. Removing B takes out the 0.5, and 1500 moves up behind
  // the others.
  pc_.Type("A").Answer("FULL-- must remove item first.", "R").Answer("REMOVE item <0..C> :", "B");
  pc_.Click(14, 28).Finish();
  EXPECT_EQ(chosen_, 10);
  EXPECT_EQ(list.numbers.back(), 1500);
  EXPECT_FALSE(pc_.Shows("R(emove item"));
}

TEST_F(PickListEditor, TextsArePaddedOrCutAndReachTheFileOnlyByAnUpdate) {
  records::PickList& list = store_.pick_lists().bleach_filters;
  // The ^ is no item and removes nothing; three valid removals empty the list. Texts are then
  // fitted to ten characters, by spaces or by a cut.
  Edit(list).Type("R0R^R0R0R").Type("Agreen\rASchott BG-39\rE").Finish();
  EXPECT_EQ(chosen_, std::nullopt);
  EXPECT_EQ(Stored().pick_lists.bleach_filters.count(), 3);

  pc_.Start([&] { UpdatePickLists(console_, store_); }).Finish();
  EXPECT_THAT(Stored().pick_lists.bleach_filters.texts, ElementsAre("green     ", "Schott BG-"));
  FillDisk();
  pc_.Start([&] { UpdatePickLists(console_, store_); }).Answer("Disk write error", "Space").Finish();
}

}  // namespace
}  // namespace ostrabel::files
