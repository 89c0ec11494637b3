// The built `unpakor` against `unzip` on the same deflated archive of about 100 MB, both extracting to the
// disk: the time shown is unpakor's, and the counters give unzip's, the ratio of the two and unpakor's peak
// memory.

#include <benchmark/benchmark.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "support/locations.h"
#include "support/scratch_directory.h"
#include "support/zip_samples.h"

namespace ostrabel::platform {
namespace {

namespace fs = std::filesystem;

/// The exit code of a child that could not be traced, which neither program gives.
constexpr int kNotTraced = 125;

struct Finished {
  int exit_code = -1;
  double seconds = 0;
  double peak_megabytes = 0;
};

/// The high-water mark of a process's resident memory, in megabytes.
double PeakMegabytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

/// The data argument of a ptrace request, which is a number for these.
// NOLINTNEXTLINE(performance-no-int-to-ptr)
void* Data(long value) { return reinterpret_cast<void*>(value); }

/// Runs a program in a directory until it ends, its output thrown away. The child of a fork would carry this
/// process's memory in the peak that the kernel reports for it, so the program is traced and its own memory
/// read as it exits.
Finished RunIn(const fs::path& directory, std::vector<std::string> arguments) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(kNotTraced);
    if (chdir(directory.c_str()) == 0 && freopen("/dev/null", "w", stdout)) execvp(argv[0], argv.data());
    _exit(127);
  }
  Finished finished;
  int status = 0;
  // The first stop is at the start of the new program; the next, with this option, as it exits.
  waitpid(pid, &status, 0);
  if (WIFSTOPPED(status)) {
    ptrace(PTRACE_SETOPTIONS, pid, nullptr, Data(PTRACE_O_TRACEEXIT));
    ptrace(PTRACE_CONT, pid, nullptr, nullptr);
    while (waitpid(pid, &status, 0) == pid && WIFSTOPPED(status)) {
      const bool exiting = status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8));
      if (exiting) finished.peak_megabytes = PeakMegabytes(pid);
      // A signal that stopped the program is handed on to it.
      const int signal = exiting || WSTOPSIG(status) == SIGTRAP ? 0 : WSTOPSIG(status);
      ptrace(PTRACE_CONT, pid, nullptr, Data(signal));
    }
  }
  finished.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  finished.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return finished;
}

/// Glow curves as text, in ten entries: about as hard to pack as a laboratory's data.
std::string HundredMegabyteArchive() {
  std::mt19937 random(1);
  std::poisson_distribution<int> counts(5000);
  std::vector<PackedFile> entries;
  for (int entry = 0; entry < 10; ++entry) {
    std::string text;
    while (text.size() < 33 << 20) text += std::to_string(counts(random)) + '\n';
    entries.push_back(test::Packed("COUNTS" + std::to_string(entry) + ".ASC", text));
  }
  return BuildArchive(entries);
}

void UnpakorAgainstUnzip(benchmark::State& state) {
  const test::ScratchDirectory scratch;
  const fs::path& here = scratch.path();
  const std::string archive = HundredMegabyteArchive();
  test::WriteHostFile(here / "BIG.ZIP", archive);
  const std::string unpakor = test::BuildDirectory() / "bin" / "unpakor";

  double our_seconds = 0;
  double unzip_seconds = 0;
  double peak_megabytes = 0;
  for ([[maybe_unused]] auto iteration : state) {
    fs::remove_all(here / "A");
    fs::remove_all(here / "B");
    const Finished ours = RunIn(here, {unpakor, "BIG", "A"});
    const Finished theirs = RunIn(here, {"unzip", "-q", "-o", "BIG.ZIP", "-d", "B"});
    if (ours.exit_code == kNotTraced) return state.SkipWithError("this host lets no process be traced");
    if (ours.exit_code != 0) return state.SkipWithError("unpakor failed");
    if (theirs.exit_code != 0) return state.SkipWithError("unzip failed or is not installed");
    state.SetIterationTime(ours.seconds);
    our_seconds += ours.seconds;
    unzip_seconds += theirs.seconds;
    peak_megabytes = std::max(peak_megabytes, ours.peak_megabytes);
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["archive_MB"] = static_cast<double>(archive.size()) / (1 << 20);
  state.counters["unzip_s"] = unzip_seconds / iterations;
  state.counters["against_unzip"] = our_seconds / unzip_seconds;
  state.counters["peak_MB"] = peak_megabytes;
}
BENCHMARK(UnpakorAgainstUnzip)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace ostrabel::platform
