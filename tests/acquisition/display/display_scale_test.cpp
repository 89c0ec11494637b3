/*
 * Checks that a typed display scale becomes 1, 2 or 5 times a power of ten, and that stepping
 * moves between neighbouring scales.
 */
#include "acquisition/display/display_scale.h"

#include <gtest/gtest.h>

namespace ostrabel::acquisition {
namespace {

TEST(DisplayScale, SnapsToOneTwoOrFiveAndStepsThroughThemWithinItsLimits) {
  for (const auto& [typed, scale] :
       {std::pair{1.5e4, 2e4}, {1.1e5, 1e5}, {7e5, 1e6}, {3e3, 5e3}, {-4, 100}}) {
    EXPECT_EQ(NormaliseDisplayScale(typed), scale);
  }
  for (const auto& [lower, upper] : {std::pair{100.0, 200.0}, {200, 500}, {500, 1e3}, {5e8, 1e9}}) {
    EXPECT_EQ(StepDisplayScale(lower, 1), upper);
    EXPECT_EQ(StepDisplayScale(upper, -1), lower);
  }
  // At either limit, 100 or 1e9, a further step returns the scale unchanged.
  EXPECT_EQ(StepDisplayScale(100, -1), 100);
  EXPECT_EQ(StepDisplayScale(1e9, 1), 1e9);
}

}  // namespace
}  // namespace ostrabel::acquisition
