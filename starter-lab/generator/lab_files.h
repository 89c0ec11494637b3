// The binary files of the starter lab, each made with the codec that the program reads it with.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace ostrabel::starter_lab {

using Bytes = std::vector<std::uint8_t>;

/// One profile for a QX50 with a QX2 light source.
[[nodiscard]] Bytes StarterParameterFile();

/// The labels of the age form, with dose-rate constants that a laboratory must confirm.
[[nodiscard]] Bytes StarterLabelFile(std::string_view labels_text);

/// A dosimeter calibration that fits the simulated quartz at 5 C/s, and no real dosimeter.
[[nodiscard]] Bytes SampleCalibrationFile();

/// COMMAND.INF, from the text that command_help.txt describes.
[[nodiscard]] Bytes CommandHelpFile(std::string_view source);

}  // namespace ostrabel::starter_lab
