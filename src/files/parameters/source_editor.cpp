/*
 * Shows one line for an alpha, beta or gamma source and runs the questions that change it. A table
 * gives each kind its texts and pointers to the members that hold its values, so a single
 * EditSource serves all three. Answers go into the live parameters one by one, and isotope and
 * unit are copied into the current record at the end. Saving the parameters is left to the caller.
 */
#include "files/parameters/source_editor.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "files/parameters/prompt_area.h"
#include "records/sources.h"
#include "records/text.h"

namespace ostrabel::files {
namespace {

using records::CurveRecord;
using Parameters = records::SystemParameters;

constexpr int kIsotopeLength = 6;

// The answers to the question for the unit.
enum UnitChoice { kPerSecond, kPerMinute, kPlainDose };

// The texts stand in the order of UnitChoice, because the position of the typed letter in "ABC"
// picks one. They are padded to one width.
struct Units {
  std::string_view question;
  std::array<std::string_view, 3> texts;
};

constexpr Units kTrackUnits = {"Unit= A:u-2/sec, B:u-2/min, C:u-2 ", {"u-2/sec", "u-2/min", "u-2    "}};
constexpr Units kGrayUnits = {"Unit= A:Gy/sec, B:Gy/min, C:Gy ?= ", {"Gy/sec ", "Gy/min ", "Gy     "}};

struct SourceKind {
  char letter;
  std::string_view label;
  std::string_view isotope_question;
  std::array<std::string_view, 2> isotopes;  // answered by A and, where there is a second, B
  Units units;
  std::string_view rate_question;
  std::string Parameters::*isotope;
  std::string Parameters::*unit;
  double Parameters::*rate;
  double Parameters::*half_life;
  records::PackedDate Parameters::*calibration_date;
  records::Irradiation CurveRecord::*irradiation;
};

// clang-format off
constexpr SourceKind kSourceKinds[] = {
    {'A', "Alpha: ", "ALPHA = A:Am-241, B:Cm-244, O:Other ?=", {"Am-241", "Cm-244"}, kTrackUnits,
     "Alpha source strength ?=", &Parameters::alpha_isotope, &Parameters::alpha_unit,
     &Parameters::alpha_dose_rate, &Parameters::alpha_half_life, &Parameters::alpha_calibration_date,
     &CurveRecord::alpha},
    {'B', "Beta:  ", "BETA = A:Sr-90, O:Other ?=", {"Sr-90 "}, kGrayUnits,
     "Beta doserate ?=", &Parameters::beta_isotope, &Parameters::beta_unit,
     &Parameters::beta_dose_rate, &Parameters::beta_half_life, &Parameters::beta_calibration_date,
     &CurveRecord::beta},
    {'G', "Gamma: ", "GAMMA= A:Co-60, B:Cs-137, O:Other ?=", {"Co-60 ", "Cs-137"}, kGrayUnits,
     "Gamma doserate ?=", &Parameters::gamma_isotope, &Parameters::gamma_unit,
     &Parameters::gamma_dose_rate, &Parameters::gamma_half_life, &Parameters::gamma_calibration_date,
     &CurveRecord::gamma}};
// clang-format on

std::string AskIsotope(ui::Console& console, const PromptArea& area, const SourceKind& kind) {
  area.Ask(kind.isotope_question, 18);
  // O stands first so that it gives 0, while A and B give 1 and 2, one more than their index in
  // isotopes. B is offered only where a second isotope is listed, so not for beta.
  const int choice = TypedChoice(console, kind.isotopes[1].empty() ? "OA" : "OAB");
  if (choice > 0) return std::string(kind.isotopes[choice - 1]);
  return records::FitText(area.AskLine("Enter isotope name (6 char MAX) ?=", 18), kIsotopeLength);
}

std::optional<double> AskHalfLife(ui::Console& console, const PromptArea& area) {
  for (;;) {
    area.Ask("Half-life ?=", 21);
    const std::optional<double> years = TypedReal(console);
    // Without a number the loop ends empty-handed and the caller keeps the old half-life. Zero or
    // less rings the bell and is asked again.
    if (!years || *years > 0) return years;
    console.Bell();
  }
}

void EditSource(const ParameterContext& context, const SourceKind& kind) {
  ui::Console& console = context.console;
  Parameters& p = context.store.parameters();
  // One area serves the whole edit, so the questions already answered stay in view on the rows
  // above the next.
  const PromptArea area(console);
  p.*kind.isotope = AskIsotope(console, area, kind);

  area.Ask(kind.units.question, 19);
  const int unit = TypedChoice(console, "ABC");
  p.*kind.unit = kind.units.texts[unit];
  // Seconds in the unit of time: 60 for a rate per minute, and 1 both for a rate per second and
  // for a plain dose.
  p.dose_rate_time_unit = unit == kPerMinute ? 60 : 1;
  if (unit == kPlainDose) {
    // A plain dose has no rate to ask for, so 1 takes its place.
    p.*kind.rate = 1;
  } else {
    area.Ask(kind.rate_question, 20);
    p.*kind.rate = TypedReal(console).value_or(p.*kind.rate);
  }

  p.*kind.half_life = AskHalfLife(console, area).value_or(p.*kind.half_life);
  p.*kind.calibration_date = area.EnterParameterDate("Calibration", 22);

  records::Irradiation& next_run = context.current_record.*kind.irradiation;
  next_run.isotope = p.*kind.isotope;
  next_run.unit = p.*kind.unit;
}

}  // namespace

Field SourceField(const ParameterContext& context, char letter) {
  // The letter must be one from the table, because the result of the search is dereferenced at
  // once.
  const SourceKind& kind = *std::ranges::find(kSourceKinds, letter, &SourceKind::letter);
  const records::Source source = records::SourceOf(context.store.parameters(), letter);
  // Rates above 1 get two decimals and the others four, in eight columns: 12.5 gives 12.50 and
  // 0.05 gives 0.0500. The action keeps a reference to the context, which must therefore outlive
  // the field.
  return {letter,
          fmt::format("{}{:8.{}f}{} {} on {} halflife={:8.2f}yr", kind.label, source.rate,
                      source.rate > 1 ? 2 : 4, source.unit, source.isotope,
                      records::FormatPackedDate(source.calibration_date), source.half_life),
          [&context, &kind] { EditSource(context, kind); }};
}

}  // namespace ostrabel::files
