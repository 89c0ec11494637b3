// The built program on a real serial device, with the simulated reader at the far end of the cable.

#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/host/host_clock.h"
#include "simulator/simulator.h"
#include "support/locations.h"
#include "support/program_on_terminal.h"
#include "support/pseudo_terminal.h"
#include "support/scratch_directory.h"
#include "support/starter_lab.h"

namespace ostrabel::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

void Relay(const PseudoTerminal& cable, simulator::SimulatedReader& reader) {
  if (const std::string commands = cable.Read(2ms); !commands.empty()) reader.Send(commands);
  cable.Write(reader.Receive());
}

/// The parameter is the signal that ends the program: a request to stop, or a crash.
using SerialCable = testing::TestWithParam<int>;
INSTANTIATE_TEST_SUITE_P(, SerialCable, testing::Values(SIGTERM, SIGABRT));

TEST_P(SerialCable, CarriesAHeatingWhichASignalEndsWithTheReaderParked) {
  TestPc disk;
  InstallStarterLab(disk);
  const fs::path lab = disk.HostPath("TLINFO.DTA").parent_path();
  const fs::path binary = BuildDirectory() / "bin" / "ostrabel";
  const PseudoTerminal cable;
  ProgramOnTerminal program({{"OSTRABEL_COM3", cable.device()}, {"OSTRABEL_DRIVE_C", lab}}, [&] {
    fs::current_path(lab);
    return execl(binary.c_str(), binary.c_str(), "DEBUGCOM", "/C3", nullptr);
  });

  const platform::HostClock clock(100);
  simulator::Simulator bench(clock, {}, [] { return simulator::Profile{}; });
  // The last point, before a hold that outlasts the test, can be told by its counts.
  bench.reader().script().counts = [](const simulator::CurvePoint& at, int) {
    return at.point == 40 ? 654321 : 7;
  };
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
  const auto deadline = platform::RealClock::now() + 1min;
  const auto logged = [&] {
    return ReadHostFile(lab / "morvanel.txt").find("\n09FBF1280704") != std::string::npos;
  };
  while (!logged() && platform::RealClock::now() < deadline) std::this_thread::sleep_for(10ms);
  EXPECT_TRUE(logged());
  program.Send(GetParam());
  EXPECT_EQ(program.End(), GetParam() == SIGTERM ? platform::kBreakExitCode : -GetParam());

  far_end = {};
  Relay(cable, bench.reader());
  EXPECT_EQ(bench.reader().received(), "A7 @0 O1 P1 R20 E200 60000 G1 O0 P0 C0 M J0 ");
  const simulator::Report parked = bench.reader().Settle();
  EXPECT_TRUE(parked.position == 0 && !parked.flags[simulator::kOvenFlag] &&
              !parked.flags[simulator::kPurgeFlag]);
}

}  // namespace
}  // namespace ostrabel::test
