/*
 * Plugs simulated instruments into the PC in memory and reads back from the traffic log what was
 * sent to them. The hardware stays the same from one StartBenchAfresh to the next, whatever
 * programs run in between, and ReaderBench binds its drivers to it.
 */
#include "support/simulated_bench.h"

#include <sstream>
#include <stdexcept>

#include "support/starter_lab.h"

namespace ostrabel::test {
namespace {

/// The log also holds status lines, the scanner's replies and the report of the exit procedure.
bool IsCommand(const std::string& line) {
  // A line of ten or more characters without a blank counts as status, so "P1 " passes as a
  // command.
  const bool status_line = line.size() >= 10 && line.find(' ') == std::string::npos;
  return !status_line && !line.starts_with('!') && !line.starts_with("Program ") &&
         !line.starts_with("Run-time error") && !line.starts_with("  on ");
}

}  // namespace

SimulatedPc::SimulatedPc(const PcOptions& options, const platform::SimulatorSettings& samples)
    : TestPc(options), samples_(samples) {
  StartBenchAfresh();
}

void SimulatedPc::StartBenchAfresh() {
  if (running()) throw std::logic_error("The bench is started afresh while a program runs.");
  hardware_.reset();
  hardware_.emplace(machine(), platform::Settings{.simulator = samples_});
}

std::vector<std::string> SimulatedPc::Sent() const {
  std::vector<std::string> commands;
  std::istringstream log(ReadText("morvanel.txt"));
  for (std::string line; std::getline(log, line);) {
    // getline has dropped only the line feed; the character before it goes here, and the blank in
    // "P1 " stays.
    line.pop_back();
    if (IsCommand(line)) commands.push_back(line);
  }
  return commands;
}

ReaderBench::ReaderBench(records::SystemType type, const PcOptions& options,
                         const platform::SimulatorSettings& samples)
    : SimulatedPc(options, samples),
      parameters(StarterFile().Get(0).parameters),
      console(machine()),
      instruments(console, hardware().serial_ports(), hardware().io_ports(), parameters) {
  parameters.system_type = type;
  hardware().Follow(&parameters);
  link().traffic_log().Open(machine().files());
  link().OpenReaderPorts({});
}

// The program may be using the console and instruments, which are gone by the time the base class
// is destroyed, so it is unwound here.
ReaderBench::~ReaderBench() { Stop(); }

}  // namespace ostrabel::test
