/*
 * Turns reader values into fixed-width texts that fit the gaps in the panel's labels. The
 * functions keep no state, and the widths matter because a shorter text would leave old characters
 * standing.
 */
#include "acquisition/display/panel_texts.h"

#include <fmt/core.h>

#include <array>

#include "acquisition/dialogs/reader_utilities.h"
#include "records/numbers.h"
#include "records/text.h"

namespace ostrabel::acquisition {

std::string_view StateLabel(reader::ReaderState state, PanelForm form) {
  using enum reader::ReaderState;
  // The graphic labels leave characters 9 to 11 free, counted from 0, for a three-digit time; the
  // text form has a narrower gap.
  const bool graphic = form == PanelForm::kGraphic;
  switch (state) {
    case kIdle:
      return "idle";
    case kPreheat:
      return "preheat";
    case kPreheatHold:
      return graphic ? "preheat     sec" : "preheat  sec";
    case kPreheatCooling:
    case kCooling:
      return "cooling";
    case kRamp:
    case kRampAfterStage:
      return "ramp on";
    case kStage:
      return graphic ? "stage       sec" : "stage    sec";
    case kHold:
      return graphic ? "hold        sec" : "hold     sec";
    case kOslShine:
      return "OSL    s";
    default:
      return {};
  }
}

std::optional<int> TimeBaseOf(const records::BatchRecord& shine, int channel) {
  // A ramped shine keeps other numbers in the place of the time bases.
  if (records::IsRampedOslRun(shine)) return std::nullopt;
  const auto ranges = records::TimeBaseChannelRanges(shine.time_bases);
  for (int base = 0; base < records::kTimeBaseCount; ++base) {
    // Both ends of a range belong to it, and a channel outside all four ranges has no time base.
    if (channel >= ranges[base].first && channel <= ranges[base].last) return base;
  }
  return std::nullopt;
}

std::string CountsText(double counts) {
  constexpr double kMostInFull = 999999;
  // 999999 is still written in full; above that the six-character real format keeps the text
  // within seven.
  return records::PadLeft(counts > kMostInFull ? records::FormatReal(counts, records::RealFormat::kWidth6)
                                               : records::IntToStr(records::Round(counts)),
                          7);
}

std::string TemperatureErrorText(int error_byte) {
  constexpr int kLevel = 128;
  constexpr double kPerDegree = 12.8;
  // Byte 128 means no error. Byte 153 gives 25 / 12.8 = 1.95, and a blank takes the place of the
  // minus sign.
  const std::string text =
      records::FormatReal((error_byte - kLevel) / kPerDegree, records::RealFormat::kTwoDecimals);
  // The hundredths are not shown.
  const std::string padded = records::PadRight(error_byte >= kLevel ? " " + text : text, 5);
  // Cutting is not rounding: " 1.95" becomes " 1.9".
  return padded.substr(0, padded.size() - 1);
}

std::string VacuumText(int gauge_byte) {
  constexpr int kHighestPressure = 1000;
  const int pressure = records::PressureFromGauge(gauge_byte);
  // Up to 1000 the number fits four characters, as "ATM " does.
  return pressure > kHighestPressure ? "ATM " : fmt::format("{:4}", pressure);
}

int CommandRowOf(int indicator) {
  // The order must be that of the Indicators array, since the index picks the key whose position
  // in the command keys is the row.
  constexpr std::array<char, kIndicatorCount> kKeys = {'V', 'P', 'C', 'H', 'L'};
  return static_cast<int>(kReaderCommandKeys.find(kKeys.at(indicator)));
}

}  // namespace ostrabel::acquisition
