/*
 * Checks the on-screen list of runs: where a run's line stands, when it is written and when the
 * list still shows all runs. Start writes the runs of the file onto a form, and ListNewRuns then
 * adds those after the last one listed, so the position it remembers decides what is written.
 * Pages are read back as text from fixed rows and columns.
 */
#include "acquisition/display/run_list.h"

#include <gtest/gtest.h>

#include <string>

namespace ostrabel::acquisition {
namespace {

using records::RunEntry;

/// Rows and columns from 1.
std::string TextOn(const platform::TextPage& page, int row, int col, int length) {
  std::string text;
  for (int i = 0; i < length; ++i) text += page[(row - 1) * platform::kColumns + col - 1 + i].character;
  return text;
}

/// Naturals, and every fifth run a background.
records::RunTable Runs(int count) {
  records::RunTable runs;
  for (int run = 0; run < count; ++run) {
    records::CurveRecord record;
    // Runs 4, 9, 14, 19 and so on are backgrounds. They are marked natural too, yet are listed as
    // BG.
    record.measurement = run % 5 != 4;
    record.natural = true;
    runs.Append(record);
  }
  return runs;
}

platform::TextPage FormWith(char fill) {
  platform::TextPage form;
  form.fill({fill, platform::kNormal});
  return form;
}

TEST(RunListLine, StandsInFourColumnsOfTwentyAndBlanksWhatALongerLineLeft) {
  const RunEntry background{.run_type_text = "BG"};
  const RunEntry bleached{.run_type_text = "N+1.00E1gB", .bleach_tag = "B30M"};
  const RunEntry taken_out{.run_type_text = " ", .bleach_tag = "A2H"};
  // Row 3 + run % 20 and column 2 + 20 * (run / 20): run 25 stands in row 8, column 22. A run type
  // of one blank empties all 18 characters, number and tag included.
  for (const auto& [run, entry, line] : {
           std::tuple{0, background, RunListLine{3, 2, " 0 BG             "}},
           {19, bleached, {22, 2, "19 N+1.00E1gB B30M"}},
           {20, background, {3, 22, "20 BG             "}},
           {25, bleached, {8, 22, "25 N+1.00E1gB B30M"}},
           {79, background, {22, 62, "79 BG             "}},
           {41, taken_out, {4, 42, std::string(18, ' ')}},
       }) {
    const std::optional<RunListLine> made = MakeRunListLine(run, entry);
    ASSERT_TRUE(made) << run;
    EXPECT_EQ(std::tuple(made->row, made->col, made->text), std::tuple(line.row, line.col, line.text));
  }
  // Four columns of twenty hold runs 0 to 79.
  EXPECT_EQ(MakeRunListLine(80, background), std::nullopt);
  EXPECT_EQ(MakeRunListLine(-1, background), std::nullopt);
}

TEST(RunList, StartsWithTheRunsOfTheFileAndThenListsOnlyTheNewOnes) {
  RunList list;
  // The dots show what the list writes: 18 characters from column 2, with the form kept on both
  // sides and in unused rows.
  list.Start(FormWith('.'), Runs(3));
  EXPECT_EQ(TextOn(list.page(), 5, 1, 20), ". 2 N              .");
  EXPECT_EQ(TextOn(list.page(), 6, 2, 18), std::string(18, '.'));

  // An entry that changes after it was listed shows anew only when its line is asked for.
  records::RunTable runs = Runs(22);
  runs[1].run_type_text = "ALTERED";
  // Run 1 was listed by Start, so its altered text is passed over; listing goes on with run 3.
  list.ListNewRuns(runs);
  EXPECT_EQ(TextOn(list.page(), 4, 2, 18), " 1 N              ");
  EXPECT_EQ(TextOn(list.page(), 22, 2, 18), "19 BG             ");
  EXPECT_EQ(TextOn(list.page(), 3, 22, 18), "20 N              ");
  EXPECT_EQ(TextOn(list.page(), 4, 22, 18), "21 N              ");
  list.ShowRunListLine(1, runs[1]);
  EXPECT_EQ(TextOn(list.page(), 4, 2, 18), " 1 ALTERED        ");
}

TEST(RunList, IsHeldWhileItShowsEveryRunThatWasListed) {
  RunList list;
  EXPECT_FALSE(list.held());
  list.Start(FormWith(' '), Runs(0));
  EXPECT_FALSE(list.held());
  list.ListNewRuns(Runs(1));
  EXPECT_TRUE(list.held());
  list.ListNewRuns(Runs(80));
  EXPECT_TRUE(list.held());
  // The 81st run has no place on the page.
  list.ListNewRuns(Runs(81));
  // The first 80 runs may still be on the page, but the list no longer shows all of them.
  EXPECT_FALSE(list.held());

  list.Start(FormWith(' '), Runs(100));
  EXPECT_FALSE(list.held());
  EXPECT_EQ(TextOn(list.page(), 22, 62, 5), "79 BG");

  list.Start(FormWith(' '), Runs(4));
  list.Drop();
  // After Drop nothing more is written: run 4 would have appeared in row 7.
  list.ListNewRuns(Runs(6));
  EXPECT_FALSE(list.held());
  EXPECT_EQ(TextOn(list.page(), 7, 2, 18), std::string(18, ' '));
}

TEST(RunList, ARemovedRunLeavesABlankLineThatTheNextRunTakesOver) {
  RunList list;
  list.Start(FormWith(' '), Runs(5));
  list.EraseRunListLine(4);
  EXPECT_EQ(TextOn(list.page(), 7, 2, 18), std::string(18, ' '));

  // Taking the next run lists from the end of the shortened file.
  list.set_last_listed_run(3);
  records::RunTable runs = Runs(4);
  records::CurveRecord glow;
  glow.measurement = true;
  glow.natural = true;
  runs.Append(glow);
  list.ListNewRuns(runs);
  EXPECT_EQ(TextOn(list.page(), 7, 2, 18), " 4 N              ");
}

}  // namespace
}  // namespace ostrabel::acquisition
