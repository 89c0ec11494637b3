// A batch run that is killed, or whose disk fills up, at any moment: what it leaves must open, and hold every
// curve that was finished.
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "files/data/data_file_set.h"
#include "records/file_names.h"
#include "support/carousel_pc.h"
#include "support/data_files.h"
#include "support/locations.h"
#include "support/program_on_terminal.h"
#include "support/scratch_directory.h"
#include "support/starter_lab.h"

namespace ostrabel::test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using records::CurveRecord;
using records::SubtractedRecord;
using records::SystemParameters;
using records::SystemType;
using simulator::CurvePoint;

constexpr std::string_view kNight =
    "LOOP DISKS #3\nIRRAD(5,0,0,2)\nTL(5,160,10,450,0,0)\nTLBGD(5,450,0)\nEND LOOP";
constexpr std::string_view kShines = "LOOP DISKS #3\nOSL(8,80,60,2,8,10)\nOSL(8,80,60,2,8,10)\nEND LOOP";
constexpr int kNightCurves = 6;

/// Signal and background take turns, and no two signals are alike.
void GiveGlowCounts(CarouselPc& pc) {
  pc.reader().script().counts = [](const CurvePoint& at, int detector) {
    return (at.curve % 2 == 0 ? 1000 + 10 * at.point + 100 * at.curve : 100 + at.point) * (detector + 1);
  };
}

/// How many curves the reader has been told to start, by the command that starts each. All but the last are
/// finished.
int CurvesStarted(CarouselPc& pc, std::string_view start = "G1") {
  const std::string& received = pc.reader().received();
  int starts = 0;
  for (auto at = received.find(start); at != std::string::npos; at = received.find(start, at + 1)) ++starts;
  return starts;
}

/// The data directory as a kill would leave it: what has been written, whether on the disk or not yet.
using DiskState = std::map<std::string, Bytes>;

DiskState StateOf(const TestPc& pc) {
  DiskState state;
  const std::filesystem::path directory = pc.HostPath("DATA");
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    const std::string path = "DATA\\" + entry.path().filename().string();
    state[path] = pc.ReadBytes(path);
  }
  return state;
}

void Install(TestPc& pc, const DiskState& state) {
  for (const auto& [path, bytes] : state) pc.WriteFile(path, bytes);
}

/// The main data files, one for each counter.
std::vector<std::string> MainFiles(const DiskState& state) {
  std::vector<std::string> paths;
  for (const auto& [path, bytes] : state) {
    if (!records::CompanionFileName(path, true).empty()) paths.push_back(path);
  }
  return paths;
}

files::DataKind KindOf(const std::string& path) {
  return path.substr(path.rfind('.')).starts_with(".S") ? files::DataKind::kAliquots
                                                        : files::DataKind::kCurves;
}

/// One data file of a state, opened for analysis on a disk of its own.
class OpenedFile {
 public:
  OpenedFile(const DiskState& state, const std::string& path) : path_(path) {
    Install(disk_, state);
    if (state.contains(path)) fault_ = set_.OpenForAnalysis(path, {.kind = KindOf(path)});
  }
  ~OpenedFile() { static_cast<void>(set_.Close()); }

  [[nodiscard]] const std::optional<files::FileFault>& fault() const { return fault_; }
  [[nodiscard]] const files::DataFileSet& set() const { return set_; }
  [[nodiscard]] bool CanBeAddedTo() {
    static_cast<void>(set_.Close());
    const bool added = !set_.OpenForAdding(path_, {.kind = KindOf(path_)});
    static_cast<void>(set_.Close());
    return added;
  }

 private:
  std::string path_;
  TestPc disk_;
  files::DataFileSet set_{disk_.machine().files()};
  std::optional<files::FileFault> fault_;
};

/// Each run of `set` must be that of `whole`, with its subtraction unless that was the last still to be
/// written.
template <typename Record, typename Net>
void CheckRuns(const files::DataFileSet& set, const files::DataFileSet& whole,
               platform::IoResult<Record> (files::DataFileSet::*read)(int, int) const,
               platform::IoResult<Net> (files::DataFileSet::*read_net)(int, int) const) {
  int unsubtracted = 0;
  for (int run = 0; run < set.runs().size(); ++run) {
    const auto record = (set.*read)(run, 0);
    const auto net = (set.*read_net)(run, 0);
    if (!record || !net || !whole.runs().Holds(run)) {
      ADD_FAILURE() << "run " << run << " cannot be read or is too many";
      return;
    }
    const auto values = [](const Record& r) {
      if constexpr (requires { r.points; }) {
        return r.points;
      } else {
        return r.values;
      }
    };
    EXPECT_EQ(values(*record), values(*(whole.*read)(run, 0))) << "run " << run;
    if (record->measurement && *net != *(whole.*read_net)(run, 0)) {
      EXPECT_EQ(*net, Net{}) << "run " << run;
      ++unsubtracted;
    }
  }
  EXPECT_LE(unsubtracted, 1);
}

void CheckRuns(const files::DataFileSet& set, const files::DataFileSet& whole) {
  if (set.kind() == files::DataKind::kCurves) {
    CheckRuns(set, whole, &files::DataFileSet::ReadCurve, &files::DataFileSet::ReadSubtracted);
  } else {
    CheckRuns(set, whole, &files::DataFileSet::ReadAliquot, &files::DataFileSet::ReadAliquotSub);
  }
}

/// Opens a file of `state` as an analysis and as a new measurement would. Returns how many runs it holds,
/// each of which must be that of `whole`, with its subtraction unless that was the last still to be written.
int CheckOpens(const DiskState& state, const std::string& path, const files::DataFileSet& whole) {
  SCOPED_TRACE(path);
  if (!state.contains(path)) return 0;
  OpenedFile file(state, path);
  if (const auto& fault = file.fault()) {
    ADD_FAILURE() << "no opening, step " << static_cast<int>(fault->step) << ", code " << Number(fault->code);
    return 0;
  }
  const files::DataFileSet& set = file.set();
  CheckRuns(set, whole);
  const int runs = set.runs().size();
  EXPECT_TRUE(file.CanBeAddedTo());
  return runs;
}

// The nights that are killed, or run on a disk that fails every n-th write from the w-th on, for every w that
// the night comes to.

struct Night {
  std::string name;
  std::string script;
  int curves;
  /// The command that starts each curve.
  std::string_view start;
  /// A new start goes on with the program where its file ends, rather than running it again.
  bool resumes;
  SystemType type;
  CarouselPc::Change change;
  /// Every how many writes fail, and every how many first failures are tried.
  std::vector<int> periods;
  int stride;
};

std::vector<Night> Nights() {
  const auto four = [](SystemParameters& p) { p.quadruple_detector_option = true; };
  return {{"OneDetector", Script(kNight), kNightCurves, "G1", false, SystemType::kQX50, {}, {1, 3}, 1},
          {"FourDetectors", Script(kNight), kNightCurves, "G1", false, SystemType::kQX55, four, {1}, 5},
          {"Regenerative",
           Script(kShines, "SINGLE_ALIQUOT"),
           kNightCurves,
           "U3276 1 1",
           true,
           SystemType::kQX50,
           {},
           {1, 2},
           1},
          {"SingleAliquot",
           StarterText("PROGRAMS/SAA.TXT"),
           42,
           "U819 2 1",
           true,
           SystemType::kQX50,
           {},
           {1},
           6}};
}

std::string NameOf(const testing::TestParamInfo<Night>& night) { return night.param.name; }
void PrintTo(const Night& night, std::ostream* out) { *out << night.name; }

constexpr std::string_view kErrorTexts[] = {"WRITE ERROR", "I/O error", "Can't save", "UNABLE TO"};
constexpr std::string_view kSuccessTexts[] = {"END OF BATCH PROGRAM!", "FINISHED"};
/// What the operator answers: the menu, the panel, and each message that waits for a key.
constexpr std::string_view kPrompts[] = {"TAKE DATA  ",       kMainMenu,           kReaderPanel,
                                         "press any key",     "Hit any key",       "<Esc> exits",
                                         "Click to continue", "Hit key or button", "Enter new name"};

/// Starts the compiled night, and answers each prompt until a menu is back. `look` sees every pause.
void RunNight(CarouselPc& pc, const std::function<void()>& look) {
  pc.Press("G").Answer("START FROM BEGINNING", "Y").Answer("AUTO OPEN:", "Y");
  for (int answers = 0; answers < 100; ++answers) {
    pc.Until([&] {
      look();
      return std::ranges::any_of(kPrompts, [&](std::string_view prompt) { return pc.Shows(prompt); });
    });
    if (pc.Shows("TAKE DATA  ") || pc.Shows(kMainMenu)) return;
    pc.Press(pc.Shows(kReaderPanel) ? "G" : pc.Shows("<Esc> exits") ? "Esc" : "Space");
  }
  ADD_FAILURE() << "the night does not end";
}

using NightTest = testing::TestWithParam<Night>;

using KilledRun = NightTest;
INSTANTIATE_TEST_SUITE_P(, KilledRun, testing::ValuesIn(Nights()), NameOf);

TEST_P(KilledRun, AtAnyWriteOrWaitLeavesFilesThatOpenWithEveryFinishedCurve) {
  CarouselPc pc(GetParam().type, GetParam().change);
  GiveGlowCounts(pc);
  // Each state in which the files may be left, with the most curves that had been started by then.
  std::map<DiskState, int> states;
  int moments = 0;
  const auto kill = [&] {
    ++moments;
    int& started = states[StateOf(pc)];
    started = std::max(started, CurvesStarted(pc, GetParam().start));
  };
  pc.Compile(GetParam().script);
  pc.machine().files().SetWriteFault([&] {
    kill();
    return platform::IoCode::kOk;
  });
  RunNight(pc, kill);
  pc.machine().files().SetWriteFault({});
  const DiskState night = StateOf(pc);
  EXPECT_GT(moments, 1000);
  EXPECT_GT(states.size(), 20);

  const std::string path = MainFiles(night).at(0);
  const OpenedFile whole(night, path);
  ASSERT_EQ(whole.set().runs().size(), GetParam().curves);
  for (const auto& [state, started] : states) {
    SCOPED_TRACE(testing::Message() << started << " curves started");
    EXPECT_GE(CheckOpens(state, path, whole.set()), started - 1) << "a finished curve is lost";
  }

  // A new start adds to what the kill left.
  std::mt19937 pick(7);
  std::vector<std::pair<DiskState, int>> some;
  std::ranges::sample(states, std::back_inserter(some), 3, pick);
  for (const auto& [state, started] : some) {
    CarouselPc again(GetParam().type, GetParam().change);
    GiveGlowCounts(again);
    Install(again, state);
    const int before = CheckOpens(state, path, whole.set());
    RunNight(again.Compile(GetParam().script), [] {});
    const DiskState next = StateOf(again);
    const OpenedFile after(next, path);
    ASSERT_FALSE(after.fault());
    EXPECT_EQ(after.set().runs().size(), GetParam().resumes ? GetParam().curves : before + GetParam().curves);
    CheckRuns(OpenedFile(state, path).set(), after.set());
  }
}

using FullDisk = NightTest;
INSTANTIATE_TEST_SUITE_P(, FullDisk, testing::ValuesIn(Nights()), NameOf);

/// Fails every `period`-th write from the `first_failure`-th on, if that is above 0. Returns the data files
/// that the night leaves, and how many writes it made. The program runs without its traffic log, whose lines
/// are no data.
std::pair<DiskState, int> FailWrites(const Night& night, int first_failure, int period, int& finished) {
  CarouselPc pc(night.type, night.change);
  GiveGlowCounts(pc);
  pc.Exit();
  pc.Launch();
  pc.Compile(night.script);
  int writes = 0;
  std::optional<int> started_before_failure;
  pc.machine().files().SetWriteFault([&] {
    ++writes;
    if (first_failure == 0 || writes < first_failure || (writes - first_failure) % period != 0) {
      return platform::IoCode::kOk;
    }
    if (!started_before_failure) started_before_failure = CurvesStarted(pc, night.start);
    return platform::IoCode::kDiskWriteError;
  });
  bool told = false;
  RunNight(pc, [&] {
    if (!started_before_failure) return;
    for (std::string_view text : kErrorTexts) told = told || pc.Shows(text);
    for (std::string_view text : kSuccessTexts) {
      EXPECT_FALSE(pc.Shows(text)) << "a failure shown as success:\n" << pc.Picture();
    }
  });
  pc.machine().files().SetWriteFault({});
  finished = 0;
  if (started_before_failure) {
    EXPECT_TRUE(told) << "nothing said that the disk is full";
    EXPECT_EQ(CurvesStarted(pc, night.start), *started_before_failure)
        << "the run went on after a failed write";
    finished = *started_before_failure - 1;
  }
  return {StateOf(pc), writes};
}

TEST_P(FullDisk, StopsTheRunWithAMessageAndLosesNoFinishedCurve) {
  int finished = 0;
  const auto [night, writes] = FailWrites(GetParam(), 0, 1, finished);
  ASSERT_GT(writes, 20);
  const std::vector<std::string> paths = MainFiles(night);
  std::vector<std::unique_ptr<OpenedFile>> wholes;
  for (const std::string& path : paths) {
    wholes.push_back(std::make_unique<OpenedFile>(night, path));
    ASSERT_EQ(wholes.back()->set().runs().size(), GetParam().curves) << path;
  }
  for (const int period : GetParam().periods) {
    for (int first = 1; first <= writes; first += GetParam().stride) {
      SCOPED_TRACE(testing::Message() << "failing every " << period << " writes from " << first);
      const DiskState left = FailWrites(GetParam(), first, period, finished).first;
      for (std::size_t counter = 0; counter < paths.size(); ++counter) {
        const int runs = CheckOpens(left, paths[counter], wholes[counter]->set());
        if (counter == 0) {
          EXPECT_GE(runs, finished) << "a finished curve is lost";
        }
      }
    }
  }
}

TEST(FullDiskHook, ANightThatAFailedWriteStoppedIsNotHandedOnAsFinished) {
  for (const bool full : {false, true}) {
    CarouselPc pc;
    pc.Exit();
    pc.WriteFile("FINISH.BAT", "echo finished >> HOOK.TXT\n");
    pc.Launch({"FINISH"});
    pc.Compile(Script(kNight));
    int writes = 0;
    // The disk fills up after the place holders, at the first curve.
    pc.machine().files().SetWriteFault(
        [&] { return full && ++writes > 2 * 8 ? platform::IoCode::kDiskWriteError : platform::IoCode::kOk; });
    RunNight(pc, [] {});
    pc.machine().files().SetWriteFault({});
    EXPECT_EQ(pc.Exists("HOOK.TXT"), !full);
  }
}

// The scanner's night: a hundred grains on each of two disks, which share the disk's run number.

void Scanner(SystemParameters& p) { p.has_scanner = true; }
const std::string kGrainNight =
    Script("USE_SCANNER\nLOOP DISKS #2\nOSL(8,80,60,1,1,1)\nEND LOOP", "SINGLE_ALIQUOT");

/// The grains of a state, in whichever file they are: renamed at the end of the night, or not yet.
std::vector<CurveRecord> StoredGrains(const DiskState& state) {
  TestPc disk;
  Install(disk, state);
  for (const std::string_view path : {"DATA\\T.das", "DATA\\T.DAT"}) {
    if (!disk.Exists(path)) continue;
    std::vector<CurveRecord> grains = StoredCurves(disk, path);
    std::erase_if(grains, [](const CurveRecord& record) { return record.run_number < 0; });
    return grains;
  }
  return {};
}

TEST(KilledGrainRun, LeavesEveryGrainToTheNextStart) {
  const auto scanner = Scanner;
  const std::string& script = kGrainNight;
  CarouselPc pc(SystemType::kQX80, scanner);
  pc.reader().script().counts = [](const CurvePoint& at, int) { return 1000 + at.curve; };
  std::optional<DiskState> killed;
  int writes = 0;
  pc.Compile(script);
  pc.machine().files().SetWriteFault([&] {
    // In the middle of the first disk's grains.
    if (++writes == 150) killed = StateOf(pc);
    return platform::IoCode::kOk;
  });
  RunNight(pc, [] {});
  ASSERT_TRUE(killed);
  ASSERT_THAT(StoredCurves(pc, "DATA\\T.das"), testing::SizeIs(200));

  CarouselPc again(SystemType::kQX80, scanner);
  again.reader().script().counts = [](const CurvePoint& at, int) { return 5000 + at.curve; };
  Install(again, *killed);
  const std::vector<CurveRecord> before = StoredCurves(again, kScriptData);
  RunNight(again.Compile(script), [] {});
  const auto kept =
      std::ranges::find_if(before, [](const CurveRecord& record) { return record.run_number < 0; });
  ASSERT_GT(kept - before.begin(), 1) << "the kill came before the grains";
  const std::vector<CurveRecord> after = StoredCurves(again, "DATA\\T.das");
  const auto count = kept - before.begin();
  ASSERT_GT(std::ssize(after), count);
  for (int grain = 0; grain < count; ++grain) {
    EXPECT_EQ(after[grain].points, before[grain].points) << "grain " << grain << " is lost";
  }
  // A regenerative program goes on with the disk after the one that was cut short.
  EXPECT_EQ(after[count].run_number, before[count - 1].run_number + 1);
  EXPECT_EQ(after.back().run_number, 1);
}

TEST(FullDiskGrainRun, KeepsEveryGrainThatWasWrittenAndSaysSo) {
  const Night grains{"Grains", kGrainNight, 2, "U3276 1 1", true, SystemType::kQX80, Scanner, {1}, 1};
  int finished = 0;
  const auto [night, writes] = FailWrites(grains, 0, 1, finished);
  const std::vector<CurveRecord> whole = StoredGrains(night);
  ASSERT_THAT(whole, testing::SizeIs(200));
  for (int first = 1; first <= writes; first += 29) {
    SCOPED_TRACE(testing::Message() << "failing every write from " << first);
    const std::vector<CurveRecord> left = StoredGrains(FailWrites(grains, first, 1, finished).first);
    EXPECT_GE(std::ssize(left), finished);
    for (std::size_t grain = 0; grain < left.size(); ++grain) {
      ASSERT_EQ(left[grain].points, whole.at(grain).points) << "grain " << grain;
    }
  }
}

// The built program, killed at a random moment of the starter lab's additive-dose night on the simulated
// reader. Each repetition of the test has moments of its own: --gtest_repeat=50 tries a hundred.

constexpr int kKillsPerRepetition = 2;
constexpr int kAdditiveCurves = 40;

/// Lines of the traffic log that are this command.
int CountSent(const std::filesystem::path& log, std::string_view command) {
  std::istringstream lines(ReadHostFile(log));
  int count = 0;
  for (std::string line; std::getline(lines, line);) count += line == std::string(command) + "\r";
  return count;
}

TEST(KilledProgram, LeavesEveryFinishedCurveInAFileThatOpens) {
  static int repetition = 0;
  std::mt19937 moments(1000 + repetition++);
  for (int kill = 0; kill < kKillsPerRepetition; ++kill) {
    TestPc disk;
    InstallStarterLab(disk);
    const std::filesystem::path lab = disk.HostPath("TLINFO.DTA").parent_path();
    const std::filesystem::path binary = BuildDirectory() / "bin" / "ostrabel";
    ProgramOnTerminal program({{"OSTRABEL_READER", "sim"},
                               {"OSTRABEL_SIM_SPEED", "100000"},
                               {"OSTRABEL_SCREEN", "terminal"},
                               {"OSTRABEL_PRINTER", "none"},
                               {"OSTRABEL_DRIVE_C", lab}},
                              [&] {
                                std::filesystem::current_path(lab);
                                return execl(binary.c_str(), binary.c_str(), "DEBUGCOM", nullptr);
                              });
    const auto answer = [&](std::string_view text, std::string_view keys) {
      ASSERT_TRUE(program.Await(text)) << text;
      for (const char key : keys) program.Type(key);
    };
    for (const auto& [text, keys] : {std::pair<std::string_view, std::string_view>{"CLICK to continue", " "},
                                     {"any other key continues", " "},
                                     {kMainMenu, "R"},
                                     {"Click here for MORE", "FTLADD.TXT\rC"},
                                     {"PARAMETER", "E"},
                                     {"SET IRRAD DATE!", "C"},
                                     {"TAKE DATA", "C"},
                                     {"multiple alqt", "G"},
                                     {"START FROM BEGINNING", "Y"},
                                     {"AUTO OPEN", "Y"},
                                     {kReaderPanel, "G"},
                                     {"press any key", " "}}) {
      answer(text, keys);
    }
    // The night takes about a quarter of a second.
    const std::chrono::microseconds moment(std::uniform_int_distribution(0, 250'000)(moments));
    std::this_thread::sleep_for(moment);
    program.Send(SIGKILL);
    ASSERT_EQ(program.End(), -SIGKILL);

    const int started = CountSent(lab / "morvanel.txt", "G1 ");
    SCOPED_TRACE(testing::Message() << "killed after " << moment.count() << " us, " << started
                                    << " curves started");
    files::DataFileSet set(disk.machine().files());
    const std::string path = "DATA\\TLADD.DAT";
    if (!disk.Exists(path)) {
      EXPECT_LE(started, 0);
      continue;
    }
    const auto fault = set.OpenForAnalysis(path, {});
    ASSERT_FALSE(fault) << "step " << static_cast<int>(fault->step) << ", code " << Number(fault->code);
    const int runs = set.runs().size();
    EXPECT_GE(runs, started - 1) << "a finished curve is lost";
    EXPECT_LE(runs, std::min(started, kAdditiveCurves));
    for (int run = 0; run < runs; ++run) {
      const auto record = set.ReadCurve(run);
      ASSERT_TRUE(record) << run;
      // Each disk is glowed, then glowed again for its background.
      EXPECT_EQ(std::tuple(record->run_number, record->disk, record->measurement, record->last_point),
                std::tuple(run, run / 2 + 1, run % 2 == 0, 90));
      EXPECT_GT(*std::max_element(record->points.begin(), record->points.begin() + 91), 0) << run;
      if (run % 2 == 0 && run + 1 < started - 1) {
        const auto net = set.ReadSubtracted(run);
        ASSERT_TRUE(net);
        EXPECT_NE(*net, SubtractedRecord{}) << "the subtraction of run " << run << " is lost";
      }
    }
    static_cast<void>(set.Close());
    EXPECT_FALSE(set.OpenForAdding(path, {})) << "the next night cannot add to the file";
    static_cast<void>(set.Close());
  }
}

}  // namespace
}  // namespace ostrabel::test
