// The built program on a real serial device, with the simulated reader at the far end of the cable.

#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <iterator>
#include <thread>
#include <tuple>

#include "platform/host/host_clock.h"
#include "simulator/simulator.h"
#include "support/data_files.h"
#include "support/locations.h"
#include "support/program_on_terminal.h"
#include "support/pseudo_terminal.h"
#include "support/scratch_directory.h"
#include "support/starter_lab.h"

namespace ostrabel::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// One step of the cable: waiting commands go to the reader, then its output goes back. The write
// follows even when no command came, as the reader may speak unasked. Nothing here locks the
// reader, so only one thread may relay at a time.
void Relay(const PseudoTerminal& cable, simulator::SimulatedReader& reader) {
  if (const std::string commands = cable.Read(2ms); !commands.empty()) reader.Send(commands);
  cable.Write(reader.Receive());
}

// A text that fails to appear is named in the failure, but the test goes on, as EXPECT does not
// stop it.
void Answer(ProgramOnTerminal& program, std::string_view text, std::string_view keys) {
  EXPECT_TRUE(program.Answer(text, keys)) << text;
}

/// The built program in the lab, with the reader on COM3.
ProgramOnTerminal StartProgram(const PseudoTerminal& cable, const fs::path& lab) {
  const fs::path binary = BuildDirectory() / "bin" / "ostrabel";
  // The two variables lead COM3 to the pseudo terminal and drive C to the lab. execl replaces the
  // process and returns only on failure. Its first two arguments are the file to run and the
  // program's own name, and the list must end with a null pointer.
  return ProgramOnTerminal({{"OSTRABEL_COM3", cable.device()}, {"OSTRABEL_DRIVE_C", lab}}, [&] {
    fs::current_path(lab);
    return execl(binary.c_str(), binary.c_str(), "DEBUGCOM", "/C3", nullptr);
  });
}

/// The parameter is the signal that ends the program: a request to stop, or a crash.
using SerialCable = testing::TestWithParam<int>;
INSTANTIATE_TEST_SUITE_P(, SerialCable, testing::Values(SIGTERM, SIGABRT));

// Types a heating by hand, waits until its last point is in the log, sends the signal, and then
// checks what the reader was told. The parking must be the same for both signals, but the end
// differs: SIGTERM gives the break exit code, while SIGABRT still ends the process as a signal,
// reported as a negative number.
TEST_P(SerialCable, CarriesAHeatingWhichASignalEndsWithTheReaderParked) {
  TestPc disk;
  InstallStarterLab(disk);
  const fs::path lab = disk.HostPath("TLINFO.DTA").parent_path();
  const PseudoTerminal cable;
  ProgramOnTerminal program = StartProgram(cable, lab);

  const platform::HostClock clock(100);
  simulator::Simulator bench(clock, {}, [] { return simulator::Profile{}; });
  // The last point, before a hold that outlasts the test, can be told by its counts.
  bench.reader().script().counts = [](const simulator::CurvePoint& at, int) {
    return at.point == 40 ? 654321 : 7;
  };
  // Declared after the cable and the bench that it uses, so it is stopped and joined before they
  // are destroyed.
  std::jthread far_end([&](const std::stop_token& stop) {
    while (!stop.stop_requested()) Relay(cable, bench.reader());
  });

  const auto answer = [&](std::string_view text, std::string_view keys) {
    EXPECT_TRUE(program.Await(text)) << text;
    for (const char key : keys) program.Type(key);
  };
  answer("Press Ctrl-V", " ");
  answer("Exit program", "^");
  answer("photons", "a7\r@0 o1 p1 r20 e200 60000 g1\r");
  // Real time bounds the wait, so a program that never logs the point fails the test instead of
  // hanging it.
  const auto deadline = platform::RealClock::now() + 1min;
  const auto logged = [&] {
    // 654321 is 09FBF1 in hexadecimal and point 40 is 28, so this matches the last point; the
    // other points carry 7 counts.
    return ReadHostFile(lab / "morvanel.txt").find("\n09FBF1280704") != std::string::npos;
  };
  while (!logged() && platform::RealClock::now() < deadline) std::this_thread::sleep_for(10ms);
  EXPECT_TRUE(logged());
  program.Send(GetParam());
  EXPECT_EQ(program.End(), GetParam() == SIGTERM ? platform::kBreakExitCode : -GetParam());

  // Assigning an empty thread asks the old one to stop and joins it, so this thread has the reader
  // to itself from here on. One more step then fetches any parking commands still waiting in the
  // cable.
  far_end = {};
  Relay(cable, bench.reader());
  EXPECT_EQ(bench.reader().received(), "A7 @0 O1 P1 R20 E200 60000 G1 O0 P0 C0 M J0 ");
  const simulator::Report parked = bench.reader().Settle();
  EXPECT_TRUE(parked.position == 0 && !parked.flags[simulator::kOvenFlag] &&
              !parked.flags[simulator::kPurgeFlag]);
}

TEST(ProgramOnSerialCable, AKilledOneLeavesEveryFinishedCurveInAFileThatOpens) {
  TestPc disk;
  InstallStarterLab(disk);
  disk.WriteFile(
      "PROGRAMS\\K.TXT",
      "METHOD \"k\"\nOPEN \"K\"\nMETHOD\nLOOP DISKS #6\nTL(5,0,0,100,0,0)\nEND LOOP\nEND METHOD\n");
  constexpr std::string_view kData = "DATA\\K.DAT";
  const fs::path lab = disk.HostPath("TLINFO.DTA").parent_path();
  const PseudoTerminal cable;
  const platform::HostClock clock(100);
  simulator::Simulator bench(clock, {}, [] { return simulator::Profile{}; });
  std::jthread far_end([&](const std::stop_token& stop) {
    while (!stop.stop_requested()) Relay(cable, bench.reader());
  });
  // Called while the program is still writing. The file may not exist yet, and records reserved in
  // advance have negative run numbers; neither counts as a measured run.
  const auto measured_runs = [&] {
    std::vector<records::CurveRecord> runs;
    if (disk.Exists(kData))
      std::ranges::copy_if(StoredCurves(disk, kData), std::back_inserter(runs),
                           [](const auto& record) { return record.run_number >= 0; });
    return runs;
  };

  {
    // The block destroys this object before a second program starts on the same cable.
    ProgramOnTerminal program = StartProgram(cable, lab);
    Answer(program, "Press Ctrl-V", " ");
    Answer(program, "Exit program", "R");
    Answer(program, "*.TXT", "FK.TXT\rC");
    Answer(program, "CHANGE PARAMETERS", "E");
    Answer(program, "SET IRRAD DATE!", "C");
    Answer(program, "ompile script", "C");
    Answer(program, "Detected method", "G");
    Answer(program, "START FROM BEGINNING OF PROGRAM?", "Y");
    Answer(program, "AUTO OPEN:", "Y");
    Answer(program, "QX50 CMDS", "G");
    Answer(program, "and press any key", " ");
    EXPECT_TRUE(program.AwaitWhileDrawing([&] { return measured_runs().size() >= 2; }));
    // SIGKILL cannot be caught, so the program gets no chance to write or close anything. What is
    // read afterwards had already been handed to the file.
    program.Send(SIGKILL);
    EXPECT_EQ(program.End(), -SIGKILL);
  }

  // Each curve reached the disk before the next one began, and the one in the making left no trace.
  const std::vector<records::CurveRecord> runs = measured_runs();
  // More than two runs are allowed, as another curve may be finished between the check and the
  // kill.
  ASSERT_GE(runs.size(), 2);
  for (int run = 0; run < std::ssize(runs); ++run) {
    // Runs count from 0 and disks from 1, so run 1 must be disk 2. The common last point, 20,
    // shows that no curve was cut short.
    EXPECT_EQ(std::tuple(runs[run].run_number, runs[run].disk, runs[run].last_point),
              std::tuple(run, run + 1, 20));
  }
  // A fresh start must be able to open the file that the kill left behind and reach its synopsis.
  ProgramOnTerminal program = StartProgram(cable, lab);
  Answer(program, "Press Ctrl-V", " ");
  Answer(program, "Exit program", "C");
  Answer(program, "ultiple aliquot", "M");
  Answer(program, "*.DAT", "FK.DAT\rC");
  Answer(program, "synopsis", "C");
  EXPECT_TRUE(program.Await("SYNOPSIS"));
  program.Send(SIGTERM);
  EXPECT_EQ(program.End(), platform::kBreakExitCode);
}

}  // namespace
}  // namespace ostrabel::test
