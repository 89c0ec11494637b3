/*
 * Installs the starter lab on a simulated PC, runs the main program there and hands back its exit
 * code.
 */
#include "support/lab_pc.h"

#include <utility>

#include "shell/main_program.h"
#include "support/starter_lab.h"

namespace ostrabel::test {

LabPc::LabPc(const std::function<void(records::SystemParameters&)>& change, const PcOptions& options,
             const platform::SimulatorSettings& samples)
    : SimulatedPc(options, samples) {
  InstallStarterLab(*this, change);
}

// The started program holds `this` and writes exit_code_, so it is stopped before the members are
// destroyed.
LabPc::~LabPc() { Stop(); }

LabPc& LabPc::PowerOn(std::vector<std::string> arguments) {
  Start([this, arguments = std::move(arguments)] {
    exit_code_ = shell::MainProgram(machine(), hardware(), arguments);
  });
  return *this;
}

LabPc& LabPc::Launch(std::vector<std::string> arguments) {
  PowerOn(std::move(arguments));
  while (Shows("WELCOME!")) Press("Space");
  Await(kMainMenu);
  return *this;
}

int LabPc::Exit() {
  Answer(kMainMenu, "E");
  return ExitCode();
}

int LabPc::ExitCode() {
  // Must precede the read: exit_code_ stays -1 until MainProgram has returned.
  Finish();
  return exit_code_;
}

}  // namespace ostrabel::test
