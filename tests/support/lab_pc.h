// A laboratory's PC with the starter lab on it and a simulated reader, for walks through the whole program.
//
//   LabPc pc([](records::SystemParameters& p) { p.system_type = records::SystemType::kQX80; });
//   pc.Launch({"DEBUGCOM"}).Press("D").Answer("Dir name", "Esc");
//   EXPECT_EQ(pc.Exit(), 0);
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "records/system_parameters.h"
#include "support/simulated_bench.h"

namespace ostrabel::test {

inline constexpr std::string_view kMainMenu = "MAIN OSTRABEL MENU";

class LabPc : public SimulatedPc {
 public:
  explicit LabPc(const std::function<void(records::SystemParameters&)>& change = {},
                 const PcOptions& options = {}, const platform::SimulatorSettings& samples = kBenchSamples);
  ~LabPc();

  /// Starts Ostrabel and stops at its first wait, on the welcome screen.
  LabPc& PowerOn(std::vector<std::string> arguments = {});
  /// Starts Ostrabel and goes on to the main menu.
  LabPc& Launch(std::vector<std::string> arguments = {});
  /// Chooses Exit when the main menu is showing. Returns the exit code.
  int Exit();
  /// Lets the program run to its end. Returns the exit code.
  int ExitCode();

 private:
  int exit_code_ = -1;
};

}  // namespace ostrabel::test
