/*
 * Plans one heating run as a list of linear temperature steps: an optional preheat, one step for
 * each data point, an optional hold, and the cooling. A rate or spacing of 0 counts as 1, and
 * temperatures are clamped between room temperature and 700 degrees. The stage comes either before
 * the ramp, with cooling, or inside it, never both.
 */
#include "simulator/reader/heating_program.h"

#include <algorithm>
#include <cmath>

#include "simulator/samples/sample_source.h"

namespace ostrabel::simulator {
namespace {

constexpr double kHottestPlate = 700;
constexpr double kCoolingRate = 20;  // C/s
constexpr int kLastPoint = 99;

double Reachable(double celsius) { return std::clamp(celsius, kRoomCelsius, kHottestPlate); }

Step Phase(State state, double seconds, double from_celsius, double to_celsius) {
  return {.work = Work::kHeating,
          .state = state,
          .length = FromSeconds(seconds),
          .from_celsius = from_celsius,
          .to_celsius = to_celsius};
}

// Never heats: a plate already below the low temperature yields a step of no length. From 500 down
// to 60 takes 440 / 20 = 22 seconds.
Step Cooling(State state, double from_celsius, double low_celsius) {
  const double to_celsius = std::min(from_celsius, Reachable(low_celsius));
  return Phase(state, (from_celsius - to_celsius) / kCoolingRate, from_celsius, to_celsius);
}

}  // namespace

std::vector<Step> PlanHeating(const HeatingProgram& program, bool point_at_end) {
  const double rate = std::max(program.rate, 1);
  const int spacing = std::max(program.spacing, 1);
  const double stage = Reachable(program.stage_celsius);
  const double end = Reachable(program.end_celsius);
  bool stage_ahead = program.stage_celsius > 0;
  State ramp_state = State::kRamp;
  std::vector<Step> steps;

  if (stage_ahead && program.cool_after_stage) {
    steps.push_back(Phase(State::kPreheatRamp, (stage - kRoomCelsius) / rate, kRoomCelsius, stage));
    steps.push_back(Phase(State::kPreheatHold, program.stage_seconds, stage, stage));
    steps.push_back(Cooling(State::kPreheatCooling, stage, program.low_celsius));
    stage_ahead = false;
    ramp_state = State::kRampAfterStage;
  }

  // With an end of 400 and a spacing of 5 the last point is 80, or 79 without point_at_end.
  const int last_point = std::clamp(program.end_celsius / spacing - (point_at_end ? 0 : 1), 0, kLastPoint);
  for (int point = 0; point <= last_point; ++point) {
    const double from = std::min(Reachable(point * spacing), end);
    // A stage without cooling interrupts the ramp before the first point, after point 0, that
    // starts at or above it. A stage hotter than the end, once both are clamped, is left out.
    if (stage_ahead && point > 0 && from >= stage) {
      steps.push_back(Phase(State::kStage, program.stage_seconds, stage, stage));
      stage_ahead = false;
      ramp_state = State::kRampAfterStage;
    }
    steps.push_back(Phase(ramp_state, spacing / rate, from, std::min(Reachable((point + 1) * spacing), end)));
    steps.back().point = point;
  }

  if (program.hold_seconds > 0) steps.push_back(Phase(State::kHold, program.hold_seconds, end, end));
  steps.push_back(Cooling(State::kCooling, end, program.low_celsius));
  return steps;
}

}  // namespace ostrabel::simulator
