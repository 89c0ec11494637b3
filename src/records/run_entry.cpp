/*
 * Condenses a curve or aliquot record into a RunEntry. Both BuildRunEntry overloads set what is
 * particular to their record and then share DescribeRun, which derives the text, the dose and the
 * radiation categories. The steps build on each other, because later ones read the selection and
 * the categories set by earlier ones. DescribeTreatment stands apart and writes its longer text
 * straight from the record.
 */
#include "records/run_entry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "records/numbers.h"

namespace ostrabel::records {
namespace {

using enum RunCategory;

constexpr std::size_t kRunTypeLength = 10;
constexpr std::size_t kBleachTagLength = 4;

struct Radiation {
  char letter;
  std::string_view code;
  std::string_view greek_code;
  RunCategory given;
  RunCategory not_given;
};

// The order decides which dose an entry keeps: DescribeDoses overwrites as it goes, so gamma wins
// over beta and beta over alpha. BuildRunEntry lists its pointers in this same order.
constexpr std::array<Radiation, 3> kRadiations = {{
    {'A', "Au", "\xE0u", kAlpha, kNoAlpha},
    {'B', "gB", "g\xE1", kBeta, kNoBeta},
    {'G', "gG", "g\xE2", kGamma, kNoGamma},
}};

/// What a sample got of each of kRadiations; null for nothing.
using Irradiations = std::array<const Irradiation*, kRadiations.size()>;

/// The text lists every dose, while the entry keeps the last alone.
void DescribeDoses(RunEntry& entry, bool natural, const Irradiations& irradiations, bool greek_letters) {
  std::string text = natural ? "N" : " ";
  for (std::size_t i = 0; i < kRadiations.size(); ++i) {
    if (irradiations[i] == nullptr || irradiations[i]->time <= 0) continue;
    const double dose = irradiations[i]->dose();
    entry.dose_letter = kRadiations[i].letter;
    // A dose that is infinite or not a number becomes 0 and is left out of the text. The letter is
    // already set by then, so the run still counts as given this radiation.
    entry.dose = std::isfinite(dose) ? dose : 0;
    if (entry.dose == 0) continue;
    text += "+" + FormatReal(entry.dose, RealFormat::kThreeDigits);
    text += greek_letters ? kRadiations[i].greek_code : kRadiations[i].code;
  }
  // The cut comes before the lead-in is dropped, so a natural keeps up to ten characters and
  // another run eight: " +5.0000gG" becomes "5.0000gG". Without a dose only the space is there,
  // and the erase leaves an empty text.
  text = text.substr(0, kRunTypeLength);
  if (!natural) text.erase(0, 2);
  entry.run_type_text = text;
}

void DescribeRun(RunEntry& entry, const auto& record, const Irradiations& irradiations, bool greek_letters) {
  entry.disk = record.disk;
  if (record.measurement) {
    DescribeDoses(entry, record.natural, irradiations, greek_letters);
  } else {
    // The dose letter stays blank, so the loop below files a background under the "not given"
    // category of all three radiations.
    entry.run_type_text = "BG";
  }
  for (const Radiation& radiation : kRadiations) {
    // Only the last radiation counts: a sample with both beta and gamma doses is entered as kGamma
    // and kNoBeta.
    entry.categories.Add(entry.dose_letter == radiation.letter ? radiation.given : radiation.not_given);
  }
  entry.categories.Add(record.measurement && record.natural ? kNatural : kNotNatural);
}

std::string BleachTag(const CurveRecord& record) {
  const double minutes = record.bleach_time;
  // From 100 minutes on the tag counts in hours, so 120 minutes are two hours. The limit of 99
  // hours leaves room for the leading letter and the unit.
  const std::string time = minutes < 100 ? NumberWithSuffix(Round(minutes), "M")
                                         : NumberWithSuffix(std::min(Round(minutes / 60), 99), "H");
  return ((record.bleached_before_irradiation ? "B" : "A") + time).substr(0, kBleachTagLength);
}

RunCategorySet BleachCategories(const CurveRecord& record, BleachTable& bleaches) {
  const RunCategorySet categories = {
      kBleached, record.bleached_before_irradiation ? kBleachedBefore : kBleachedAfter,
      BleachSlotCategory(EnterBleachTreatment(bleaches, record.bleach_time, record.bleach_filter))};
  const bool never_irradiated = record.alpha.time + record.beta.time + record.gamma.time == 0;
  return record.natural && never_irradiated ? categories + kBleachedBefore + kBleachedAfter : categories;
}

std::string_view BetaPositionText(char position) {
  switch (position) {
    case 'X':
      return " (top)";
    case 'L':
      return " (low)";
    case 'H':
      return "(high)";
    default:
      return "";
  }
}

}  // namespace

RunEntry BuildRunEntry(const CurveRecord& record, BleachTable& bleaches, bool greek_letters) {
  RunEntry entry;
  entry.point_count = record.last_point;
  // Must be set before is_osl() is asked below, since that reads the selection.
  entry.selection = SelectionIdOf(record);
  // Either branch assigns the whole set, so this has to come before DescribeRun and the Add calls,
  // whose categories it would wipe out.
  if (record.bleach_time == 0) {
    entry.categories = {kUnbleached};
  } else {
    entry.bleach_tag = BleachTag(record);
    entry.categories = BleachCategories(record, bleaches);
  }
  DescribeRun(entry, record, {&record.alpha, &record.beta, &record.gamma}, greek_letters);
  entry.categories.Add(entry.is_osl() ? kOsl : kTl);
  if (record.regenerative) entry.categories.Add(kRegenerative);
  // The regenerative protocol flags its dose points as natural; the other shines are its test doses.
  if (record.normalization || entry.categories.HasAll({kRegenerative, kNotNatural})) {
    // Relies on kNotNatural from DescribeRun. Backgrounds have that category too, so a
    // regenerative background is also entered here.
    entry.categories.Add(kNormalization);
  }
  return entry;
}

RunEntry BuildRunEntry(const AliquotRecord& record, bool greek_letters) {
  Irradiations irradiations{};
  for (std::size_t i = 0; i < kRadiations.size(); ++i) {
    // At most one pointer is set. A dose kind that matches no letter leaves all three null, and
    // the run counts as undosed.
    if (record.dose_kind == kRadiations[i].letter) irradiations[i] = &record.irradiation;
  }
  RunEntry entry;
  entry.point_count = std::clamp(record.point_count, 0, static_cast<int>(record.values.size()) - 1);
  // An aliquot keeps the default selection and gets neither kTl nor kOsl, so RunTable::HasTl does
  // not see it.
  entry.categories = {kUnbleached};
  DescribeRun(entry, record, irradiations, greek_letters);
  return entry;
}

std::string DescribeTreatment(const CurveRecord& record, char beta_position) {
  if (!record.measurement) return "Background        ";
  std::string text = record.natural ? "N+" : " ";
  const auto add = [&text](double value, const std::string& what) {
    // Each part brings its own trailing plus, and parts of zero or less are left out.
    if (value > 0) text += FormatReal(value, RealFormat::kTwoDecimals) + what + "+";
  };
  const double bleach_hours = record.bleach_time / 60;
  // The bleach is listed where it happened, before the doses or after them; one of the two calls
  // runs.
  if (record.bleached_before_irradiation) add(bleach_hours, "hBL");
  add(record.alpha.time, "Alpha");
  add(record.beta.time, "Beta" + std::string(BetaPositionText(beta_position)));
  add(record.gamma.time, "Gamma");
  if (!record.bleached_before_irradiation) add(bleach_hours, "hBL");
  // Drops the plus of the last part; an untreated natural shrinks from "N+" to "N".
  if (text.ends_with('+')) text.pop_back();
  return text;
}

}  // namespace ostrabel::records
