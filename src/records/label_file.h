// The label file of the age form: its texts, the places of its fields and the dose-rate constants.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/bytes.h"

namespace ostrabel::records {

inline constexpr std::string_view kLabelFileName = "VESDRA.LBL";
inline constexpr std::string_view kLabelsTextName = "Labels.txt";

inline constexpr int kLabelWidth = 40;
inline constexpr int kNoField = -99;
inline constexpr int kFirstRightPageEntry = 40;
inline constexpr int kLabelFileSize = 101 * 57;

/// One line of the form, with up to four fields.
struct LabelEntry {
  std::string text = std::string(13, ' ');
  /// The number of label characters before each field.
  std::array<int, 4> field_column{kNoField, kNoField, kNoField, kNoField};
  std::array<int, 4> field_number{kNoField, kNoField, kNoField, kNoField};

  bool operator==(const LabelEntry&) const = default;
};

struct Labels {
  std::array<LabelEntry, 74> entries;
  std::array<LabelEntry, 24> intro;

  bool operator==(const Labels&) const = default;
};

struct AgeConstants {
  // Water attenuates alpha, beta and gamma: wet rate = dry rate / (1 + constant x water / dry weight).
  double tha = 0;
  double thb = 0;
  double thg = 0;
  // Alpha, beta and gamma dose rates of the U and Th series, in mrad/a for one alpha count per ks and cm2.
  double tuadr = 0;
  double tubdr = 0;
  double tugdr = 0;
  double tthadr = 0;
  double tthbdr = 0;
  double tthgdr = 0;
  // Beta and gamma dose rates in mrad/a for one per cent of K2O by weight.
  double tkbdr = 0;
  double tkgdr = 0;

  bool operator==(const AgeConstants&) const = default;
};

struct LabelFile {
  Labels labels;
  AgeConstants constants;

  bool operator==(const LabelFile&) const = default;
};

/// Nothing for a file that is cut short or whose texts claim more room than they have.
[[nodiscard]] std::optional<LabelFile> DecodeLabelFile(ByteView bytes);
/// The constants alone, which are worth rescuing from a file whose labels are damaged.
[[nodiscard]] std::optional<AgeConstants> DecodeAgeConstants(ByteView bytes);
[[nodiscard]] std::vector<std::uint8_t> EncodeLabelFile(const LabelFile& file);

enum class LabelsPart { kIntro, kLeftPage, kRightPage };
/// Told of each line that is read, by its part and its number there. The lines after a "$R" count from 0.
using LabelsProgress = std::function<void(LabelsPart, int line)>;

/// Reads Labels.txt: the intro after a line "$H", the left page after "$E" and the right page after "$R".
/// Nothing when "$H" or "$E" is missing.
[[nodiscard]] std::optional<Labels> ParseLabelsText(std::string_view text,
                                                    const LabelsProgress& progress = {});

}  // namespace ostrabel::records
