/*
 * Gathers the targets for the fuzzer and the replay test, and turns a broken property into an
 * exception.
 */
#include "fuzz/target.h"

#include <stdexcept>

namespace ostrabel::fuzz {

std::span<const Target* const> AllTargets() {
  // Static, because the span returned merely points into it. A target left out is neither offered
  // nor replayed.
  static constexpr const Target* kAll[] = {&kScript,     &kProgramFile, &kStatusLine,    &kHelpFile,
                                           &kCurveFile,  &kAliquotFile, &kParameterFile, &kCalibrationFile,
                                           &kLabelsText, &kLabelFile,   &kInstallScript, &kZip};
  return kAll;
}

void Check(bool holds, std::string_view property) {
  if (!holds) throw std::logic_error("It does not hold that " + std::string(property));
}

}  // namespace ostrabel::fuzz
