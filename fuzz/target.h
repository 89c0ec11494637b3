// The fuzz targets: one for each kind of input that comes from outside the program.
//
// A target reads its input as the program would, hands the result to the code that uses it, and checks what
// must hold for any input at all. An input that once broke a target is kept in findings/<name of the
// target>/.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ostrabel::fuzz {

using Seeds = std::vector<std::string>;

struct Target {
  std::string_view name;
  /// Throws when a property does not hold.
  void (*run)(std::string_view input);
  /// Sound inputs for the fuzzer to start from.
  Seeds (*seeds)();
};

extern const Target kScript;
extern const Target kProgramFile;
extern const Target kStatusLine;
extern const Target kHelpFile;
extern const Target kCurveFile;
extern const Target kAliquotFile;
extern const Target kParameterFile;
extern const Target kCalibrationFile;
extern const Target kLabelsText;
extern const Target kLabelFile;
extern const Target kInstallScript;
extern const Target kZip;

[[nodiscard]] std::span<const Target* const> AllTargets();

/// Throws std::logic_error, which ends the fuzzer and fails a test, unless the property holds.
void Check(bool holds, std::string_view property);

[[nodiscard]] inline std::string TextOf(const auto& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace ostrabel::fuzz
