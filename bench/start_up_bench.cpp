// The built program on a terminal of 80 x 25 cells, started by the operator in a copy of the starter lab with
// the simulated reader: the CPU time from the start to the main menu, the share of a core that the menu takes
// while it waits, and the memory of the process. Then the same program on a real serial device, waiting on a
// reader that heats.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "platform/host/host_clock.h"
#include "platform/program_stop.h"
#include "simulator/simulator.h"
#include "support/locations.h"
#include "support/program_on_terminal.h"
#include "support/pseudo_terminal.h"
#include "support/starter_lab.h"

namespace ostrabel {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

/// User and system time of a running process, to the tick of the kernel's clock.
double CpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The fields after the name in parentheses, which may hold blanks; utime and stime are fields 14 and 15.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  for (int skipped = 3; skipped < 14; ++skipped) fields >> field;
  double user = 0;
  double system = 0;
  fields >> user >> system;
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The resident memory of a running process, in megabytes.
double ResidentMegabytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

/// Ostrabel on a terminal, in a laboratory of its own that lasts as long as the program.
class ProgramInLab {
 public:
  ProgramInLab()
      : lab_(InstalledLab()),
        program_({{"OSTRABEL_SCREEN", "terminal"},
                  {"OSTRABEL_READER", "sim"},
                  {"OSTRABEL_SIM_SPEED", "200"},
                  {"OSTRABEL_DRIVE_C", lab_.string()}},
                 [this] {
                   const fs::path binary = test::BuildDirectory() / "bin" / "ostrabel";
                   fs::current_path(lab_);
                   return execl(binary.c_str(), binary.c_str(), nullptr);
                 }) {}

  /// False when the program did not get there.
  bool GoToMainMenu() {
    if (!program_.Await("Press Ctrl-V")) return false;
    program_.Type(' ');
    return program_.Await("Exit program");
  }

  /// The exit code.
  int Exit() {
    program_.Type('e');
    return program_.End();
  }

  [[nodiscard]] const test::ProgramOnTerminal& program() const { return program_; }

 private:
  fs::path InstalledLab() {
    test::InstallStarterLab(disk_);
    return disk_.HostPath("TLINFO.DTA").parent_path();
  }

  test::TestPc disk_;
  fs::path lab_;
  test::ProgramOnTerminal program_;
};

/// The time shown is the program's CPU time, from its start through the welcome screen to the main menu, and
/// on to its exit.
void StartToMainMenu(benchmark::State& state) {
  double peak_megabytes = 0;
  for ([[maybe_unused]] auto iteration : state) {
    ProgramInLab lab;
    if (!lab.GoToMainMenu()) return state.SkipWithError("no main menu");
    if (lab.Exit() != 0) return state.SkipWithError("the exit was not clean");
    const rusage& usage = lab.program().usage();
    state.SetIterationTime(Seconds(usage.ru_utime) + Seconds(usage.ru_stime));
    peak_megabytes = std::max(peak_megabytes, static_cast<double>(usage.ru_maxrss) / 1024);
  }
  state.counters["peak_MB"] = peak_megabytes;
}

BENCHMARK(StartToMainMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

/// The main menu left alone for ten seconds, as it is between the runs of a day.
void IdleMainMenu(benchmark::State& state) {
  const auto idle = 10s;
  double core_percent = 0;
  double megabytes = 0;
  for ([[maybe_unused]] auto iteration : state) {
    ProgramInLab lab;
    if (!lab.GoToMainMenu()) return state.SkipWithError("no main menu");
    // Until the menu is drawn in full.
    std::this_thread::sleep_for(1s);
    const pid_t pid = lab.program().pid();
    const double before = CpuSeconds(pid);
    std::this_thread::sleep_for(idle);
    core_percent = std::max(core_percent,
                            100 * (CpuSeconds(pid) - before) / std::chrono::duration<double>(idle).count());
    megabytes = std::max(megabytes, ResidentMegabytes(pid));
    if (lab.Exit() != 0) return state.SkipWithError("the exit was not clean");
  }
  state.counters["core_percent"] = core_percent;
  state.counters["resident_MB"] = megabytes;
}

BENCHMARK(IdleMainMenu)->Unit(benchmark::kSecond)->Iterations(3);

/// The reader console on COM3, a pseudo-terminal with the simulated reader at its far end in real time, for
/// ten seconds of a heating to 200 C and its hold, while the reader reports its state.
void ConsoleOnRealPort(benchmark::State& state) {
  const auto heating = 10s;
  double core_percent = 0;
  for ([[maybe_unused]] auto iteration : state) {
    test::TestPc disk;
    test::InstallStarterLab(disk);
    const fs::path lab = disk.HostPath("TLINFO.DTA").parent_path();
    const fs::path binary = test::BuildDirectory() / "bin" / "ostrabel";
    const test::PseudoTerminal cable;
    test::ProgramOnTerminal program({{"OSTRABEL_COM3", cable.device()}, {"OSTRABEL_DRIVE_C", lab}}, [&] {
      fs::current_path(lab);
      return execl(binary.c_str(), binary.c_str(), "/C3", nullptr);
    });
    const platform::HostClock clock(1);
    simulator::Simulator bench(clock, {}, [] { return simulator::Profile{}; });
    std::jthread far_end([&](const std::stop_token& stop) {
      while (!stop.stop_requested()) {
        if (const std::string commands = cable.Read(2ms); !commands.empty()) bench.reader().Send(commands);
        cable.Write(bench.reader().Receive());
      }
    });
    const auto answer = [&](std::string_view text, std::string_view keys) {
      if (!program.Await(text)) return false;
      for (const char key : keys) program.Type(key);
      return true;
    };
    if (!answer("Press Ctrl-V", " ") || !answer("Exit program", "^") ||
        !answer("photons", "a7\r@0 o1 p1 r20 e200 60000 g1\r")) {
      return state.SkipWithError("no reader console");
    }
    std::this_thread::sleep_for(1s);
    const double before = CpuSeconds(program.pid());
    std::this_thread::sleep_for(heating);
    core_percent = std::max(core_percent, 100 * (CpuSeconds(program.pid()) - before) /
                                              std::chrono::duration<double>(heating).count());
    program.Send(SIGTERM);
    const int exit_code = program.End();
    far_end = {};
    if (!bench.reader().received().starts_with("A7 @0 O1 P1 R20 E200 60000 G1 ")) {
      return state.SkipWithError("the reader was not told to heat");
    }
    if (exit_code != platform::kBreakExitCode) return state.SkipWithError("the stop was not clean");
  }
  state.counters["core_percent"] = core_percent;
}

BENCHMARK(ConsoleOnRealPort)->Unit(benchmark::kSecond)->Iterations(2);

}  // namespace
}  // namespace ostrabel
