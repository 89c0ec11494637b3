// A PC in memory with the simulated instruments plugged in, and the program's drivers for them.
//
//   ReaderBench pc(records::SystemType::kQX80);
//   pc.reader().script().counts = [](const simulator::CurvePoint& at, int) { return 1000 + at.point; };
//   pc.Start([&] { reader::AnnealDisk(pc.console, pc.link(), settings); });
//   pc.Answer("Anneal disk", "G").Finish();
//   EXPECT_THAT(pc.Sent(), ElementsAre("P1 ", "A0 ", ...));
//
// A routine that needs no operator can simply be called. For the whole program see LabPc.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reader/instruments.h"
#include "shell/hardware.h"
#include "support/test_pc.h"

namespace ostrabel::test {

inline constexpr platform::SimulatorSettings kBenchSamples{.natural_dose = 12, .seed = 1};

/// The instruments outlive each start of the program, as real ones do, unless the bench is started afresh.
class SimulatedPc : public TestPc {
 public:
  explicit SimulatedPc(const PcOptions& options = {},
                       const platform::SimulatorSettings& samples = kBenchSamples);

  [[nodiscard]] shell::Hardware& hardware() { return *hardware_; }
  /// While no program runs: the simulated instruments begin again from what the laboratory kept of them, as
  /// they do at each start of the program outside the tests.
  void StartBenchAfresh();
  [[nodiscard]] simulator::Simulator& simulator() { return *hardware_->simulator(); }
  [[nodiscard]] simulator::SimulatedReader& reader() { return simulator().reader(); }
  [[nodiscard]] simulator::SimulatedCard& card() { return simulator().card(); }

  /// The commands in the traffic log, complete and in order. The whole program keeps that log under DEBUGCOM.
  [[nodiscard]] std::vector<std::string> Sent() const;

 private:
  platform::SimulatorSettings samples_;
  std::optional<shell::Hardware> hardware_;
};

/// The link is open and logs its traffic. The parameters are the starter lab's, and can be changed at any
/// time.
class ReaderBench : public SimulatedPc {
 public:
  explicit ReaderBench(records::SystemType type = records::SystemType::kQX50, const PcOptions& options = {},
                       const platform::SimulatorSettings& samples = kBenchSamples);
  ~ReaderBench();

  [[nodiscard]] reader::ReaderLink& link() { return instruments.link; }

  records::SystemParameters parameters;
  ui::Console console;
  reader::Instruments instruments;
};

}  // namespace ostrabel::test
