/*
 * Plays keystrokes into the dialogs that describe one run, for a curve record and for a batch
 * record, and checks the record, the screen and the printed line. The fixture starts a dialog that
 * goes on while the test presses keys, and its answer lands in accepted_ when the dialog returns.
 * That is why accepted_ is checked after Finish. The last test needs no dialog and checks unit
 * names and run letters alone.
 */
#include "programs/description/run_dialog.h"

#include <gmock/gmock.h>

#include "programs/description/run_line.h"
#include "programs/program_lab.h"

namespace ostrabel::programs {
namespace {

class RunInfo : public testing::Test, protected ProgramLab {
 protected:
  test::TestPc& Describe(RunInfoPurpose purpose) {
    // The purpose is captured by value because the dialog still runs after this function has
    // returned.
    return pc.Start([this, purpose] { accepted_ = EnterRunInfo(console, store, record_, purpose); });
  }
  test::TestPc& DescribeBatchRun(const BatchRunRequest& request = {.irradiation_date = kToday}) {
    return pc.Start([this, request] { accepted_ = EnterRunInfo(console, store, run_, request); });
  }

  // Refers into data, which the ProgramLab base has built before this member is bound.
  records::CurveRecord& record_ = data.current_curve();
  records::BatchRecord run_;
  bool accepted_ = false;
};

TEST_F(RunInfo, DescribesAndPrintsTheNextRun) {
  parameters.will_bleach = true;
  record_.beta.rate = 0.12;
  // Stands for a leftover that the dialog must clear. The rate of 0.12 must go too: the printed
  // line shows the lab's 0.1250.
  record_.gamma.time = 99;
  record_.disk = 3;
  Describe(RunInfoPurpose::kNextRun).Press(R"(B 1 A 1 2 R "dune" Enter)");
  EXPECT_TRUE(pc.ShowsAt(1, 1, " Run  0  Disk  3"));
  EXPECT_TRUE(pc.ShowsAt(21, 3, "N+    50.00 sec beta"));
  pc.Press("Space").Finish();
  EXPECT_TRUE(accepted_ && record_.natural && record_.measurement);
  EXPECT_EQ(parameters.beta_position, 'X');
  EXPECT_EQ(record_.gamma.time, 0);
  EXPECT_EQ(pc.printed_text(),
            std::string(79, '=') +
                "\r\n\r\nDisk  3  Sample Pos  0 Run  0    N+  50.00 sec Beta (  0.1250Gy/sec )"
                " bleach:  30.00 min after irrad (sun   ) :dune\r\n");
}

TEST_F(RunInfo, AnAlterationThatIsLeftChangesNothing) {
  parameters.will_bleach = true;
  record_.beta.time = 40;
  record_.remark = "kept";
  // E leaves the dialog, so what was entered before it is dropped and the beta time is still 40.
  Describe(RunInfoPurpose::kAlteration).Press("G 0 B E").Finish();
  EXPECT_FALSE(accepted_);
  EXPECT_EQ(record_.beta.time, 40);

  Describe(RunInfoPurpose::kAlteration).Press("H N").Answer("CHANGE OK?", "Y").Finish();
  EXPECT_FALSE(record_.measurement);
  EXPECT_EQ(record_.remark, "kept");
  EXPECT_EQ(pc.printed_text(), "");
}

TEST_F(RunInfo, ADataRecordKeepsItsRemarkAfterNo) {
  record_.remark = "last run";
  Describe(RunInfoPurpose::kNextRun).Press(R"(A R "dune" Enter N H)").Answer("INFO OK?", "Y").Finish();
  EXPECT_EQ(record_.remark, "dune");
  EXPECT_FALSE(record_.measurement);
  // Nor does the next run inherit it.
  Describe(RunInfoPurpose::kNextRun).Press("A Y").Finish();
  EXPECT_EQ(record_.remark, " ");
}

TEST_F(RunInfo, ABatchRunTakesAnotherBetaPositionAndStartsAgainAfterNo) {
  // Choice 0 is too large for a signed 16-bit number and is offered as 32767; choice 1, 13.5, is
  // stored as 14.
  store.pick_lists().external_beta.numbers = {40000, 13.5};
  DescribeBatchRun({.irradiation_date = kToday, .normalization = true});
  EXPECT_FALSE(pc.Shows("N+Beta"));
  pc.Press(R"(B A R "lost" Enter N X)").Answer("WHAT BETA?", "E E 0").Answer("32767", "Space 1 Y").Finish();
  // Nothing entered before N survives, so the remark is blank again. The rate is 0.1 and not the
  // 0.125 of the top source, because another position was chosen.
  EXPECT_EQ(run_, (records::BatchRecord{.irradiation_time = 14,
                                        .bleach_before_irradiation = true,
                                        .measurement = true,
                                        .irradiation_type = 'B',
                                        .irradiation_date = kToday,
                                        .dose_rate = 0.1,
                                        .bleach_filter = "none  ",
                                        .irradiation_unit = "Gy/sec ",
                                        .remark = " "}));
}

TEST(RunLine, NamesUnitsAndRunTypes) {
  // For type A the part after the slash is the unit; a name without a slash just loses its
  // padding.
  EXPECT_EQ(DoseUnitName("u-2/min", 'A'), "min");
  EXPECT_EQ(DoseUnitName("Gy", 'B'), "Gy");
  EXPECT_EQ(DoseUnitName("u-2    ", 'A'), "u-2");
  std::string letters;
  for (const bool natural : {true, false}) {
    for (const char type : {' ', 'X', 'A', 'G'}) {
      letters += RunLetterOf({.measurement = true, .natural = natural, .irradiation_type = type});
    }
  }
  // Natural runs give A to D and the others A, E, F and G, so a blank type is A both times.
  // Without a measurement the letter is H, even for type X.
  EXPECT_EQ(letters + RunLetterOf({.irradiation_type = 'X'}), "ABCDAEFGH");
}

}  // namespace
}  // namespace ostrabel::programs
