/*
 * Checks the search for ramp dividers, which may find none, and the splitting of a count into two
 * factors that each fit a byte.
 */
#include "records/ramp_dividers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ostrabel::records {
namespace {

TEST(RampDividers, FindsTheFinestRampWithinTheTolerances) {
  EXPECT_EQ(FindRampDividers(80, 100), (RampDividers{.m = 95, .j = 9, .step = 4, .count = 117}));
  const auto full = FindRampDividers(100, 100);
  ASSERT_TRUE(full);
  EXPECT_LE(full->m * full->j * full->step, 4095);
  EXPECT_FALSE(FindRampDividers(0.2, 100));
  EXPECT_FALSE(FindRampDividers(80, 0.005));
}

TEST(RampDividers, SplitsEveryCountIntoTwoBytes) {
  EXPECT_EQ(SplitIntoFactors(255), (ByteFactors{1, 255}));
  EXPECT_EQ(SplitIntoFactors(256), (ByteFactors{2, 128}));
  EXPECT_EQ(SplitIntoFactors(1009), (ByteFactors{4, 252}));
  EXPECT_EQ(SplitIntoFactors(1200), (ByteFactors{5, 240}));
  // 255 * 255 = 65025 is the largest product of two bytes, so one more gives the pair of zeros.
  EXPECT_EQ(SplitIntoFactors(65026), (ByteFactors{0, 0}));
  for (int n = 1; n <= 255 * 255; ++n) {
    const auto [a, b] = SplitIntoFactors(n);
    ASSERT_LE(std::max(a, b), 255) << n;
    // A prime such as 1009 has no exact pair; 4 * 252 = 1008 is near enough.
    ASSERT_NEAR(a * b, n, 0.004 * n) << n;
  }
}

}  // namespace
}  // namespace ostrabel::records
