/*
 * Has runs and disks picked by number, by range and by mouse, and compares the marks that come
 * back. Pick() starts a picker on the test machine and Marked() waits for it to end, since the
 * marks are assigned only when the picker returns. Runs are marked by their index in the table,
 * but disks by their entry in the aliquot table, although the user types disk numbers.
 */
#include "files/pickers/run_pickers.h"

#include <gmock/gmock.h>

#include "files/pickers/run_page.h"
#include "support/data_files.h"
#include "support/test_workspace.h"

namespace ostrabel::files {
namespace {

using platform::MouseButton;
using test::Glow;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// 81 runs, of which run 2 is a background, run 3 is deselected and run 4 is infrared.
class Pickers : public test::TestWorkspace {
 public:
  explicit Pickers(bool mouse) : TestWorkspace({.mouse = mouse}) {
    std::vector all(81, Glow(1).Natural());
    all[2].Background();
    all[4].record.set_run_kind(records::kInfraredRunKind);
    for (const auto& run : all) runs.Append(run.record);
    runs[3].selected = false;
  }

  test::TestPc& Pick(const RunPickerOptions& options) {
    // The options are copied into the lambda because the picker goes on after this call has
    // returned.
    return pc.Start([this, options] { marks = SelectRuns(console, runs, options); });
  }

  std::vector<int> Marked() {
    pc.Finish();
    std::vector<int> marked;
    for (int i = 0; i < records::kMaxRuns; ++i) {
      if (marks[i]) marked.push_back(i);
    }
    return marked;
  }

  void MoveTo(int row, int col) {
    // A character cell is 8 by 8 pixels and rows and columns count from 1, so row 8, column 5 is
    // the point (32, 56).
    console.mouse().HostMoved((col - 1) * 8, (row - 1) * 8);
    pc.LetTimePass(std::chrono::milliseconds(10));
  }

  records::RunTable runs;
  records::RunSelection marks;
};

TEST(SelectRuns, TypedNumbersToggleTheListedRuns) {
  Pickers lab(false);
  lab.Pick({}).Type("S9\rDI").Type("R1\r5\r").Type("R10\r5\r").Type("R79\r500\r").Type("SX5\r900\r-1\rD");
  EXPECT_EQ(lab.pc.AttributeAt(4, 19), ui::kReverse);
  EXPECT_TRUE(lab.pc.ShowsAt(5, 2, "  4 N"));
  lab.pc.Press("C");
  EXPECT_THAT(lab.Marked(), ElementsAre(1, 4, 79, 80));
}

TEST(SelectRuns, InvertedItReturnsTheRunsThatLostTheirHighlight) {
  Pickers lab(false);
  // All listed runs start highlighted, and the range takes the highlight from 1 and 4.
  lab.Pick({.invert = true}).Type("R1\r4\rC");
  EXPECT_THAT(lab.Marked(), ElementsAre(1, 4));
}

TEST(SelectRuns, ASinglePickAsksUntilItGetsAMeasurementUnlessThereIsNone) {
  Pickers lab(false);
  // Run 81 is one past the end, 2 is a background and x is no number, so each is asked again. Run
  // 3 is deselected but allowed by all_runs.
  lab.Pick({.mode = PickMode::kSingle, .all_runs = true}).Type("81\r2\rx\r3\r");
  EXPECT_THAT(lab.Marked(), ElementsAre(3));

  lab.runs = {};
  lab.Pick({.mode = PickMode::kSingle}).Answer("no measurement", "Space");
  EXPECT_THAT(lab.Marked(), IsEmpty());
}

TEST(SelectRuns, TheMouseTogglesWhatItClicksAndWhatItIsDraggedOver) {
  Pickers lab(true);
  lab.Pick({.all_runs = true}).Click(3, 25);
  lab.MoveTo(8, 5);
  lab.console.mouse().HostButton(MouseButton::kLeft, true);
  // Rows 3 to 22 hold 20 runs a column, so the drag starts on run 5. Reaching row 11 marks 6, 7
  // and 8, and going back to row 10 unmarks 7.
  for (const int row : {8, 11, 10}) lab.MoveTo(row, 5);
  lab.console.mouse().HostButton(MouseButton::kLeft, false);
  // The first click turns to the next page, where run 80 stands alone in row 3. Row 4 is empty
  // there, so the click on it must mark nothing.
  lab.pc.Click(25, 25).Click(4, 5).Click(3, 5).Click(24, 5);
  EXPECT_THAT(lab.Marked(), ElementsAre(5, 6, 8, 20, 80));
}

TEST(SelectRuns, ADisplayShowsColoursAndPagesRound) {
  Pickers lab(false);
  // Marked or not, each run keeps its own colour.
  lab.Pick({.mode = PickMode::kDisplay, .all_runs = true, .invert = true});
  EXPECT_EQ(lab.pc.AttributeAt(7, 2), 0x4F);
  EXPECT_EQ(lab.pc.AttributeAt(3, 2), ui::kNormal);
  lab.pc.Press("C").Finish();
  lab.Pick({.mode = PickMode::kDisplay, .all_runs = true});
  EXPECT_EQ(lab.pc.AttributeAt(7, 2), 0x4F);
  // P on the first page goes round to the last, and N from there returns to the first.
  EXPECT_TRUE(lab.pc.Press("P").ShowsAt(3, 2, " 80 N"));
  EXPECT_TRUE(lab.pc.Press("N").ShowsAt(22, 62, " 79 N"));
  lab.pc.Press("C").Finish();

  ShowRunPage(lab.console, lab.runs, 1, 1);
  EXPECT_TRUE(lab.pc.ShowsAt(3, 42, "40 N") && lab.pc.ShowsAt(22, 62, "79 N"));
}

TEST(SelectDisks, TakesDiskNumbersAndInitializesToTheValidDisks) {
  Pickers lab(false);
  AliquotLists lists;
  // Entries keep the order of arrival: disk 30 is entry 0, disk 10 is 1 and disk 20 is 2. The
  // range 15 to 35 therefore gives 0 and 2.
  for (const int disk : {30, 10, 20}) AddAliquotRun(lists, 0, test::ShortShine(disk, 0).record, {});
  AddAliquotRun(lists, 0, test::ShortShine(40, 0).Background().record, {});
  const AliquotTable table = BuildAliquotTable(lists, DataKind::kAliquots);
  const auto pick = [&](const DiskPickerOptions& options, std::string_view keys) {
    lab.pc.Start([&] { lab.marks = SelectDisks(lab.console, table, options); }).Type(keys);
    return lab.Marked();
  };
  EXPECT_THAT(pick({}, "R15\r35\rC"), ElementsAre(0, 2));
  EXPECT_THAT(pick({.initial = true}, "IS10\r0\rDC"), ElementsAre(0, 2));
  EXPECT_THAT(pick({.mode = PickMode::kSingle}, "1\r10\r"), ElementsAre(1));
}

TEST(SelectDisks, KeepsALongListOfDosesInsideTheFrame) {
  Pickers lab(false);
  const AliquotTable table = {.entries = {{.dose_text = std::string(60, '5')}}};
  lab.pc.Start([&] { SelectDisks(lab.console, table, {.mode = PickMode::kDisplay}); });
  // The last two characters are vertical frame lines, which a text of 60 characters must not
  // overwrite.
  EXPECT_EQ(lab.console.ReadScreenText(3, 3, 79), "5\xB3\xB3");
  lab.pc.Press("C").Finish();
}

}  // namespace
}  // namespace ostrabel::files
