/*
 * Runs the fuzz targets as ordinary tests, one per entry of AllTargets(): first on the empty
 * input, then on the target's own seeds, then on the files kept under its name in findings. An
 * exception out of run() is the failure.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/target.h"
#include "support/locations.h"
#include "support/scratch_directory.h"

namespace ostrabel::fuzz {
namespace {

using ReplayTest = testing::TestWithParam<const Target*>;

TEST_P(ReplayTest, HoldsForItsSeedsAndFindings) {
  const Target& target = *GetParam();
  EXPECT_NO_THROW(target.run({}));
  for (const std::string& seed : target.seeds()) EXPECT_NO_THROW(target.run(seed));

  const std::filesystem::path findings = test::SourceDirectory() / "fuzz" / "findings" / target.name;
  // A target may have no findings, and directory_iterator would throw on a missing directory.
  if (!exists(findings)) return;
  for (const auto& finding : std::filesystem::directory_iterator(findings)) {
    EXPECT_NO_THROW(target.run(test::ReadHostFile(finding))) << finding;
  }
}

INSTANTIATE_TEST_SUITE_P(, ReplayTest, testing::ValuesIn(AllTargets().begin(), AllTargets().end()),
                         [](const auto& test) { return std::string(test.param->name); });

}  // namespace
}  // namespace ostrabel::fuzz
