/*
 * Pins down the byte layout of curve and aliquot records and how they behave with unknown or
 * damaged contents. Records come from the builders in the test support, are encoded, and are then
 * compared at fixed offsets. Further tests decode bytes and encode them again, where the result
 * has to be identical. The last one looks for the peak of a curve.
 */
#include "records/curve_record.h"

#include <gmock/gmock.h>

#include "records/aliquot_record.h"
#include "records/bytes.h"
#include "support/data_files.h"

namespace ostrabel::records {
namespace {

using ::testing::ElementsAre;

TEST(CurveRecord, StoresItsFieldsAtTheirOffsets) {
  CurveRecord record = test::Shine(3, {1, 2, 3, 4}, 28)
                           .Natural()
                           .Alpha(7)
                           .Beta(8)
                           .Gamma(9)
                           .BackgroundRate(123.4)
                           .Bleached(30, true, "sun")
                           .Remark("dune")
                           .Channels({42})
                           .record;
  record.run_number = 6;
  record.time_bases.sample_temperature = 60;
  const auto bytes = EncodeCurveRecord(record);
  const auto word = [&](int offset) { return Load<std::int16_t>(bytes, offset); };
  const auto real = [&](int offset) { return Load<double>(bytes, offset); };

  // The 10 is the sum of the points 1+2+3+4, and the shine temperature of 28 is stored in
  // hundredths as 2800.
  EXPECT_THAT((std::array{word(0), word(2), word(4), word(6), word(8), word(10)}),
              ElementsAre(10, 5, 6, 3, 2800, 99));
  EXPECT_THAT(std::span(bytes).subspan(12, 6), ElementsAre(1, 0, 1, 0, 1, 0));
  // The doses lie in the order gamma, beta, alpha from byte 58 on: 9, 8, 7.
  EXPECT_THAT((std::array{real(18), real(26), real(42), real(58), real(66), real(74), real(198)}),
              ElementsAre(30, 50, 0.1, 9, 8, 7, 42));
  // The background rate is stored in tenths with the high byte first: 4 * 256 + 210 = 1234 for
  // 123.4. The aliquot record stores the same number low byte first, so the two cannot share this
  // step.
  EXPECT_THAT(std::span(bytes).subspan(82, 8), ElementsAre(1, 2, 3, 4, 0, 4, 210, 60));
  EXPECT_EQ(
      LoadText(bytes, 98, 7) + LoadText(bytes, 114, 7) + LoadText(bytes, 138, 7) + LoadText(bytes, 148, 41),
      "Gy/sec sunAm-241dune");
  // A packed date: 98 * 512 + 21 * 16 + 12 stands for 21 December 1998.
  EXPECT_EQ(Load<std::uint16_t>(bytes, 146), 50524);

  // The shift takes the same eight bytes, from 82 on, that held the time bases and the background
  // rate above. Setting it gives those up.
  record.set_shift(-7.5);
  EXPECT_EQ(Load<double>(EncodeCurveRecord(record), 82), -7.5);
  EXPECT_EQ(DecodeCurveRecord(EncodeCurveRecord(record)).shift(), -7.5);
}

TEST(CurveRecord, ARewriteKeepsTheBytesItDoesNotUnderstand) {
  std::array<std::uint8_t, CurveRecord::kSize> bytes{};
  // The pattern repeats after 61 bytes, so a field read from or written to a wrong offset shows
  // up.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i % 61);
  // A count of 80 points is plausible, so decoding has no reason to cut it and the first word must
  // come back as well.
  Store<std::int16_t>(bytes, 0, 80);
  EXPECT_EQ(EncodeCurveRecord(DecodeCurveRecord(bytes)), bytes);
  EXPECT_TRUE(
      std::ranges::equal(EncodeAliquotRecord(DecodeAliquotRecord(bytes)), std::span(bytes).first(200)));
}

TEST(CurveRecord, GarbageDecodesToValuesThatAreSafeToUse) {
  std::array<std::uint8_t, CurveRecord::kSize> bytes{};
  bytes.fill(0xFF);
  // A count of 5000 would index far behind the curve; it is cut so that the last point is 99. The
  // reals are all NaN and become 0.
  Store<std::int16_t>(bytes, 0, 5000);
  const CurveRecord record = DecodeCurveRecord(bytes);
  EXPECT_EQ(record.last_point, 99);
  EXPECT_EQ(record.remark.size(), 41U);
  EXPECT_EQ(record.points[50], 0);
  EXPECT_EQ(record.shift(), 0);
}

TEST(AliquotRecord, StoresItsFieldsAtTheirOffsets) {
  AliquotRecord record = test::ShortShine(4, 1500).Beta(20).Preheat(220, 10).record;
  record.time_bases.set_background_rate(123.4);
  record.power = 204;
  const auto bytes = EncodeAliquotRecord(record);
  EXPECT_THAT(std::span(bytes).subspan(14, 4), ElementsAre(1, 1, 0, 'B'));
  // Low bytes come first: 220 and 10 for the preheat, then 210, 4 for a background rate of 123.4.
  // The power is byte 58.
  EXPECT_THAT(std::span(bytes).subspan(44, 15),
              ElementsAre(220, 0, 10, 0, 0, 0, 0, 0, 1, 0, 0, 210, 4, 0, 204));
  EXPECT_THAT((std::array{Load<float>(bytes, 18), Load<float>(bytes, 22), Load<float>(bytes, 160)}),
              ElementsAre(0.1F, 20, 1500));
}

TEST(FindPeak, SkipsTheUnstableStartOfAGlowCurveAndTakesTheLastOfEqualPoints) {
  Curve curve{};
  curve[39] = 900;
  curve[50] = curve[60] = 500;
  curve[80] = 700;
  // Points 50 and 60 are equal and the later one wins; at 5 degrees a point, 60 gives 300. The 900
  // at point 39 is passed over, and the limit of 79 keeps point 80 out.
  EXPECT_EQ(FindPeak(curve, 79, false).temperature, 300);
  // A limit behind the end of the curve is allowed and brings point 80 in.
  EXPECT_EQ(FindPeak(curve, 500, false).height, 700);
  // With true the search takes in the start of the curve too.
  EXPECT_EQ(FindPeak(curve, 79, true).height, 900);
}

}  // namespace
}  // namespace ostrabel::records
