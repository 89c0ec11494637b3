// What the growth-curve solver is asked, and what it answers.
#pragma once

#include <string_view>
#include <vector>

#include "fitting/growth_function.h"
#include "fitting/points.h"
#include "fitting/vocabulary.h"

namespace ostrabel::fitting {

struct SetRequest {
  FunctionType type = FunctionType::kLinear;
  /// At most 99, in any order unless the method says otherwise.
  std::vector<GrowthPoint> points;
  /// Where the fit of a user function or a decay starts. A decay with p3 = 0 finds its own start.
  Vector start_parameters{};
};

/// | method           | set 1                                     | set 2                                 |
/// |------------------|-------------------------------------------|---------------------------------------|
/// | kTestFit         | fitted; no dose is solved for             | only lends its replicates             |
/// | kAdditive        | natural + added dose                      | only lends its replicates             |
/// | kTotalBleach     | natural + added dose                      | the bleached level: its lowest dose   |
/// | kPartialBleach   | natural + added dose                      | the same, partly bleached             |
/// | kRegenerative    | the natural level: its lowest dose        | regenerated                           |
/// | kSlide, kCeramic | natural + added dose, or first glows      | regenerated, or second glows          |
/// | kSingleAliquot   | in order of measurement, each point with  | kCorrectionTable: the points of set 2 |
/// |                  | the dose added just before it             | that kDecayCorrection returned        |
/// | kDecayCorrection | one decay curve after another, with the   | kCorrectionTable; its points are      |
/// |                  | channel 1..channels_per_curve as the dose | not read                              |
/// | kAlphaEfficiency | beta or gamma growth                      | alpha growth                          |
struct FitRequest {
  FitMethod method = FitMethod::kUnset;
  ErrorModel error_model = ErrorModel::kEqual;
  SetRequest set1;
  SetRequest set2;
  int channels_per_curve = 0;  ///< For kDecayCorrection.
  double start_dose = 0;       ///< For kSingleAliquot: a first guess of the natural dose.
};

struct FittedSet {
  /// Of a set that was not fitted: the requested type and start parameters, with no covariance.
  GrowthFunction function;
  /// As they were fitted: sorted by dose, with the errors that the model gave them. kSingleAliquot keeps
  /// their order and gives them their effective doses; kDecayCorrection divides each curve by its first
  /// signal.
  PointSet points;
  double chi_square = 0;
  double probability = 0;  ///< Q, the chance of a worse chi-square. It says nothing under unit weights.
  double r_squared = 0;    ///< For polynomials only.
};

/// Every number in it is finite. After a fatal status they are what the solver had got to, and no solution.
struct FitResult {
  FitStatus status = FitStatus::kOk;
  /// The detail of kIllConditioned, ending in "; ", else empty. The text lasts as long as the program.
  std::string_view solver_message;
  double ed = 0;  ///< The equivalent dose, or the a-value.
  double ed_error = 0;
  FittedSet set1;
  FittedSet set2;
  /// The factor by which a slide multiplied the signals of set 2. Both sets then hold the joint fit.
  Estimate slide_scale{.value = 1};
};

}  // namespace ostrabel::fitting
