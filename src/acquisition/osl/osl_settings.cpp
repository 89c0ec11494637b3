/*
 * Limits and rounds values on their way into an OSL block, where power and background are held as
 * whole tenths.
 */
#include "acquisition/osl/osl_settings.h"

#include <fmt/core.h>

#include <algorithm>

#include "records/numbers.h"

namespace ostrabel::acquisition {

double LimitBackgroundRate(double rate) { return std::clamp(rate, 0.0, records::kMaxInt16 / 10.0); }

int BackgroundTenths(double rate) { return records::Round(10 * LimitBackgroundRate(rate)); }

void SetBackgroundRate(records::OslParameterBlock& block, double rate) {
  if (block.has_light_source()) block.background[block.light_source] = BackgroundTenths(rate);
}

void SetPower(records::OslParameterBlock& block, double percent) {
  if (block.has_light_source()) block.power = records::Round(10 * std::clamp(percent, 0.0, 100.0));
}

std::string PowerText(const records::OslParameterBlock& block) {
  return block.has_light_source() ? fmt::format("{:5.1f}", block.power / 10.0) : "";
}

// If the number is refused, the former source stays selected.
void ChooseLightSource(records::OslParameterBlock& block, double number) {
  const int source = records::Round(number);
  if (records::LightSourceAvailable(block.attachments, source)) block.light_source = source;
}

// Four seconds plus one for every 15 degrees: 0 gives 4 s, and 150 gives 14 s.
int WarmUpSeconds(int temperature) { return records::Round(temperature / 300.0 * 20 + 4); }

// For example, 1230 ms is 123 hundredths and gives {3, 2, 1, 0}: 30 + 200 + 1000 ms.
records::TimeBasePoints PulsePoints(double milliseconds) {
  constexpr int kLongestPulse = 3200;
  const int hundredths = std::clamp(records::Round(milliseconds / 10), 0, kLongestPulse);
  return {hundredths % 10, hundredths / 10 % 10, hundredths / 100 % 10, hundredths / 1000};
}

}  // namespace ostrabel::acquisition
