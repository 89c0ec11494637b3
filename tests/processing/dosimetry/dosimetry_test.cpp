/*
 * Checks the way from a calibration record and a glow curve to the dose of each temperature
 * region, the byte layout of the record, and the dialog that loads it from disk. The dose tests
 * share one glow that rises evenly, so the intensity of a bin can be worked out by hand. The
 * dialog tests give LoadCalibrationFile sound, damaged and missing files and check what is left in
 * the loaded calibration.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "processing/dosimetry/calibration_file.h"
#include "processing/dosimetry/region_doses.h"
#include "support/test_workspace.h"

namespace ostrabel::processing {
namespace {

using records::CalibrationRecord;

// A line gives intensity from dose in Gy, while results are printed in mGy: an intensity of 1545
// means (1545 - 100) / 2000 = 0.7225 Gy.
CalibrationRecord LinearCalibration() {
  CalibrationRecord calibration{.last_bin = 29, .regions = {{{200, 300}}}};
  calibration.lines.fill({.slope = 2000, .slope_error = 20, .intercept = 100, .intercept_error = 10});
  return calibration;
}

records::Curve RisingGlow() {
  records::Curve curve{};
  // Points lie 5 C apart, so the two points of the bin at 200 C, 40 and 41, hold 1300 and 1310 and
  // have a mean of 1305.
  for (int point = 0; point < records::kCurvePoints; ++point) curve[point] = 900 + 10 * point;
  return curve;
}

std::vector<std::string> Lines(const CalibrationRecord& calibration) {
  std::vector<std::string> lines;
  for (const RegionDose& region : ComputeRegionDoses(calibration, RisingGlow()))
    lines.push_back(RegionDoseLine("ROI ", region));
  return lines;
}

TEST(Dosimetry, AveragesTheBinsOfEachRegionInUse) {
  CalibrationRecord calibration = LinearCalibration();
  // Cuts the region from 320 to 900 C down to bin 12 alone, with an integral of 1540 + 1550 =
  // 3090. The region from 400 C starts beyond that bin and has no dose, and one that starts at 0
  // counts as not in use.
  calibration.last_bin = 12;
  calibration.regions[1] = {0, 300};
  calibration.regions[3] = {320, 900};
  calibration.regions[4] = {400, 450};
  EXPECT_EQ(Lines(calibration),
            (std::vector<std::string>{"ROI 0: 200-300C Integral=     30910.0        653.197+/- 8.228mGy",
                                      "ROI 3: 320-900C Integral=      3090.0        722.500+/- 8.786mGy",
                                      "ROI 4: 400-450C Integral=         0.0        no dose"}));
}

TEST(Dosimetry, AFlatOrSaturatedBinLeavesItsRegionWithoutADose) {
  CalibrationRecord calibration{
      .logarithmic = true, .last_bin = 2, .regions = {{{200, 200}, {210, 210}, {220, 220}}}};
  // The mean of 1305 lies 1000 below saturation, so ln(1000) = ln(1000) + 1 - 0.5 * dose gives 2
  // Gy.
  calibration.lines[0] = {.saturation = 2305, .slope = -0.5, .intercept = std::log(1000) + 1};
  // This saturation equals the mean of bin 1, so no logarithm can be taken. The next line has a
  // slope of zero to divide by.
  calibration.lines[1] = {.saturation = 1325, .slope = -0.5};
  calibration.lines[2] = {.saturation = 9999};
  const std::vector<RegionDose> doses = ComputeRegionDoses(calibration, RisingGlow());
  EXPECT_NEAR(doses[0].dose.value().value, 2000, 1e-9);
  EXPECT_FALSE(doses[1].dose);
  EXPECT_FALSE(doses[2].dose);
}

TEST(Dosimetry, TheFileKeepsItsFieldsWhereOtherProgramsPutThem) {
  CalibrationRecord calibration{.logarithmic = true, .first_bin = 3, .last_bin = 29};
  calibration.regions[9] = {250, 300};
  calibration.lines[29] = {
      .saturation = 1, .slope = 2, .slope_error = 3, .intercept = 5, .intercept_error = 4};
  const auto bytes = records::EncodeCalibrationRecord(calibration);
  for (const auto& [offset, value] : {std::pair(0, 1), {2, 29}, {4, 3}, {42, 250}, {44, 300}})
    EXPECT_EQ(records::Load<std::int16_t>(bytes, offset), value);
  // The arrays of 30 doubles start at byte 46, so bin 29 of the first is at 46 + 232 = 278. The
  // intercept errors come before the intercepts, hence the values 5 and 4 above.
  for (int array = 1; array <= 5; ++array) EXPECT_EQ(records::Load<double>(bytes, 38 + 240 * array), array);
}

TEST(Dosimetry, TheDialogAsksUntilItHasASoundFileAndElseKeepsTheLoadedOne) {
  test::TestWorkspace lab;
  CalibrationRecord bad = LinearCalibration();
  lab.pc.WriteFile("CALIBDAT\\DOSE1.CAL", records::EncodeCalibrationRecord(bad));
  // DOSE1.CAL is already written with a last bin of 29. There are 30 lines, so bin 30 does not
  // exist and BINS.CAL must be refused.
  bad.last_bin = 30;
  lab.pc.WriteFile("CALIBDAT\\BINS.CAL", records::EncodeCalibrationRecord(bad));
  lab.pc.WriteFile("CALIBDAT\\SHORT.CAL", "short");
  LoadedCalibration loaded;

  lab.pc.Start([&] { EXPECT_TRUE(LoadCalibrationFile(lab.workspace, loaded, "Click")); }).Await("DOSE1.CAL");
  // A name too long is refused, and the prompt written again over the message.
  lab.pc.Type("ninechars\r");
  lab.pc.Type("a.cal\\b\r").Await("Illegal character in name");
  lab.pc.Type("dose1\r").Answer("Reading in cal data..Click", "Space").Finish();

  lab.pc.Start([&] { EXPECT_FALSE(LoadCalibrationFile(lab.workspace, loaded, "click")); });
  lab.pc.Type("none.cal\r").Answer("File not present..click and re-try", "Space");
  for (const char* name : {"bins\r", "short\r"}) lab.pc.Type(name).Answer("Not a calibration file", "Space");
  // An empty name gives up, and the calibration loaded before must survive the failed attempts.
  lab.pc.Press("Enter").Finish();
  EXPECT_EQ(loaded.value().name, "DOSE1.CAL");
  EXPECT_EQ(loaded->record.last_bin, 29);
}

TEST(Dosimetry, ALabWithoutItsCalibrationFolderIsAnErrorAndNoSecondPrompt) {
  test::TestWorkspace lab;
  LoadedCalibration loaded;
  lab.pc.Start([&] { EXPECT_FALSE(LoadCalibrationFile(lab.workspace, loaded, "Click")); });
  // Unlike a missing file, a missing folder ends the dialog.
  lab.pc.Type("dose1\r").Answer("Path not found", "Space").Finish();
  EXPECT_TRUE(lab.workspace.data.io_failed());
  EXPECT_FALSE(loaded);
}

}  // namespace
}  // namespace ostrabel::processing
