// The limits within which a typed or measured value enters an OSL parameter block.
#pragma once

#include <string>

#include "records/osl_parameter_block.h"

namespace ostrabel::acquisition {

/// A record keeps the sample temperature in one byte.
inline constexpr int kHottestSample = 255;

/// Counts per second, as far as 16 bits of tenths reach.
[[nodiscard]] double LimitBackgroundRate(double rate);
[[nodiscard]] int BackgroundTenths(double rate);

/// That of the block's light source. A block without one keeps nothing.
void SetBackgroundRate(records::OslParameterBlock& block, double rate);
void SetPower(records::OslParameterBlock& block, double percent);
/// The power in per cent of the maximum, as "  10.0"; empty for a block without a light source.
[[nodiscard]] std::string PowerText(const records::OslParameterBlock& block);

/// A light source that the reader does not have is refused.
void ChooseLightSource(records::OslParameterBlock& block, double number);

/// The time that the plate is given to reach a sample temperature, before its error is looked at.
[[nodiscard]] int WarmUpSeconds(int temperature);

/// The fewest channels that cover a short shine of 0 to 32 s: each decimal digit counts one time base.
[[nodiscard]] records::TimeBasePoints PulsePoints(double milliseconds);

}  // namespace ostrabel::acquisition
