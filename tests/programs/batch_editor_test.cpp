/*
 * Edits a program of runs through the full-screen editor, and checks the screen, the shared table
 * and the saved files. Edit starts the editor on whatever the table holds, so a test installs its
 * records and sets its parameters first. Keys then change the table while the session is open, and
 * Finish waits for the end before the final state is read. Runs are told apart by their remarks,
 * which Glows sets to the slot number. Failures must leave both the table and the files on disk as
 * they were.
 */
#include "programs/editor/batch_editor.h"

#include <gmock/gmock.h>

#include "programs/batch/program_file.h"
#include "programs/program_lab.h"
#include "support/data_files.h"

namespace ostrabel::programs {
namespace {

using records::BatchRecord;
using testing::ElementsAre;

class BatchEditor : public testing::Test, protected ProgramLab {
 protected:
  test::TestPc& Edit(bool use_last_channel = false) {
    // The session goes on after this function has returned, so the flag is captured by copy.
    // Waiting for the title keeps later keys from arriving before the editor is up.
    return pc.Start([=, this] { EditBatchProgram(context, use_last_channel); }).Await("Program QX50");
  }

  /// Dosed glows, each with its slot as its remark.
  static std::vector<BatchRecord> Glows(int count) {
    std::vector<BatchRecord> runs;
    runs.reserve(count);
    for (int slot = 0; slot < count; ++slot) {
      runs.push_back({.ramp_rate = 5,
                      .irradiation_time = 40,
                      .max_temperature = 450,
                      .measurement = true,
                      .irradiation_type = 'X',
                      .remark = std::to_string(slot)});
    }
    return runs;
  }

  // Shows in one look which runs are left and in what order.
  std::vector<std::string> Remarks() const { return Column(table.records(), &BatchRecord::remark); }
};

TEST_F(BatchEditor, AppendsRunsWithTheirBackgroundsAndSavesThem) {
  // The entry 12.5 is picked with the key 1, so the list counts from 0. The record keeps whole
  // seconds, so it is stored as 12.
  store.pick_lists().top_beta.numbers = {40, 12.5, 13.5};
  Edit().Press("S A Y P I B 1 Y");
  EXPECT_TRUE(pc.ShowsAt(23, 3, " AUTO BG "));
  EXPECT_TRUE(pc.ShowsAt(5, 19, "  0  0   N        B  0.0 none     0C  0s"));
  EXPECT_TRUE(pc.ShowsAt(6, 19, "  1  0 background B  0.0 none     0C  0s"));
  pc.Press(R"(A "2" Enter N E B E)");
  EXPECT_TRUE(pc.ShowsAt(7, 19, "  2  1     N+12BT B  0.0 none     0C  0s"));
  pc.Press(R"(C F F "ED1" Enter C)").Finish();

  EXPECT_EQ(table.program_file_name, "ED1.PRG");
  EXPECT_TRUE(table.program_loaded);
  // Decodes the file itself, so that the check covers what was saved and not just what the table
  // holds.
  const auto saved = DecodeProgramFile(pc.ReadBytes("PROGRAMS\\ED1.PRG")).value();
  // Two runs were added, and each was followed by its background.
  ASSERT_EQ(saved.size(), 4U);
  BatchRecord run{.ramp_rate = 5,
                  .irradiation_time = 12,
                  .max_temperature = 500,
                  .position = 1,
                  .bleach_before_irradiation = true,
                  .measurement = true,
                  .natural = true,
                  .irradiation_type = 'X',
                  .irradiation_date = kToday,
                  .dose_rate = 0.125,
                  .bleach_filter = "none  ",
                  .irradiation_unit = "Gy/sec ",
                  .remark = " "};
  EXPECT_EQ(saved[2], run);
  // The background is a copy of its run without the dose and without the measurement, so the same
  // record serves for both checks.
  run.measurement = false;
  run.irradiation_time = 0;
  EXPECT_EQ(saved[3], run);
}

TEST_F(BatchEditor, NewRunsTakeTheChangedParameters) {
  parameters.system_type = records::SystemType::kQX55;
  // A ramp of 40 and a maximum of 0 are brought into range as 25 and 1, without a message. The
  // preheat of 900 is refused with one and has to be typed again.
  Edit(true)
      .Press(R"(M R "40" Enter M "0" Enter P S "900" Enter)")
      .Answer("above 700", R"(Space "220" Enter "10" Enter)");
  // Position 20 is not accepted on this system, and stepping on from 19 skips it as well, which
  // gives 21.
  pc.Press(R"(O 8 N E < P C "20" Enter "19" Enter A Y P I A Y)");
  EXPECT_TRUE(pc.ShowsAt(1, 45, "Ramp 25C/sec to   1C    OSL:IRLEDS"));
  EXPECT_TRUE(pc.ShowsAt(2, 18, "brun  1  Pos# 21           Stage at   220C for  10sec"));
  EXPECT_TRUE(pc.ShowsAt(3, 18, "Beta irrad type:Top   doserate    0.125 Gy/sec  Sr-90     NORM "));
  pc.Press("C M").Finish();
  EXPECT_THAT(Column(table.records(), &BatchRecord::position), ElementsAre(19, 21));
  EXPECT_EQ(table.program_file_name, "MEMORY");
  EXPECT_TRUE(table[1].normalization);
  EXPECT_EQ(table[1].run_kind, 28);
  // 60 channels of 0.1 s, 34 of 1 s and one of 10 s make a shine of 50 s.
  EXPECT_EQ(table[1].time_bases, (records::OslTimeBaseGroup{{0, 60, 34, 1}, 0, 200, 125}));
}

TEST_F(BatchEditor, AnotherLightSourceKeepsTheRunsBackground) {
  std::vector<BatchRecord> program = Glows(1);
  // The 77 is the background that has to survive. Both the old and the new channels cover 40 s, 40
  // * 1 and 60 * 0.1 + 34 * 1.
  program[0].time_bases = {{0, 0, 40, 0}, 0, 77, 0};
  table.Install(program);
  Edit(true).Press(R"(A "0" Enter N O 8 E A Y)");
  pc.Press("E").Finish();
  EXPECT_EQ(table[0].run_kind, 28);
  EXPECT_EQ(table[0].time_bases, (records::OslTimeBaseGroup{{0, 60, 34, 0}, 0, 77, 125}));
  EXPECT_EQ(table[0].device_text, "IRLEDS");
}

TEST_F(BatchEditor, ReadsTheBackgroundsAndTheRampFromTheWholeFile) {
  // The file record at the end carries another ramp than the glows, 7 to 300 instead of 5 to 450,
  // so the values read back show which record they came from.
  std::vector<BatchRecord> program = Glows(2);
  program.push_back({.ramp_rate = 7, .max_temperature = 300, .position = -1, .remark = "^DATA+NEXT"});
  pc.WriteFile("PROGRAMS\\P.PRG", EncodeProgramFile(program));
  // A compiled program ends in a pause record, which has no ramp. Neither it nor a file record is a
  // background.
  program.push_back({.position = -1, .remark = "!Load batch #2"});
  pc.WriteFile("PROGRAMS\\Q.PRG", EncodeProgramFile(program));
  // A run that is not measured counts as a background, and this single change makes the warning go
  // away.
  program[1].measurement = false;
  pc.WriteFile("PROGRAMS\\R.PRG", EncodeProgramFile(program));
  Edit();
  EXPECT_TRUE(pc.ShowsAt(24, 3, " MUST HAVE BG "));
  pc.Press(R"(G F "P" Enter C)").Answer("Open for EDIT?", "Y");
  EXPECT_TRUE(pc.ShowsAt(24, 3, " MUST HAVE BG "));
  EXPECT_EQ(context.setup.current_record.ramp_rate, 7);
  EXPECT_EQ(parameters.ramp_max_temperature, 300);
  pc.Press(R"(G F "Q" Enter C)").Answer("Open for EDIT?", "Y");
  EXPECT_TRUE(pc.ShowsAt(24, 3, " MUST HAVE BG "));
  // The warning was already on the screen before Q was opened; the size shows that Q is now
  // loaded.
  EXPECT_EQ(table.size(), 4);
  EXPECT_EQ(parameters.ramp_max_temperature, 300);
  pc.Press(R"(G F "R" Enter C)").Answer("Open for EDIT?", "Y");
  EXPECT_FALSE(pc.Shows("MUST HAVE BG"));
  pc.Press("E").Finish();
}

TEST_F(BatchEditor, InsertsRemovesRemarksAndZeroes) {
  table.Install(Glows(3));
  Edit().Press(R"(I "-1" Enter N E A R "new" Enter Y R "9" Enter "2" Enter F "2" Enter "!wait" Enter)");
  EXPECT_THAT(Remarks(), ElementsAre("new", "0", "!wait "));
  pc.Press("L");
  EXPECT_THAT(pc.printed_text(),
              testing::EndsWith("  1  0 TL             40BT  0.000        A  0.0          0C  0s   "
                                "450C   5C/sec  0\r\n  2  wait  \r\n\f"));
  pc.Press("Z N");
  EXPECT_EQ(table.size(), 3);
  pc.Press("Z Y E").Finish();
  EXPECT_TRUE(table.empty() && !table.program_loaded);
}

TEST_F(BatchEditor, PagesRoundAndRefusesToOverfill) {
  // 401 records fill the table.
  table.Install(Glows(401));
  EXPECT_TRUE(Edit().ShowsAt(5, 19, "400"));
  // The rows 5 to 24 show 20 runs. The last page holds run 400 alone, and paging down from it
  // comes round to the runs 0 to 19.
  EXPECT_TRUE(pc.Press("PgDn").ShowsAt(24, 19, " 19"));
  EXPECT_TRUE(pc.Press("> >").ShowsAt(5, 19, "380"));
  for (const char* key : {"S", "I", "N"}) pc.Press(key).Answer("no room", "Space");
  EXPECT_TRUE(std::ranges::equal(table.records(), Glows(401)));
}

TEST_F(BatchEditor, ADataFileRecordGivesNoDose) {
  table.Install(Glows(2));
  pc.WriteFile("DATA\\OLD.DAT", "curves");
  // W agrees to replace the old file, which is deleted at once. I "0" puts the record between the
  // two runs.
  Edit().Press(R"(N I "0" Enter F "old" Enter C)").Answer("File exists.", "W");
  EXPECT_TRUE(pc.ShowsAt(6, 19, "  1  New file: DATA\\OLD.DAT "));
  EXPECT_FALSE(pc.Exists("DATA\\OLD.DAT"));
  EXPECT_THAT(Remarks(), ElementsAre("0", "^DATA+OLD", "1"));
  EXPECT_THAT(Column(table.records(), &BatchRecord::irradiation_time), ElementsAre(40, 0, 40));
}

TEST_F(BatchEditor, LeavesAProgramOfControlRecordsAloneUnloaded) {
  Edit().Press(R"(N C F "NEW" Enter C)");
  EXPECT_TRUE(pc.ShowsAt(5, 19, "  0  New file: DATA\\NEW.DAT "));
  pc.Press("E").Finish();
  EXPECT_EQ(table.size(), 1);
  EXPECT_FALSE(table.program_loaded) << "it has nothing to measure";
}

TEST_F(BatchEditor, ProtectsTheRunsAndTheFileOfAHalfRunProgram) {
  test::WriteDataFile(pc, "DATA\\A.DAT", {test::Glow(0), test::Glow(1)});
  ASSERT_FALSE(data.OpenForAdding("DATA\\A.DAT", {}));
  table.Install(Glows(3));
  // The program has got as far as record 2, so the records 0 and 1 can no longer be removed, and
  // the 1 typed below must have no effect.
  table.program_run_index = 2;
  Edit().Press("G W R").Answer("record 2 or greater", R"("1" Enter E)");
  // A.DAT is open for adding, so W must not delete it, although it would for a closed file.
  pc.Press(R"(N C F "A" Enter C W)").Answer("file is open", "Space C").Finish();
  EXPECT_EQ(table.size(), 3);
  EXPECT_TRUE(pc.Exists("DATA\\A.DAT"));
}

TEST_F(BatchEditor, SavesAProgramAsItsNameInTheProgramsDirectory) {
  pc.WriteFile("OTHER\\P.PRG", EncodeProgramFile(Glows(2)));
  // The program is read from OTHER but saved in PROGRAMS. A record takes 100 bytes, so the source
  // keeps its 200 and the new file, with one run removed, has 100.
  Edit().Press(R"(G D "..\OTHER" Enter F "P" Enter C)");
  pc.Answer("File EXISTS.  Open for EDIT?  N(o", R"(Y R "0" Enter W)").Answer("Save as P.PRG", "Space");
  EXPECT_EQ(pc.ReadBytes("OTHER\\P.PRG").size(), 200U);
  EXPECT_EQ(pc.ReadBytes("PROGRAMS\\P.PRG").size(), 100U);
  EXPECT_EQ(parameters.ramp_max_temperature, 450);
}

TEST_F(BatchEditor, AFileThatFailsLeavesTheProgram) {
  table.Install(Glows(1));
  // One record more than the table can hold, so the file is refused as a whole instead of being
  // cut short.
  pc.WriteFile("PROGRAMS\\LONG.PRG", EncodeProgramFile(Glows(402)));
  Edit().Press(R"(G F "LONG" Enter C Y)").Answer("Can't read LONG.PRG", "Space");
  pc.Press(R"(W F "MY RUN" Enter C)").Await("Illegal character in name");
  // Set after the name check, so that the next save passes the check and fails in the write
  // itself.
  console.files().SetWriteFault([] { return platform::IoCode::kDiskWriteError; });
  pc.Press(R"(F "NEW" Enter C)").Answer("Can't save in NEW.PRG", "Space E").Finish();
  EXPECT_EQ(table.size(), 1);
}

}  // namespace
}  // namespace ostrabel::programs
