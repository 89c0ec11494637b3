/*
 * Drives the merge and edit tools by keystrokes and then checks the files they leave on disk. Most
 * walks write source files whose runs have recognizable levels, select and copy some of them, and
 * compare the destination's curves and its .SUB companion with what was chosen. The two
 * destination files are treated as a pair throughout: they are made, kept or removed together, and
 * hold at most 400 runs. The last walk alters a run in place instead of copying it.
 */
#include <gtest/gtest.h>

#include "support/data_files.h"
#include "support/lab_pc.h"

namespace ostrabel::test {
namespace {

constexpr std::string_view kStatus = "Merge file status";
constexpr std::string_view kTool = "TL file management";

// A flat glow whose level also stands in its subtracted curve, so that a copied net curve can be
// traced back to its run.
CurveRun Level(int disk, double level) {
  return Glow(disk).Natural().Points([=](int) { return level; }).Subtracted({-1, 0, 0, level});
}

// The keystrokes that open a source file: F, the name with Enter, and three C to continue through
// the screens that follow.
std::string Open(const std::string& name) { return "F" + name + "\rCCC"; }

TEST(Merge, CopiesRunsOfSeveralFilesWithTheirSubtractedCurvesAndLeavesTheSources) {
  LabPc pc;
  WriteDataFile(pc, "DATA\\A.DAT", {Level(1, 10), Level(2, 20), Glow(2).Background()}, {.place_holders = 2});
  // The changed carried byte must come through the copy, as the byte comparison below will show.
  WriteDataFile(pc, "DATA\\B.DAT",
                {Glow(3).Background(), Level(4, 40).With([](auto& r) { r.carried[17] = 9; })});
  // Reads all four source files at the moment of the call, so calling it before and after the
  // merge shows whether any of them changed.
  const auto sources = [&] {
    return std::vector{pc.ReadBytes("DATA\\A.DAT"), pc.ReadBytes("DATA\\A.SUB"), pc.ReadBytes("DATA\\B.DAT"),
                       pc.ReadBytes("DATA\\B.SUB")};
  };
  const auto before = sources();

  pc.Launch().Type("MMboth\r" + Open("a")).Await(kStatus).Type("S").Await("A.DAT: select for MERGE");
  // Selects runs 1 to 2 of A: the glow of disk 2 and its background.
  pc.Type("S1\r2\rDCC").Await(" 2 records now in dest. file");
  // Marks serve one copy, and those of one file never serve another.
  pc.Type("CSS0\rDCN" + Open("b") + "C").Await(" 2 records now in dest. file");
  // Run 1 of B is the glow of disk 4; its background, run 0, stays behind. The count goes from 2
  // to 3.
  pc.Type("SS1\rDCC").Await(" 3 records now in dest. file");
  EXPECT_TRUE(pc.ShowsAt(3, 4, "Destination: BOTH.DAT"));
  pc.Press("E").Answer("Exit to OSTRABEL menu", "E").Answer(kTool, "R");
  EXPECT_EQ(pc.Exit(), 0);

  EXPECT_EQ(sources(), before);
  // A record takes 990 bytes. Runs 1 and 2 of A are therefore bytes 990 up to 2970, and run 1 of B
  // is everything from byte 990 on.
  std::vector<std::uint8_t> expected(before[0].begin() + 990, before[0].begin() + 3 * 990);
  expected.insert(expected.end(), before[2].begin() + 990, before[2].end());
  // Byte 4 holds the run number, which is counted afresh in the destination. Every other byte must
  // be equal to the source.
  for (const int run : {0, 1, 2}) expected[990 * run + 4] = run;
  EXPECT_EQ(pc.ReadBytes("DATA\\BOTH.DAT"), expected);
  // Three runs were copied but only two net curves, since the background among them has none.
  EXPECT_EQ(StoredSubtracted(pc, "DATA\\BOTH.SUB"),
            (std::vector{Level(2, 20).subtracted, Level(4, 40).subtracted}));
}

TEST(Merge, TheDestinationIsAlwaysANewFileInTheDataDirectory) {
  LabPc pc;
  WriteDataFile(pc, "DATA\\A.DAT", {Level(1, 10)});
  pc.WriteFile("DATA\\STRAY.SUB", "kept");
  pc.Launch().Press("M M");
  EXPECT_EQ(pc.machine().text().cursor(), (platform::Cursor{29, 7, true}));
  // Each name is refused at the same prompt, which then takes the next one. STRAY is refused for
  // its companion alone, as no STRAY.DAT exists. Eleven characters are too many, while the ten of
  // TENCHARSXX are accepted below.
  for (const auto& [name, objection] : {std::pair("", "Illegal name"),
                                        {"a", "A.DAT exists. Enter new name."},
                                        {"..\\x", "Illegal name"},
                                        {"stray.dat", "STRAY.SUB exists."},
                                        {"*", "Illegal name"},
                                        {"elevenchars", "name too long...try again!"}}) {
    EXPECT_TRUE(pc.Type(name).Press("Enter").Shows(objection)) << name;
  }
  // The line is read well beyond its field. Without a source there is nothing to select or copy.
  pc.Type(std::string(45, ' ') + "ab.txt\r").Press("E S C").Await("Destination: AB.TXT.DAT");
  pc.Type("OCtencharsxx\r").Await("Destination: TENCHARSXX.DAT");
  EXPECT_TRUE(pc.Exists("DATA\\TENCHARSXX.SUB"));
  // Aborting removes both files of the open destination. The pair closed before it stays.
  pc.Press("O A").Await(kTool);
  EXPECT_TRUE(pc.Exists("DATA\\AB.TXT.DAT") && pc.Exists("DATA\\AB.TXT.SUB"));
  EXPECT_FALSE(pc.Exists("DATA\\TENCHARSXX.DAT") || pc.Exists("DATA\\TENCHARSXX.SUB"));
  EXPECT_EQ(pc.ReadText("DATA\\STRAY.SUB"), "kept");
}

TEST(Merge, AFullDestinationIsClosedAndThenOnlyANewOneIsOffered) {
  LabPc pc;
  WriteDataFile(pc, "DATA\\A.DAT", std::vector(250, Level(1, 10)));
  // Copying all 250 runs twice would make 500, so the second copy has room for only 150. The last
  // run number is then 399.
  pc.Launch().Type("MMfull\r" + Open("a") + "SR0\r249\rCCSR0\r249\rCC");
  pc.Answer("400 records max...DEST full!", "C S").Answer("Open new dest", "E E A").Await(kTool);
  EXPECT_EQ(StoredCurves(pc, "DATA\\FULL.DAT").back().run_number, 399);
  EXPECT_EQ(StoredSubtracted(pc, "DATA\\FULL.SUB").size(), 400);
}

TEST(Merge, EscapeOrAbortAtAFullDestinationEndsTheMerge) {
  // At the full destination E keeps both files with their 400 runs, whereas A discards them.
  for (const auto& [key, kept] : {std::pair{"E", true}, {"A", false}}) {
    LabPc pc;
    WriteDataFile(pc, "DATA\\A.DAT", std::vector(250, Level(1, 10)));
    pc.Launch().Type("MMfull\r" + Open("a") + "SR0\r249\rCCSR0\r249\rCC");
    pc.Answer("400 records max...DEST full!", key).Await(kTool);
    EXPECT_EQ(pc.Exists("DATA\\FULL.DAT") && pc.Exists("DATA\\FULL.SUB"), kept) << key;
    if (kept) {
      EXPECT_EQ(StoredCurves(pc, "DATA\\FULL.DAT").size(), 400) << key;
    }
  }
}

TEST(Merge, AFullDiskStopsTheCopyAtAWholeRun) {
  LabPc pc;
  WriteDataFile(pc, "DATA\\A.DAT", {Level(1, 10), Level(2, 20)});
  pc.Launch().Type("MMpart\r" + Open("a") + "SS0\r1\rDC");
  int writes = 0;
  // Set only after the selection, so the count begins with the copy itself. The fourth write fails
  // while run 1 is being copied; run 0 must remain, with its net curve, and nothing of run 1.
  pc.machine().files().SetWriteFault(
      [&] { return ++writes == 4 ? platform::IoCode::kDiskWriteError : platform::IoCode::kOk; });
  pc.Press("C").Answer("Copying stopped before run 1", "Space").Answer(" 1 records now", "E C").Await(kTool);
  EXPECT_EQ(StoredCurves(pc, "DATA\\PART.DAT").size(), 1);
  EXPECT_EQ(StoredSubtracted(pc, "DATA\\PART.SUB").size(), 1);
}

TEST(EditFile, AltersARunOnceAFileIsOpen) {
  LabPc pc;
  WriteDataFile(pc, "DATA\\A.DAT", {Level(1, 10), Level(2, 20)});
  // Tries the editor's keys while no file is open, before one is chosen below.
  pc.Launch().Press("M E E C L").Await("C(hoose run");
  pc.Type("N" + Open("a")).Answer("Editing A.DAT", "L").Answer("SYNOPSIS OF A.DAT", "C Space");
  pc.Type("1\r").Await("Alter record").Type("D17\rUE").Answer("Editing A.DAT", "E").Answer(kTool, "Space");
  EXPECT_EQ(pc.Exit(), 0);
  EXPECT_EQ(StoredCurves(pc, "DATA\\A.DAT")[1].disk, 17);
}

}  // namespace
}  // namespace ostrabel::test
