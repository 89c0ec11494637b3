/*
 * Encodes and decodes batch records, checking where the bytes lie and what becomes of damaged or
 * overlapping contents. The remark shares its space with the shine settings, and a leading
 * exclamation mark decides which of the two is read. The last test covers the ten-second point
 * added to a run.
 */
#include "records/batch_record.h"

#include <gtest/gtest.h>

#include <utility>

namespace ostrabel::records {
namespace {

TEST(BatchRecord, StoresTheShineWithItsBackgroundLowByteFirst) {
  const BatchRecord run{.position = -1,
                        .remark = "a remark of 25 characters",
                        .time_bases = {{1, 2, 3, 4}, 5, 0x0607, 125},
                        .power = 204,
                        .device_text = "IRLEDS"};
  const auto bytes = EncodeBatchRecord(run);
  EXPECT_EQ(std::vector(bytes.begin() + 81, bytes.begin() + 93),
            (std::vector<std::uint8_t>{'s', 1, 2, 3, 4, 5, 7, 6, 125, 204, 6, 'I'}));
  EXPECT_EQ(DecodeBatchRecord(bytes), run);
}

TEST(BatchRecord, OnlyAMarkedRemarkRunsOnOverTheShine) {
  const std::string text(40, 'x');
  // The 41 characters run over the byte of the power, so the 9 is gone after decoding. Without the
  // mark the text is cut at 25 and the 9 survives.
  const BatchRecord pause = DecodeBatchRecord(EncodeBatchRecord({.remark = '!' + text, .power = 9}));
  EXPECT_EQ(pause, BatchRecord{.remark = '!' + text});

  const BatchRecord run = DecodeBatchRecord(EncodeBatchRecord({.remark = text, .power = 9}));
  EXPECT_EQ(run, (BatchRecord{.remark = text.substr(0, 25), .power = 9}));
}

TEST(BatchRecord, DamagedLengthsAreCutToTheirFields) {
  std::array<std::uint8_t, BatchRecord::kSize> bytes;
  bytes.fill(0xFF);
  // Each length byte reads 255 and is cut to the room of its field. The dose rate is not a number
  // in these bytes and becomes 0.
  const BatchRecord record = DecodeBatchRecord(bytes);
  EXPECT_EQ(record.remark.size(), 25U);
  EXPECT_EQ(record.device_text.size(), 8U);
  EXPECT_EQ(record.dose_rate, 0);
}

TEST(BatchRecord, ATenSecondPointNeverOverfillsTheCurve) {
  // The points may add up to 99. 20+30+49 is full, so the third base gives one up; 20+30+48 has
  // room. Where the fourth base already has points, nothing changes, even at 101.
  const std::pair<TimeBasePoints, TimeBasePoints> cases[] = {{{20, 30, 49, 0}, {20, 30, 48, 1}},
                                                             {{0, 99, 0, 0}, {0, 98, 0, 1}},
                                                             {{20, 30, 48, 0}, {20, 30, 48, 1}},
                                                             {{20, 30, 49, 2}, {20, 30, 49, 2}}};
  for (const auto& [before, after] : cases) {
    BatchRecord run{.time_bases = {before}};
    AddTenSecondPoint(run);
    EXPECT_EQ(run.time_bases.points, after);
  }
}

}  // namespace
}  // namespace ostrabel::records
