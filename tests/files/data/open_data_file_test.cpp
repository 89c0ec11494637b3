/*
 * Plays the operator's side of the dialogs that open data files, for measuring and for analysis,
 * with scripted keys and clicks. Start launches a dialog, Press and Answer feed it, and Finish
 * lets it end; after that the tests compare the screen, the files on the disk and the shared
 * workspace. The fixture inherits that workspace, so the dialogs and the checks work on the same
 * data set, parameters and mode.
 */
#include "files/data/open_data_file.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "files/data/list_files.h"
#include "files/data/status_lines.h"
#include "support/data_files.h"
#include "support/test_workspace.h"

namespace ostrabel::files {
namespace {

using test::Glow;

class OpenDataFileTest : public ::testing::Test, protected test::TestWorkspace {
 protected:
  // The mouse is there for the click on a menu choice, and the printer is not ready so that asking
  // for a printout brings up its message.
  OpenDataFileTest() : TestWorkspace({.mouse = true, .printer_ready = false}) {}

  test::TestPc& StartMeasuring(const TakeDataFileRequest& request) {
    // The request is copied into the lambda because the dialog goes on waiting for keys after
    // StartMeasuring has returned, when a temporary request would be gone.
    return pc.Start([this, request] { opened_ = OpenDataFileForMeasuring(workspace, request); });
  }

  std::size_t RecordsIn(std::string_view path) const { return test::StoredCurves(pc, path).size(); }

  bool opened_ = false;
};

TEST_F(OpenDataFileTest, ReservesForTheBatchOnACarouselAndAFixedNumberElsewhere) {
  // Carousels reserve the batch, the other systems bring the file to 50 records, and 400 is the
  // limit. So 12 runs and a batch of 30 give 42; 390 and 30 stop at 400, which leaves 10. A file
  // of 60 on a system with the fixed number is told -10 and keeps its 60.
  const struct {
    records::SystemType system;
    int runs;
    int batch_size;
    std::size_t records;
    std::string_view message;
  } cases[] = {
      {records::SystemType::kModular, 0, 3, 50, "New file: reserving 50 records"},
      {records::SystemType::kQX50, 0, 0, 0, "New file: reserving 0 records"},
      {records::SystemType::kQX55, 12, 30, 42, "Adding: file has 12 records. Reserving 30 more"},
      {records::SystemType::kQX80, 390, 30, 400, "Adding: file has 390 records. Reserving 10 more"},
      {records::SystemType::kQX40, 60, 3, 60, "Adding: file has 60 records. Reserving -10 more"},
  };
  for (const auto& c : cases) {
    parameters.system_type = c.system;
    if (c.runs > 0) test::WriteDataFile(pc, "DATA\\XXX.DAT", std::vector(c.runs, Glow(1)));
    StartMeasuring({.batch_size = c.batch_size, .add_without_asking = true}).Finish();
    EXPECT_TRUE(opened_ && pc.ShowsAt(5, 31, c.message)) << pc.Picture();
    EXPECT_EQ(RecordsIn("DATA\\XXX.DAT"), c.records);
    EXPECT_EQ(test::StoredSubtracted(pc, "DATA\\XXX.SUB").size(), c.records);
    EXPECT_EQ(data.current_curve().run_number, c.runs);
    // The cases share one file name, so each has to delete its files, or the next new file would
    // be taken for an existing one.
    ASSERT_EQ(data.Destroy(), platform::IoCode::kOk);
  }
}

TEST_F(OpenDataFileTest, AnExistingFileIsAddedToOnlyWhenTheOperatorSaysSo) {
  test::WriteDataFile(pc, "DATA\\OLD.DAT", {Glow(1)});
  StartMeasuring({.batch_size = 2}).Press("F \"old\" Enter C").Answer(" File exists. ", "C E E").Finish();
  EXPECT_FALSE(opened_ || data.is_open());
  EXPECT_EQ(RecordsIn("DATA\\OLD.DAT"), 1U);

  // The same question is answered with the mouse this time; the single run and a batch of 2 make 3
  // records.
  StartMeasuring({.batch_size = 2}).Press("F \"old\" Enter C").Await("A(dd to it").Click(5, 4).Finish();
  EXPECT_TRUE(opened_ && data.adding_to_file());
  EXPECT_EQ(RecordsIn("DATA\\OLD.DAT"), 3U);
}

TEST_F(OpenDataFileTest, InsteadOfAddingTheOperatorNamesAnotherFileOrDirectory) {
  test::WriteDataFile(pc, "DATA\\OLD.DAT", {Glow(1)});
  // Nine characters are one more than the eight a name may have.
  StartMeasuring({}).Press("F \"ninechars\" Enter C").Answer("Name too long, try again!", "Space");
  // The name is asked for once the files are listed, and an empty one is no name.
  pc.Press("F \"old\" Enter C F").Await(".DAT FILES IN C:\\LAB\\DATA\\");
  pc.Press("F Enter").Answer("File name  OLD.DAT", "C").Answer(" File exists. ", "F");
  EXPECT_FALSE(pc.machine().text().cursor().visible);  // no name is being read yet
  // An illegal character makes the dialog ask again. Everything from the first dot on is then
  // dropped and the extension supplied, so my.run.x becomes MY.DAT.
  pc.Press("F").Type("a*b\r").Await("Illegal char in name").Type("my.run.x\r");
  pc.Answer("File name  MY.DAT", "C").Finish();
  EXPECT_EQ(data.path(), "C:\\LAB\\DATA\\MY.DAT");

  // A directory is made only under a name that a file could have.
  StartMeasuring({})
      .Press("F \"old\" Enter C D")
      .Answer(" No sub-directories ", "D \"gd.dattladd.txt\" Enter");
  // Both refused names must leave no directory behind; the accepted one may end in a backslash.
  pc.Await("Name too long, try again!").Type("a b\r").Await("Illegal char in name").Type("site2\\\r");
  pc.Answer("Make it? (Y/N)", "Y C").Finish();
  EXPECT_FALSE(pc.machine().files().DirectoryExists("GD.DATTLADD.TXT"));
  EXPECT_FALSE(pc.machine().files().DirectoryExists("A B"));
  // The file name chosen earlier is kept and only its directory changes, in the parameters too.
  EXPECT_EQ(data.path(), "C:\\LAB\\SITE2\\OLD.DAT");
  EXPECT_EQ(parameters.data_directory, "C:\\LAB\\SITE2\\");
}

TEST_F(OpenDataFileTest, AfterAFailureToOpenUnaskedTheOperatorGetsThePicker) {
  parameters.quadruple_detector_option = true;
  // RUN.DAT does not exist, so the request counts as a new file, but the second counter's name is
  // taken and the creation fails there.
  test::WriteDataFile(pc, "DATA\\RUN.DA1", {Glow(1)});
  StartMeasuring({.add_without_asking = true, .name = "RUN.DAT"});
  pc.Answer(" FILE NOT CREATED: RUN.DA1I/O error   5 has occur", "Space F \"other\" Enter C").Finish();
  // The file of the last counter shows that the retry under another name made the whole set.
  EXPECT_TRUE(opened_ && pc.Exists("DATA\\OTHER.SU3"));
  EXPECT_EQ(RecordsIn("DATA\\RUN.DA1"), 1U);
}

TEST_F(OpenDataFileTest, AFailedFileOperationIsToldOnTheStatusLines) {
  // A name appears for a failed creation, for reserving a .DAT and for a .SUB companion; the other
  // cases leave it out. Extending speaks of .SUB even when the file is RUN.SU3. Error 5 is
  // kAccessDenied.
  const struct {
    FileStep step;
    std::string_view name;
    std::string_view shown;
  } cases[] = {
      {FileStep::kCreate, "RUN.DA1", " FILE NOT CREATED: RUN.DA1I/O error   5 has occured. "},
      {FileStep::kReserve, "RUN.DAT", " RESERVING SPACE: RUN.DATI/O error   5 has occured. "},
      {FileStep::kReserve, "RUN.SAD", " RESERVING SPACE: I/O error   5 has occured. "},
      {FileStep::kCreateCompanion, "RUN.SUB", " REWRITE CURVE : RUN.SUBI/O error   5 has occured. "},
      {FileStep::kCreateCompanion, "RUN.SB2", " REWRITE CURVE : I/O error   5 has occured. "},
      {FileStep::kExtendCompanion, "RUN.SU3", " EXTENDING .SUB : I/O error   5 has occured. "},
      {FileStep::kExtendCompanion, "RUN.SAB", " EXTENDING .SAB : I/O error   5 has occured. "},
  };
  for (const auto& c : cases) {
    // Row 5 is filled first, so that the mark left in column 30 proves the message starts at
    // column 31 and wipes nothing before it.
    console.WriteAt(std::string(80, '#'), 5, 1);
    const FileFault fault{c.step, platform::IoCode::kAccessDenied, std::string(c.name)};
    pc.Start([&] { ShowFileError(console, fault); });
    // From column 31 on, running on into the next row when it is long.
    const std::string shown = pc.TextAt(5, 31, 50) + pc.TextAt(6, 1, 10);
    EXPECT_EQ(shown.substr(0, c.shown.size()), c.shown) << c.name;
    EXPECT_EQ(pc.TextAt(5, 30, 1), "#");
    EXPECT_TRUE(pc.ShowsAt(6, 31, " Enter new name or select 'Escape'"));
    pc.Press("Space").Finish();
  }
}

TEST_F(OpenDataFileTest, ACompanionThatCannotBeMadeIsToldAfterTheScan) {
  test::WriteDataFile(pc, "DATA\\A.DAT", {Glow(1), Glow(2)}, {.companion = false});
  test::WriteDataFile(pc, "DATA\\NIGHT001.DAT", {Glow(1)}, {.companion = false});
  test::WriteAliquotFile(pc, "DATA\\A.SAD", {test::ShortShine(1, 900)}, {.companion = false});
  // The fault stays in force through all cases, so no companion can be written while the raw files
  // can still be read.
  console.files().SetWriteFault([] { return platform::IoCode::kDiskWriteError; });
  const struct {
    AliquotMode aliquots;
    std::string_view name, missing, told, synopsis, companion;
  } cases[] = {
      {AliquotMode::kMultiple, "a", "No C:\\LAB\\DATA\\A.SUB data file, will make one.",
       "Can't open .SUB file, transfer .DAT to new disk", "SYNOPSIS OF A.DAT", "DATA\\A.SUB"},
      // Its directory gives way, so that it keeps to its row, which it fills.
      {AliquotMode::kMultiple, "night001", "No C:\\LA...\\NIGHT001.SUB data file, will make one.",
       "Can't open .SUB file, transfer .DAT to new disk", "SYNOPSIS OF NIGHT001.DAT", "DATA\\NIGHT001.SUB"},
      {AliquotMode::kSingleAdditive, "a", "No .SAB data file, will make one.",
       "Can't open .SAB file, transfer .SAD to new disk", "SYNOPSIS OF A.SAD", "DATA\\A.SAB"}};
  for (const auto& c : cases) {
    // The mode decides which file the name a stands for: A.DAT with multiple aliquots, A.SAD with
    // single ones.
    mode.aliquots = c.aliquots;
    pc.Start([&] { opened_ = OpenDataFile(workspace); })
        .Press(fmt::format("F \"{}\" Enter C", c.name))
        .Answer("File synopsis. C(ontinue", "C")
        .Await(c.told);
    EXPECT_TRUE(pc.ShowsAt(5, 31, c.missing)) << c.synopsis;
    EXPECT_TRUE(pc.ShowsAt(6, 31, c.told)) << c.synopsis;
    pc.Press("Space").Answer(c.synopsis, "C").Finish();
    // The open still counts as a success, only without a companion.
    EXPECT_TRUE(opened_ && !data.has_companion()) << c.synopsis;
    EXPECT_FALSE(pc.Exists(c.companion)) << c.synopsis;
  }
}

TEST_F(OpenDataFileTest, TheOperatorSeesTheScanGoOnAfterTheQuestion) {
  test::WriteDataFile(pc, "DATA\\A.DAT", std::vector(45, Glow(1)), {.companion = false});
  std::vector<std::string> frames;
  // Each presented frame is recorded from row 5 and row 6, so the progress can be checked as it
  // happened and not just in its final state.
  pc.OnPresent(
      [&](const platform::Machine&) { frames.push_back(pc.TextAt(5, 31, 15) + pc.TextAt(6, 31, 44)); });
  pc.Start([&] { opened_ = OpenDataFile(workspace); })
      .Press("F \"a\" Enter C")
      .Await("File synopsis. C(ontinue");
  EXPECT_TRUE(pc.ShowsAt(6, 48, "P(rint"));
  // Nothing is presented before the question is answered, so the recorded frames belong to the
  // scan alone.
  EXPECT_TRUE(frames.empty());
  pc.machine().TakeKey({'C'});
  pc.Await("No C:\\LAB\\DATA\\A.SUB data file, will make one.");
  // One frame for each run, each with its dot.
  ASSERT_EQ(frames.size(), 45U);
  // The first two runs show the dots growing, 39 is the run that fills the row, and at 44 the row
  // still shows forty.
  for (const int run : {0, 1, 39, 44}) {
    EXPECT_EQ(frames[run], "  Generating FS  " + std::string(std::min(run + 1, 40), '.') +
                               std::string(42 - std::min(run + 1, 40), ' '))
        << run;
  }
  pc.Answer("SYNOPSIS OF A.DAT", "C").Finish();
  EXPECT_TRUE(opened_ && pc.Exists("DATA\\A.SUB"));
}

TEST_F(OpenDataFileTest, TheSynopsisDotsRunInLinesOfForty) {
  // One run below, at and above the length of a row: the 41st dot must not spill into row 7.
  for (const int runs : {39, 40, 41}) {
    test::WriteDataFile(pc, "DATA\\A.DAT", std::vector(runs, Glow(1)));
    console.ClearScreen();
    ASSERT_FALSE(data.OpenForAnalysis("DATA\\A.DAT", {}, [&](int run) { ShowSynopsisDot(console, run); }));
    const int dots = std::min(runs, 40);
    EXPECT_EQ(pc.TextAt(6, 31, 44), "  " + std::string(dots, '.') + std::string(42 - dots, ' ')) << runs;
    EXPECT_EQ(pc.TextAt(7, 1, 80), std::string(80, ' '));
  }
}

TEST_F(OpenDataFileTest, AnalysingTheFileBeingMeasuredKeepsItOpenForMeasuring) {
  ASSERT_FALSE(data.Create("DATA\\A.DAT", {}));
  // The name picked is the file the workspace already has open for measuring. Opening it the usual
  // way would end the measurement, so the set must still be measuring after the synopsis.
  pc.Start([&] { opened_ = OpenDataFile(workspace); }).Press("F \"a\" Enter C P");
  pc.Answer("NO PRINTER", "Space").Answer("SYNOPSIS OF A.DAT", "C").Finish();
  EXPECT_TRUE(opened_ && data.measuring());
}

TEST_F(OpenDataFileTest, ASecondFileOfAnyCounterOpensBesideTheFirst) {
  parameters.quadruple_detector_option = true;
  test::WriteDataFile(pc, "DATA\\A.DAT", {Glow(1).Subtracted({4})});
  test::WriteDataFile(pc, "DATA\\NORM\\A.DA1", {Glow(7), Glow(8)}, {.companion = false});
  Open("DATA\\A.DAT");
  DataFileSet other(console.files());
  pc.Start([&] { opened_ = OpenOtherDataFile(workspace, other); })
      .Press("Down Down Enter Down Down C C C")
      .Finish();
  EXPECT_EQ(other.runs().size(), 2);
  // The missing companion is made beside the second file, 800 bytes for each of its two runs.
  EXPECT_EQ(pc.ReadBytes("DATA\\NORM\\A.SU1").size(), 1600U);
  EXPECT_EQ(data.runs()[0].norm_factor, 4);
  // Browsing into NORM for the second file must not move the directory of the first.
  EXPECT_EQ(parameters.data_directory, "DATA\\");
}

TEST_F(OpenDataFileTest, NoSubdirectoryIsListedAmongRegenerativeData) {
  pc.WriteFile("DATA\\SITE\\A.DAT", "");
  ListSubdirectories(workspace, "DATA\\");
  EXPECT_TRUE(pc.ShowsAt(8, 4, "[SITE]"));
  // The directory is the same as before; only the mode has changed, and that alone empties the
  // list.
  mode.aliquots = AliquotMode::kSingleRegenerative;
  ListSubdirectories(workspace, "DATA\\");
  EXPECT_TRUE(pc.ShowsAt(7, 1, " No sub-directories "));
}

TEST_F(OpenDataFileTest, TheListingShowsRecordCountsInPagesOf32) {
  for (int i = 10; i < 50; ++i) pc.WriteFile("DATA\\F" + std::to_string(i) + ".SAD", std::string(4100, '\0'));
  // Forty files are listed 32 to a page, in two columns of 16 rows from row 8 to row 23. F10 to
  // F41 fill the first page, which puts F41 in the last row of the right column.
  const ListedPage first = ListFiles(workspace, "DATA\\", "*.SAD");
  EXPECT_THAT(pc.TextAt(23, 41, 30), ::testing::MatchesRegex("F41.SAD         ..-...-..   20"));
  // The value next from one page is the start of the following one, and 0 means that no file is
  // left.
  EXPECT_EQ(ListFiles(workspace, "DATA\\", "*.SAD", first.next).next, 0);
  EXPECT_TRUE(pc.ShowsAt(8, 4, "F42.SAD"));
  ListFiles(workspace, "DATA\\", "*.DAT");
  EXPECT_TRUE(pc.ShowsAt(7, 1, " Empty directory "));
}

}  // namespace
}  // namespace ostrabel::files
