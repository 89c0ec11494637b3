/*
 * Encodes one picture for several printer languages and resolutions, decodes the result with
 * ReadRaster and expects the same dots back.
 */
#include "platform/printer/raster.h"

#include <gtest/gtest.h>

#include <random>

#include "support/printout_reader.h"

namespace ostrabel::platform {
namespace {

TEST(Raster, EveryLanguageAndResolutionPrintsThePictureDotForDot) {
  // Wider than 255 columns, no whole number of bands or bytes, and with a blank stretch in the middle.
  Bitmap picture(301, 205);
  std::mt19937 random(1);
  for (int y = 0; y < picture.height(); ++y) {
    // Rows end up to 180 dots early, so blank right margins differ: row 6 stops at 301 - 6 * 30 =
    // 121. Rows 50 to 99 stay blank altogether. The 205 rows leave 5 over after bands of 8, and 13
    // after bands of 24.
    for (int x = 0; x < picture.width() - y % 7 * 30; ++x)
      picture.Set({x, y}, y / 50 == 1 ? 0 : random() % 2);
  }
  const test::Dots expected = test::DotsOf(picture);

  using enum RasterLanguage;
  const RasterFormat formats[] = {{kEscP9Pin, {60, 72}},     {kEscP9Pin, {120, 144}},
                                  {kEscP9Pin, {240, 216}},   {kEscP24Pin, {180, 180}},
                                  {kEscP24Pin, {360, 180}},  {kEscP24Pin, {360, 360}},
                                  {kProPrinter, {180, 180}}, {kProPrinter, {360, 180}},
                                  {kPcl, {75, 75}},          {kPcl, {300, 300}, Paper::kA4}};
  for (const RasterFormat& format : formats) {
    EXPECT_TRUE(test::ReadRaster(EncodeRaster(picture, format), format.language, format.dpi) == expected)
        << "language " << static_cast<int>(format.language) << " at " << format.dpi.x << 'x' << format.dpi.y;
  }
}

}  // namespace
}  // namespace ostrabel::platform
