/*
 * Describes a record once, in Layout, and uses that description both to read bytes and to write
 * them. The writer patches an existing buffer, so bytes outside the fields, and odd ones whose
 * meaning has not changed, keep their values.
 */
#include "records/bytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace ostrabel::records {
namespace {

enum class Colour { kBlue = 2, kGreen = 3 };

struct Lamp {
  int power = 0;
  bool lit = false;
  std::string name;
  std::array<int, 2> filters{};
  Colour colour{};
  char position = ' ';
  double gain = 0;
};

void Layout(auto fields, auto& lamp) {
  fields.I16(0, lamp.power);
  fields.Bool(2, lamp.lit);
  fields.Text(3, 3, lamp.name);
  // A text takes its length byte and then its characters: this one fills bytes 3 to 6, and byte 7
  // belongs to no field.
  fields.U8(8, lamp.filters);
  fields.At(10).U8(0, lamp.colour);
  fields.Char(11, lamp.position);
  fields.R32(12, lamp.gain);
}

using Bytes = std::vector<std::uint8_t>;

// A true that is not 1, a length above the capacity and a NaN.
const Bytes kOddLamp = {0xFE, 0xFF, 7, 200, 'L', 'E', 'D', 0x55, 1, 250, 2, 0xB0, 0, 0, 0xC0, 0x7F};

TEST(FieldCodec, ReadsOddBytesSafelyAndRewritesThemAsTheyStand) {
  Lamp lamp;
  Layout(FieldReader(kOddLamp), lamp);
  EXPECT_EQ(lamp.power, -2);
  EXPECT_TRUE(lamp.lit);
  EXPECT_EQ(lamp.name, "LED");
  EXPECT_EQ(lamp.filters, (std::array{1, 250}));
  EXPECT_EQ(lamp.colour, Colour::kBlue);
  EXPECT_EQ(lamp.gain, 0);

  Bytes bytes = kOddLamp;
  // Writing the decoded lamp back must not tidy the bytes: the 7 stays for true, the 200 for the
  // length and the NaN for a gain of 0.
  Layout(FieldWriter(bytes), lamp);
  EXPECT_EQ(bytes, kOddLamp);
}

TEST(FieldCodec, PatchesWithoutWrappingAndCarriesTheRest) {
  const Lamp lamp = {40000, false, "X", {-1, 300}, Colour::kGreen, 'H', 1.0};
  Bytes bytes = kOddLamp;
  Layout(FieldWriter(bytes), lamp);
  // 40000 stops at 32767, -1 at 0 and 300 at 255. The shorter name leaves the old E and D behind
  // it.
  EXPECT_EQ(bytes, (Bytes{0xFF, 0x7F, 0, 1, 'X', 'E', 'D', 0x55, 0, 255, 3, 'H', 0, 0, 0x80, 0x3F}));

  StoreText(bytes, 3, 3, "xenon");
  EXPECT_EQ(LoadText(bytes, 3, 4), "xen");
  EXPECT_EQ(bytes[7], 0x55);
}

}  // namespace
}  // namespace ostrabel::records
