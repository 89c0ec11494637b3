/*
 * Writes a report as upper-case hex fields of fixed width without separators, so that the format
 * alone decides where each field stands.
 */
#include "simulator/reader/status_encoder.h"

#include <algorithm>

namespace ostrabel::simulator {
namespace {

constexpr int kLargestCount = 0xFFFFFF;

void AppendHex(std::string& line, unsigned long value, int digits) {
  // Digits above the field are dropped: 300 in two digits gives "2C".
  for (int digit = digits - 1; digit >= 0; --digit) line += "0123456789ABCDEF"[(value >> (4 * digit)) & 0xF];
}

}  // namespace

std::string EncodeStatusLine(const Report& report, const LineFormat& format) {
  std::string line;
  // The highest detector comes first, detector 0 last.
  for (int detector = format.detectors - 1; detector >= 0; --detector) {
    AppendHex(line, std::clamp(report.counts[detector], 0, kLargestCount), 6);
  }
  AppendHex(line, report.point, format.point_digits);
  if (!format.short_form) AppendHex(line, report.position, 2);
  AppendHex(line, static_cast<int>(report.state), 2);
  if (format.short_form) return line;

  AppendHex(line, report.errors.to_ulong(), 4);
  for (const int value : report.analog) AppendHex(line, std::clamp(value, 0, 0xFF), 2);
  // Every flag but that of the calibration light is active low.
  const unsigned long levels = (~report.flags).flip(kCalibrateFlag).to_ulong();
  // The lowest byte goes first, so flag 9 is in the second pair. With no flag set the four bytes
  // read "FFFDFFFF".
  for (int byte = 0; byte < 4; ++byte) AppendHex(line, levels >> (8 * byte), 2);
  AppendHex(line, report.time, 4);
  return line;
}

}  // namespace ostrabel::simulator
