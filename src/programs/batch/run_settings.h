// The parts of a run record that every maker of programs takes from the parameters in the same way.
#pragma once

#include <string_view>

#include "records/batch_record.h"
#include "records/system_parameters.h"

namespace ostrabel::programs {

/// The limits of the heater, in degrees C and degrees C per second.
inline constexpr int kHighestTemperature = 700;
inline constexpr int kFastestRampRate = 25;

/// The irradiation unit of an edited run without a dose.
inline constexpr std::string_view kNoUnit = "       ";

/// An untreated measurement at no position yet, of the kind and irradiation date of the `current` data
/// record.
[[nodiscard]] records::BatchRecord DefaultBatchRecord(const records::SystemParameters& parameters,
                                                      const records::CurveRecord& current);

/// The byte that stands for a light power; per cents beyond 0..100 count as those.
[[nodiscard]] int PowerByte(double percent);

/// Makes the run a shine with the block's light source, power, channels, background and sample temperature.
void SetShine(records::BatchRecord& run, const records::OslParameterBlock& block);
/// The same without the background, which the run keeps.
void SetLightSource(records::BatchRecord& run, const records::OslParameterBlock& block);

/// Gives the run the source of this letter, with its unit and its dose rate on the run's irradiation date.
void SetSource(records::BatchRecord& run, const records::SystemParameters& parameters, char letter);

}  // namespace ostrabel::programs
