// The three ways to a batch program, each from its take-data menu to the data that the program measures.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/carousel_pc.h"
#include "support/data_files.h"

namespace ostrabel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

// Collects the stored irradiation time of each curve in file order. A test can then check with one
// list how many curves were measured, in what order, and the dose time that each one carries.
std::vector<double> IrradiationTimesIn(const CarouselPc& pc, std::string_view path) {
  std::vector<double> times;
  for (const records::CurveRecord& record : StoredCurves(pc, path)) times.push_back(record.beta.time);
  return times;
}

TEST(MakeProgram, AScriptWithAnErrorCannotBeRunUntilItCompiles) {
  CarouselPc pc;
  // A sound script compiles first. The file on disk is then replaced by one with TOP where a
  // number stood, so C has to read the file anew, and the G O that follows must find nothing left
  // to run.
  pc.Compile(Script("LOOP DISKS #1\nTL(5,0,0,450,0,0)\nEND LOOP"))
      .Await("AUTOMATIC file open from batch program");
  pc.WriteFile("PROGRAMS\\T.TXT", Script("LOOP DISKS #1\nTL(5,0,0,TOP,0,0)\nEND LOOP"));
  pc.Press("C").Answer("InsertCommand(TL(5,0,0,TOP,0,0))", "O").Await("Status: not compiled").Press("G O");
  EXPECT_TRUE(pc.Shows(" FILE NOT OPEN ") && pc.Shows("Compile script"));

  // D = ? leaves the value open, so compiling stops to ask for it. The typed 2.4 is converted on
  // its way to the data, where the single curve carries a time of 20.
  pc.WriteFile("PROGRAMS\\T.TXT",
               "METHOD \"t\"\nGLOBAL\nD = ?\nEND GLOBAL\nOPEN \"T\"\nMETHOD\nLOOP DISKS #1\n"
               "IRRAD(5,0,0,D)\nTL(5,0,0,450,0,0)\nEND LOOP\nEND METHOD\n");
  pc.Press("C").Answer("D has no valid value", "\"2.4\" Enter");
  pc.Go().AwaitMenu();
  EXPECT_THAT(IrradiationTimesIn(pc, kScriptData), ElementsAre(20));
}

TEST(MakeProgram, AScriptsSubDirectoryHoldsItsFileAloneAndIsMadeWhenMissing) {
  CarouselPc pc;
  const auto script = [](std::string_view name) {
    return fmt::format(
        "METHOD \"t\"\nOPEN \"{}\"\nMETHOD\nLOOP DISKS #1\nTL(5,0,0,450,0,0)\nEND LOOP\nEND METHOD\n", name);
  };
  // DATA\SUB does not exist yet, so starting the run raises the offer to make it.
  pc.Compile(script("SUB\\X")).GoToPanel().Press("G");
  pc.Answer("Try to make it?", "Y").Answer("and press any key", "Space");
  pc.AwaitMenu();
  EXPECT_THAT(StoredCurves(pc, "DATA\\SUB\\X.DAT"), SizeIs(1));

  // The second run finds its file already there. Answering N to the automatic open goes back to
  // the menu without measuring.
  pc.Press("C").Await("Status: compiled").Press("G").Answer("START FROM BEGINNING OF PROGRAM?", "Y");
  pc.Answer("AUTO OPEN:DATA\\SUB\\X.DAT OK?", "N");
  pc.AwaitMenu().Press("E").Await(kMainMenu);
  pc.Compile(script("PLAIN")).Go().AwaitMenu().Press("E").Await(kMainMenu);
  // PLAIN lands directly in DATA although SUB was used just before, and the default directory
  // shown next is unchanged.
  EXPECT_THAT(StoredCurves(pc, "DATA\\PLAIN.DAT"), SizeIs(1));
  pc.Press("P").Await("Default DIRECTORY name: DATA\\ ");
}

TEST(MakeProgram, TheEditorsRunsAreMeasuredWithTheirBackgrounds) {
  CarouselPc pc;
  pc.EnterMode("T").Press("P").Answer("Program QX50", "S A Y P I B 1 Y C F F \"ED1\" Enter C");
  pc.Await("Program file: ED1.PRG");
  pc.OpenFile("T").Press("G Y").Answer(kReaderPanel, "G");
  pc.AwaitMenu();
  // Four curves but two subtracted ones: each signal is paired with its background. Only the third
  // curve, the second signal, carries the dose of 50.
  EXPECT_THAT(IrradiationTimesIn(pc, kScriptData), ElementsAre(0, 0, 50, 0));
  EXPECT_THAT(StoredSubtracted(pc, kScriptCompanion), SizeIs(2));
}

TEST(MakeProgram, AGeneratedRegenerativeProgramGivesEachDiskItsDosesAndTestDoses) {
  CarouselPc pc(records::SystemType::kQX50, [](records::SystemParameters& p) {
    p.test_dose = 16;
    p.batch_data_mode = false;
  });
  pc.EnterMode("I R").Press("A C F \"auto\" Enter D \"0-1\" Enter R \"40,80\" Enter C I");
  pc.Await("Program file: in memory").Await("Disks: 0");
  pc.GoToPanel().Press("G");
  pc.AwaitMenu();
  // Disks 0 and 1 each go through the doses 0, 40 and 80, and the test dose of 16 follows each of
  // them: six curves a disk, twelve in all.
  EXPECT_THAT(IrradiationTimesIn(pc, "DATA\\AUTO.DAT"),
              ElementsAre(0, 16, 40, 16, 80, 16, 0, 16, 40, 16, 80, 16));
}

}  // namespace
}  // namespace ostrabel::test
