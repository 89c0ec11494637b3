// Turns the heating values that a reader has stored into the steps of one run.
#pragma once

#include <vector>

#include "simulator/reader/timeline.h"

namespace ostrabel::simulator {

/// Temperatures are in degrees C, and times in seconds.
struct HeatingProgram {
  int spacing = 5;
  int rate = 5;
  /// The plate cools between the preheat stage and the ramp.
  bool cool_after_stage = true;
  int stage_celsius = 0;
  int stage_seconds = 0;
  int end_celsius = 500;
  int hold_seconds = 0;
  int low_celsius = 60;
};

/// The steps, still without their effects. Point n starts at n x spacing; with `point_at_end` the last one
/// starts at the end temperature, without it the last one ends there.
[[nodiscard]] std::vector<Step> PlanHeating(const HeatingProgram& program, bool point_at_end);

}  // namespace ostrabel::simulator
