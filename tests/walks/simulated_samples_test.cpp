// The simulated samples behave as a laboratory's disks: a seed gives the same night however the program is
// paced, fresh disks come with each load of the carousel, and the disks keep what was done to them from one
// start of the program to the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "support/carousel_pc.h"
#include "support/data_files.h"

namespace ostrabel::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::string_view kNightData = "DATA\\TLADD.DAT";
constexpr std::string_view kNightCompanion = "DATA\\TLADD.SUB";
/// Where the laboratory keeps its simulated disks.
constexpr std::string_view kDiskFile = "SIMDISKS.TXT";

/// The starter lab's additive-dose night: twenty disks, each glowed and then glowed for its background.
void MeasureNight(CarouselPc& pc) { pc.CompileFile("TLADD.TXT").Go().AwaitMenu(); }

double GlowCounts(const records::CurveRecord& record) {
  return std::accumulate(record.points.begin(), record.points.end(), 0.0);
}

TEST(SimulatedSamples, GiveTheSameNightForTheSameSeedHoweverTheProgramIsPaced) {
  CarouselPc prompt;
  MeasureNight(prompt);
  // Every wait of the program ends late, as on a busy machine: it polls the reader at other moments.
  CarouselPc busy(records::SystemType::kQX50, {}, {.late_wakes = std::chrono::milliseconds(70)});
  MeasureNight(busy);

  ASSERT_EQ(StoredCurves(prompt, kNightData).size(), StoredCurves(busy, kNightData).size());
  EXPECT_EQ(prompt.ReadBytes(kNightData), busy.ReadBytes(kNightData));
  EXPECT_EQ(prompt.ReadBytes(kNightCompanion), busy.ReadBytes(kNightCompanion));
}

TEST(SimulatedSamples, ComeFreshWithEachLoadOfTheCarousel) {
  CarouselPc pc;
  // Three loads of twenty; the last disk is position 0 of the third.
  pc.Compile(Script("LOOP DISKS #41\nTL(5,0,0,450,0,0)\nEND LOOP")).Go();
  pc.Answer("Load batch #2", "Space").Answer("Load batch #3", "Space");
  pc.AwaitMenu();

  const std::vector<records::CurveRecord> glows = StoredCurves(pc, kScriptData);
  ASSERT_GE(glows.size(), 41);
  const double first_load = GlowCounts(glows[0]);
  for (const int disk : {20, 40}) {
    EXPECT_NEAR(GlowCounts(glows[disk]), first_load, 0.25 * first_load)
        << "disk " << disk << " glows as one that was heated before";
  }
}

/// The files of a laboratory as a kill leaves them: its data and its simulated disks.
using LabState = std::map<std::string, Bytes>;

LabState StateOf(const TestPc& pc) {
  LabState state{{std::string(kDiskFile), pc.ReadBytes(kDiskFile)}};
  for (const auto& entry : std::filesystem::directory_iterator(pc.HostPath("DATA"))) {
    const std::string path = "DATA\\" + entry.path().filename().string();
    state[path] = pc.ReadBytes(path);
  }
  return state;
}

int MeasuredRuns(const TestPc& pc) {
  if (!pc.Exists(kNightData)) return 0;
  const std::vector<records::CurveRecord> records = StoredCurves(pc, kNightData);
  return static_cast<int>(
      std::ranges::count_if(records, [](const auto& record) { return record.run_number >= 0; }));
}

TEST(SimulatedSamples, KeepWhatWasDoneToThemWhenTheProgramIsKilledAndStartedAgain) {
  CarouselPc unbroken;
  // Killed after the sixth disk's glow, before its background.
  constexpr int kRunsBeforeKill = 11;
  std::optional<LabState> killed;
  unbroken.machine().files().SetWriteFault([&] {
    if (!killed && MeasuredRuns(unbroken) == kRunsBeforeKill) killed = StateOf(unbroken);
    return platform::IoCode::kOk;
  });
  MeasureNight(unbroken);
  unbroken.machine().files().SetWriteFault({});
  ASSERT_TRUE(killed);

  CarouselPc again;
  again.Exit();
  for (const auto& [path, bytes] : *killed) again.WriteFile(path, bytes);
  again.StartBenchAfresh();
  again.Launch({"DEBUGCOM"});
  // The resume of the operator's guide: the program goes on at the first step that the file lacks, after the
  // file's record and the load.
  again.CompileFile("TLADD.TXT").Press("G").Answer("START FROM BEGINNING OF PROGRAM?", "N");
  again.Answer("Start at PROGRAM Run#", "").Type(std::to_string(kRunsBeforeKill + 2) + "\r");
  again.Answer("AUTO OPEN:", "Y").Answer(kReaderPanel, "G");
  again.AwaitMenu();

  // The same curves, and so the same dose.
  ASSERT_EQ(MeasuredRuns(again), MeasuredRuns(unbroken));
  const std::vector<records::CurveRecord> resumed = StoredCurves(again, kNightData);
  const std::vector<records::CurveRecord> whole = StoredCurves(unbroken, kNightData);
  const std::vector<records::SubtractedRecord> resumed_net = StoredSubtracted(again, kNightCompanion);
  const std::vector<records::SubtractedRecord> whole_net = StoredSubtracted(unbroken, kNightCompanion);
  ASSERT_EQ(resumed_net.size(), whole_net.size());
  for (int run = 0; run < MeasuredRuns(unbroken); ++run) {
    EXPECT_EQ(resumed[run].points, whole[run].points) << "run " << run;
  }
  // The glow whose background came after the new start is not subtracted by the night; Compute does that.
  for (std::size_t net = kRunsBeforeKill / 2 + 1; net < whole_net.size(); ++net) {
    EXPECT_EQ(resumed_net[net].values, whole_net[net].values) << "net " << net;
  }
}

}  // namespace
}  // namespace ostrabel::test
