/*
 * Drives one DataFileSet through creating, reserving, appending, ending and reopening, then reads
 * the files back from the simulated PC to see what really reached the disk. A set covers a main
 * file for each counter plus a companion of subtracted curves beside each. Measuring goes from
 * Create or OpenForAdding through Reserve and AppendRun to EndAtLastRun, which cuts off reserved
 * records that no run has filled. Faults are injected through the shared file system to show what
 * survives a failure.
 */
#include "files/data/data_file_set.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "support/data_files.h"

namespace ostrabel::files {
namespace {

using platform::IoCode;
using records::CurveRecord;
using records::SubtractedRecord;
using test::Glow;
using test::StoredCurves;
using test::StoredSubtracted;
using ::testing::ElementsAre;

constexpr IoCode kOk = IoCode::kOk;

class DataFileSetTest : public ::testing::Test {
 protected:
  // Reads the stored file and not the set's own run table, so reserved records show up too, with
  // run number -1.
  std::vector<int> RunNumbers(std::string_view path) const {
    std::vector<int> numbers;
    for (const CurveRecord& record : StoredCurves(pc_, path)) numbers.push_back(record.run_number);
    return numbers;
  }

  std::vector<double> Factors(std::string_view path) const {
    std::vector<double> factors;
    for (const SubtractedRecord& record : StoredSubtracted(pc_, path)) factors.push_back(record.factor());
    return factors;
  }

  void FailWritesAfter(int count) {
    // The count is captured by value and runs down inside the handler: with 3, three writes
    // succeed and the fourth and later ones fail. The fault stays in force for the rest of the
    // test, cleanup writes included.
    files_.SetWriteFault([count]() mutable { return count-- > 0 ? kOk : IoCode::kDiskWriteError; });
  }

  // Declaration order matters: files_ refers into pc_ and set_ is built on files_, so each must
  // follow the one it uses.
  test::TestPc pc_;
  platform::FileSystem& files_ = pc_.machine().files();
  DataFileSet set_{files_};
};

TEST_F(DataFileSetTest, MeasuresWithFourCountersAndGoesOnAfterReopening) {
  const std::array runs = {Glow(10).record, Glow(11).record, Glow(12).record, Glow(13).record};
  ASSERT_FALSE(set_.Create("A.DAT", {.counters = 4}));
  ASSERT_FALSE(set_.Reserve(3));
  ASSERT_EQ(set_.AppendRun(runs), kOk);
  // The last argument picks the counter, so the factor 7 turns up in A.SU3.
  ASSERT_EQ(set_.WriteSubtracted(0, SubtractedRecord{{7}}, 3), kOk);
  ASSERT_EQ(set_.Close(), kOk);
  // Close keeps the reserved space: three records reserved and one filled leave 0, -1, -1.
  EXPECT_THAT(RunNumbers("A.DA3"), ElementsAre(0, -1, -1));

  ASSERT_FALSE(set_.OpenForAdding("A.DAT", {.counters = 4}));
  EXPECT_EQ(set_.current_curve().disk, 10);
  ASSERT_FALSE(set_.Reserve(5));
  // The same records are appended a second time, yet they are stored as run 1, because the set
  // numbers runs itself.
  ASSERT_EQ(set_.AppendRun(runs), kOk);
  ASSERT_EQ(set_.EndAtLastRun(), kOk);
  EXPECT_THAT(RunNumbers("A.DAT"), ElementsAre(0, 1));
  EXPECT_THAT(RunNumbers("A.DA3"), ElementsAre(0, 1));
  EXPECT_THAT(Factors("A.SU3"), ElementsAre(7, 0));

  // The file of a single counter can be analysed by itself; disk 12 is what the third counter
  // recorded. With two runs, index 2 lies past the end, and the failed read is remembered in
  // io_failed.
  ASSERT_FALSE(set_.OpenForAnalysis("A.DA2", {}));
  EXPECT_EQ(set_.ReadCurve(1)->disk, 12);
  EXPECT_EQ(set_.ReadCurve(2).code(), IoCode::kDiskReadError);
  EXPECT_TRUE(set_.io_failed());
}

TEST_F(DataFileSetTest, ADiskThatFillsUpInTheMiddleOfARunLeavesTheEarlierRunsReadable) {
  ASSERT_FALSE(set_.Create("A.DAT", {}));
  ASSERT_EQ(set_.AppendRun(Glow(1).record), kOk);

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Room for one and a half records makes the second run break off halfway through its write. The
  // hard limit stays as it was, so that the soft one can be raised again afterwards.
  const rlimit full = {.rlim_cur = CurveRecord::kSize * 3 / 2, .rlim_max = usual.rlim_max};
  // Crossing the size limit raises SIGXFSZ, which ends the process by default; when it is ignored,
  // the write returns an error instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  const IoCode code = set_.AppendRun(Glow(2).record);
  // The limit holds for the whole process, so it is lifted before the checks and before the file
  // is opened again.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_EQ(code, IoCode::kDiskWriteError);
  ASSERT_FALSE(set_.OpenForAnalysis("A.DAT", {}));
  EXPECT_EQ(set_.runs().size(), 1);
}

TEST_F(DataFileSetTest, AnAliquotFileReplacesAStrayCompanionAndKeepsItsSignals) {
  pc_.WriteFile("A.SAB", std::string(400, 'x'));
  ASSERT_FALSE(set_.Create("A.SAD", {.kind = DataKind::kAliquots}));
  ASSERT_FALSE(set_.Reserve(2));
  // The 400 stray bytes are gone: two reserved records take 80 zero bytes, 40 for each.
  EXPECT_EQ(pc_.ReadBytes("A.SAB"), std::vector<std::uint8_t>(80));
  ASSERT_EQ(set_.AppendRun(test::ShortShine(4, 900).record), kOk);
  ASSERT_EQ(set_.WriteSubtracted(0, records::AliquotSubRecord{{880}}), kOk);
  // A glow curve does not fit an aliquot file, and the append is turned down with kFileNotOpen.
  EXPECT_EQ(set_.AppendRun(Glow(1).record), IoCode::kFileNotOpen);

  ASSERT_FALSE(set_.OpenForAnalysis("A.SAD", {.kind = DataKind::kAliquots}));
  ASSERT_EQ(set_.runs().size(), 1);
  // The height comes from the companion's 880 and not from the 900 given to the raw shine.
  EXPECT_EQ(set_.runs()[0].peak_height, 880);
}

TEST_F(DataFileSetTest, CreatingNeverReplacesAMainFileAndLeavesNothingBehindAfterAFault) {
  test::WriteDataFile(pc_, "A.DA2", {Glow(1).Subtracted({3})});
  // With four counters the clash lies in a later counter's file. A.DAT itself was free, so it must
  // not remain once A.DA2 stops the creation.
  const auto fault = set_.Create("A.DAT", {.counters = 4});
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->name, "A.DA2");
  EXPECT_THAT(RunNumbers("A.DA2"), ElementsAre(0));
  EXPECT_THAT(Factors("A.SU2"), ElementsAre(3));
  EXPECT_FALSE(pc_.Exists("A.DAT") || set_.is_open());

  ASSERT_FALSE(set_.Create("B.DAT", {}));
  FailWritesAfter(3);
  // The fourth write fails in the middle of reserving. Both new files are then deleted and the set
  // is closed, so no half-reserved file remains.
  EXPECT_EQ(set_.Reserve(50)->step, FileStep::kReserve);
  EXPECT_FALSE(pc_.Exists("B.DAT") || pc_.Exists("B.SUB") || set_.is_open());
}

TEST_F(DataFileSetTest, ADamagedFileIsRefusedAndLeftAsItWas) {
  pc_.WriteFile("JUNK.DAT", std::string(3000, '\xEE'));
  const std::string before = pc_.ReadText("JUNK.DAT");
  EXPECT_EQ(set_.OpenForAnalysis("JUNK.DAT", {}).value().step, FileStep::kCheckSpacing);
  EXPECT_EQ(set_.OpenForAdding("JUNK.DAT", {}).value().step, FileStep::kCheckSpacing);
  // Ending after a refused open succeeds without doing anything; cutting the file to its zero
  // known runs here would destroy it.
  EXPECT_EQ(set_.EndAtLastRun(), kOk);
  EXPECT_EQ(pc_.ReadText("JUNK.DAT"), before);
  EXPECT_FALSE(pc_.Exists(set_.companion_path()));
}

TEST_F(DataFileSetTest, ARecordCutShortAtTheEndIsNoRunAndAMeasurementGoesOnOverIt) {
  // As a night stopped in the middle of writing its third curve leaves the file.
  test::WriteDataFile(pc_, "CUT.DAT", {Glow(1), Glow(2), Glow(5)});
  // Two whole records and 500 bytes of the third remain.
  pc_.WriteFile("CUT.DAT", pc_.ReadText("CUT.DAT").substr(0, 2 * CurveRecord::kSize + 500));
  const std::string before = pc_.ReadText("CUT.DAT");
  ASSERT_FALSE(set_.OpenForAnalysis("CUT.DAT", {}));
  EXPECT_EQ(set_.runs().size(), 2);
  ASSERT_EQ(set_.Close(), kOk);
  // Analysis ignores the partial record but does not trim it; the file stays the same byte for
  // byte.
  EXPECT_EQ(pc_.ReadText("CUT.DAT"), before);

  ASSERT_FALSE(set_.OpenForAdding("CUT.DAT", {}));
  EXPECT_EQ(set_.runs().size(), 2);
  ASSERT_FALSE(set_.Reserve(2));
  CurveRecord glow = Glow(3).record;
  glow.run_number = 2;
  // The new run starts where the partial record began, so it becomes the third record and no
  // fragment is left between runs.
  ASSERT_EQ(set_.AppendRun(glow), kOk);
  ASSERT_EQ(set_.EndAtLastRun(), kOk);
  EXPECT_THAT(RunNumbers("CUT.DAT"), ElementsAre(0, 1, 2));
  EXPECT_EQ(StoredCurves(pc_, "CUT.DAT").at(2).disk, 3);
}

TEST_F(DataFileSetTest, AFileWithoutRecordsIsAddedToUnderTheHeaderOfTheProfile) {
  // An empty batch on a carousel reserves nothing, so a new file may be left without a single record.
  pc_.WriteFile("A.DAT", "");
  // Set before opening: without a record to load a header from, the open must leave current_curve
  // as it is. In a file with runs the header comes from the last one.
  set_.current_curve().beta.rate = 0.15;
  ASSERT_FALSE(set_.OpenForAnalysis("A.DAT", {}));
  EXPECT_TRUE(set_.runs().empty());
  EXPECT_EQ(set_.current_curve().beta.rate, 0.15);

  ASSERT_FALSE(set_.OpenForAdding("A.DAT", {}));
  EXPECT_EQ(set_.current_curve().beta.rate, 0.15);
  EXPECT_EQ(set_.current_curve().run_number, 0);
  ASSERT_FALSE(set_.Reserve(2));
  CurveRecord glow = set_.current_curve();
  glow.measurement = true;
  ASSERT_EQ(set_.AppendRun(glow), kOk);
  ASSERT_EQ(set_.EndAtLastRun(), kOk);
  EXPECT_THAT(RunNumbers("A.DAT"), ElementsAre(0));
  EXPECT_EQ(StoredCurves(pc_, "A.DAT").at(0).beta.rate, 0.15);
  EXPECT_THAT(Factors("A.SUB"), ElementsAre(0));
}

TEST_F(DataFileSetTest, TheRunsBeyondTheTableAreNeverTouched) {
  test::WriteDataFile(pc_, "A.DAT", std::vector(402, Glow(1).Subtracted({2})));
  const auto before = pc_.ReadText("A.DAT") + pc_.ReadText("A.SUB");
  ASSERT_FALSE(set_.OpenForAdding("A.DAT", {}));
  EXPECT_TRUE(set_.oversized() && set_.runs().full());
  // Reserving reports no fault although nothing is reserved, while appending and removing are
  // refused. Ending also succeeds, but must not cut the file back to the runs in the table.
  EXPECT_FALSE(set_.Reserve(450));
  EXPECT_NE(set_.AppendRun(Glow(2).record), kOk);
  EXPECT_NE(set_.RemoveLastRun(), kOk);
  EXPECT_EQ(set_.EndAtLastRun(), kOk);
  EXPECT_TRUE(pc_.ReadText("A.DAT") + pc_.ReadText("A.SUB") == before);
}

TEST_F(DataFileSetTest, ASecondRunNumber0EndsTheDataForMeasuringAlone) {
  test::WriteDataFile(pc_, "A.DAT", {Glow(1), Glow(2)});
  // The doubled file carries run numbers 0, 1, 0, 1. Analysis lists all four, whereas adding stops
  // before the second 0.
  pc_.WriteFile("A.DAT", pc_.ReadText("A.DAT") + pc_.ReadText("A.DAT"));
  ASSERT_FALSE(set_.OpenForAnalysis("A.DAT", {}));
  EXPECT_EQ(set_.runs().size(), 4);
  ASSERT_FALSE(set_.OpenForAdding("A.DAT", {}));
  EXPECT_EQ(set_.runs().size(), 2);
}

TEST_F(DataFileSetTest, AFileBeingMeasuredIntoIsLockedWhileAnalysesMayShareOne) {
  DataFileSet other(files_);
  ASSERT_FALSE(set_.Create("A.DAT", {}));
  EXPECT_EQ(other.OpenForAdding("A.DAT", {}).value().code, IoCode::kAccessDenied);
  EXPECT_EQ(other.OpenForAnalysis("A.DAT", {}).value().code, IoCode::kAccessDenied);
  // Opening for analysis gives up the measuring lock this set held on the same file, which is what
  // lets the other set in.
  ASSERT_FALSE(set_.OpenForAnalysis("A.DAT", {}));
  EXPECT_FALSE(other.OpenForAnalysis("A.DAT", {}));
}

TEST_F(DataFileSetTest, AMeasurementOpensAgainAsItStoodAfterAnotherFileHadItsPlace) {
  test::WriteDataFile(pc_, "OTHER.DAT", {Glow(7), Glow(8)});
  const std::array runs = {Glow(1).record, Glow(1).record};
  ASSERT_FALSE(set_.Create("A.DAT", {.counters = 2}));
  ASSERT_FALSE(set_.Reserve(3));
  ASSERT_EQ(set_.AppendRun(runs), kOk);
  // What the operator set for the next run is not in the file yet.
  set_.current_curve().beta.rate = 0.25;
  // The mark has to be taken while the measurement is open; once another file has its place there
  // is nothing to mark. It carries the header for the next run, including the rate of 0.25 that no
  // record holds yet.
  const auto mark = set_.MarkMeasurement();
  ASSERT_TRUE(mark);
  ASSERT_FALSE(set_.OpenForAnalysis("OTHER.DAT", {}));
  EXPECT_FALSE(set_.MarkMeasurement());

  ASSERT_FALSE(set_.ResumeMeasurement(*mark));
  EXPECT_TRUE(set_.measuring());
  // The file was created and not added to, and resuming must keep that distinction even though it
  // already exists on the disk.
  EXPECT_FALSE(set_.adding_to_file());
  EXPECT_EQ(set_.current_curve().beta.rate, 0.25);
  EXPECT_EQ(set_.current_curve().run_number, 1);
  DataFileSet other(files_);
  // The lock is back on the second counter's file as well, not just on A.DAT.
  EXPECT_EQ(other.OpenForAnalysis("A.DA1", {}).value().code, IoCode::kAccessDenied);
  const std::array next = {set_.current_curve(), set_.current_curve()};
  ASSERT_EQ(set_.AppendRun(next), kOk);
  ASSERT_EQ(set_.EndAtLastRun(), kOk);
  EXPECT_THAT(RunNumbers("A.DAT"), ElementsAre(0, 1));
  EXPECT_THAT(RunNumbers("A.DA1"), ElementsAre(0, 1));
  EXPECT_EQ(StoredCurves(pc_, "A.DAT").at(1).beta.rate, 0.25);
}

TEST_F(DataFileSetTest, OpeningTakesInTheSubtractedCurvesAndSubtractsShinesThatHaveNone) {
  // The curve is highest in channel 60, with 1000 counts, which the run table reports as a peak
  // temperature of 300.
  const auto peak_at_300 = [](int i) { return 1000 - std::abs(i - 60); };
  test::WriteDataFile(pc_, "A.DAT",
                      {Glow(1).Background(), Glow(1).LastPoint(80).Subtracted({2, 7.5, 0}, peak_at_300),
                       test::Shine(2, {1, 1, 0, 1}).BackgroundRate(100).Channels({51, 70, 1030}), Glow(3)});
  // Backgrounds have no record in the companion, so its first 800 bytes, one record, belong to the
  // glow of run 1. The shine and the last glow lose theirs.
  pc_.WriteFile("A.SUB", pc_.ReadText("A.SUB").substr(0, 800));
  ASSERT_FALSE(set_.OpenForAnalysis("A.DAT", {}));

  EXPECT_TRUE(set_.subtracted_data_present() && set_.runs().HasTl() && set_.runs().HasOsl());
  const records::RunEntry& glow = set_.runs()[1];
  EXPECT_THAT((std::array{glow.norm_factor, glow.shift, glow.peak_height}), ElementsAre(2, 7.5, 1000));
  EXPECT_THAT((std::array{glow.subtracted_length, glow.peak_temperature}), ElementsAre(80, 300));
  EXPECT_TRUE(
      glow.categories.HasAll({records::RunCategory::kPositiveFactor, records::RunCategory::kRescaled}));
  // Slot 1 is run 2, as the background takes no slot. The background rate takes 1, 10 and 1000 off
  // the three channels: 51, 70 and 1030 become 50, 60 and 30, the largest being the peak of 60.
  EXPECT_EQ(StoredSubtracted(pc_, "A.SUB").at(1), (SubtractedRecord{{-1, 50, 60, 30}}));
  EXPECT_EQ(set_.runs()[2].peak_height, 60);
  EXPECT_EQ(*set_.ReadSubtracted(0), SubtractedRecord{});
  // Only shines are subtracted on opening; a glow without a stored curve reads as an empty record,
  // just like a background.
  EXPECT_EQ(*set_.ReadSubtracted(3), SubtractedRecord{});
}

TEST_F(DataFileSetTest, RawCurvesOpenEvenWhenNoCompanionCanBeMade) {
  test::WriteDataFile(pc_, "A.DAT", {Glow(1), Glow(2)}, {.companion = false});
  FailWritesAfter(1);
  // A failed companion is no fault of the open: the unfinished A.SUB is removed and the raw curves
  // remain readable.
  ASSERT_FALSE(set_.OpenForAnalysis("A.DAT", {}));
  EXPECT_FALSE(set_.has_companion() || set_.subtracted_data_present() || pc_.Exists("A.SUB"));
  EXPECT_EQ(set_.ReadCurve(1)->disk, 2);
}

TEST_F(DataFileSetTest, ARunKeepsItsSubtractedCurveWhenAnotherChangesType) {
  test::WriteDataFile(pc_, "A.DAT", {Glow(1).Subtracted({1}), Glow(2).Background(), Glow(3).Subtracted({3})});
  ASSERT_FALSE(set_.OpenForAnalysis("A.DAT", {}));
  // Changing the type shifts the companion, since only measurements have a slot there, packed in
  // run order. The slots start as 1, 3 and 0.
  const auto set_measurement = [&](int run, bool measurement) {
    CurveRecord record = *set_.ReadCurve(run);
    record.measurement = measurement;
    return set_.RewriteCurve(run, record);
  };
  ASSERT_EQ(set_measurement(1, true), kOk);
  // Run 1 now needs a slot of its own, so an empty one is put in and the 3 moves up.
  EXPECT_THAT(Factors("A.SUB"), ElementsAre(1, 0, 3));
  ASSERT_EQ(set_measurement(0, false), kOk);
  // Run 0 gives up its slot, the later ones move down and the end is filled with an empty record.
  EXPECT_THAT(Factors("A.SUB"), ElementsAre(0, 3, 0));
  // Run 2 is a measurement already, so rewriting it must move nothing.
  ASSERT_EQ(set_measurement(2, true), kOk);
  EXPECT_EQ(set_.ReadSubtracted(2)->factor(), 3);
  EXPECT_EQ(set_.runs()[2].norm_factor, 3);
}

TEST_F(DataFileSetTest, TheNextRunReplacesARemovedOneAndAFileWithoutRunsIsErased) {
  test::WriteDataFile(pc_, "A.DAT", {Glow(1).Subtracted({1}), Glow(2).Subtracted({2})});
  ASSERT_FALSE(set_.OpenForAdding("A.DAT", {}));
  ASSERT_EQ(set_.RemoveLastRun(), kOk);
  // A removed run keeps its place in the file as an unused record, and its subtracted curve is
  // emptied; the next append fills that place.
  EXPECT_THAT(RunNumbers("A.DAT"), ElementsAre(0, -1));
  EXPECT_THAT(Factors("A.SUB"), ElementsAre(1, 0));
  EXPECT_EQ(set_.current_curve().disk, 1);
  ASSERT_EQ(set_.AppendRun(Glow(5).record), kOk);
  EXPECT_THAT(RunNumbers("A.DAT"), ElementsAre(0, 1));

  // One removal more than there are runs: the third finds nothing and still returns kOk.
  for (int i = 0; i < 3; ++i) ASSERT_EQ(set_.RemoveLastRun(), kOk);
  ASSERT_EQ(set_.EndAtLastRun(), kOk);
  EXPECT_FALSE(pc_.Exists("A.DAT") || pc_.Exists("A.SUB"));
}

TEST_F(DataFileSetTest, ACurveOnTheDiskCountsAlthoughAnotherCounterFailed) {
  ASSERT_FALSE(set_.Create("A.DAT", {.counters = 2}));
  const std::array runs = {Glow(1).record, Glow(1).record};
  FailWritesAfter(1);
  // The first counter's curve is written and the second one's fails. The run counts nevertheless,
  // or the curve on the disk would be cut off at the end.
  EXPECT_EQ(set_.AppendRun(runs), IoCode::kDiskWriteError);
  EXPECT_EQ(set_.AppendRun(runs), IoCode::kDiskWriteError);
  EXPECT_TRUE(set_.io_failed());
  // The write fault is still in force, so the result is ignored and the stored file is judged
  // instead.
  static_cast<void>(set_.EndAtLastRun());
  EXPECT_THAT(RunNumbers("A.DAT"), ElementsAre(0));
}

TEST_F(DataFileSetTest, TheGrainsOfARunShareItsNumberAndEndUpInAGrainFile) {
  const std::array grain = {Glow(1).record};
  ASSERT_FALSE(set_.Create("A.DAT", {}));
  for (int run = 0; run < 2; ++run) {
    for (int i = 0; i < 2; ++i) ASSERT_EQ(set_.AppendGrain(grain), kOk);
    // AppendGrain leaves the run number alone; EnterRun moves it on, which gives 0, 0, 1, 1 for
    // two runs of two grains.
    set_.EnterRun(grain[0]);
  }
  ASSERT_EQ(set_.EndAsGrainFile(), kOk);
  EXPECT_THAT(RunNumbers("A.das"), ElementsAre(0, 0, 1, 1));
  EXPECT_FALSE(pc_.Exists("A.DAT") || pc_.Exists("A.SUB"));
}

}  // namespace
}  // namespace ostrabel::files
