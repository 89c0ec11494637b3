/*
 * Runs the screen for the automated readers. A table of fields is built afresh from the live
 * parameters on every pass, and the chosen field's edit changes them in place, so the next pass
 * shows the result. Some edits open further screens, for the advanced settings or the system
 * configuration. The loop watches the system type and ends as soon as it is no longer the one
 * found on entry.
 */
#include "files/parameters/automated_parameters.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "files/parameters/advanced_parameters.h"
#include "files/parameters/fields.h"
#include "files/parameters/prompt_area.h"
#include "files/parameters/system_configuration.h"
#include "records/sources.h"

namespace ostrabel::files {
namespace {

using records::SystemParameters;

// The irradiator field counts round by this number, so it must agree with the list of names shown
// there.
constexpr int kIrradiatorTypeCount = 5;
constexpr int kHottestNormPreheat = 500;
constexpr int kLongestNormPreheat = 300;

// Steps to the next type and from the last back to the first: 4 gives 5 % 5 = 0. A number outside
// the list shows no name, and one step brings it back into 0 to 4: -3 gives 0, and 7 gives 3.
Field IrradiatorField(records::IrradiatorType& type) {
  const int number = static_cast<int>(type);
  return {
      'I',
      fmt::format("Irradiator type: {:22}",
                  ChoiceName(number, {"external", "internal, no elevator", "internal, two position",
                                      "int, xfer-no elevator", "int, xfer-two position"})),
      [&type, number] { type = records::IrradiatorType{std::max(number + 1, 0) % kIrradiatorTypeCount}; }};
}

// The unit and the isotope are those that the next run will be given.
Field BetaRateField(ui::Console& console, const records::CurveRecord& record, int row,
                    std::string_view position, double& rate) {
  // The first letter of the position is also the key, so the positions must start with different
  // letters that no other field of the screen uses.
  return {
      position.front(),
      fmt::format("{:4}BETA doserate={:7.3f}{}{:>7}", position, rate, record.beta.unit, record.beta.isotope),
      [&console, row, &rate] {
        // Column 42 is where the rate begins: the line starts at 24, and 4 columns of position and
        // 14 of text come before the number.
        TypeOver(console, row, 42, 7);
        rate = TypedReal(console).value_or(rate);
      }};
}

// A letter that is not among the positions makes `find` return npos, which becomes -1 as an int,
// and the name is left blank.
Field BetaPositionField(char& position) {
  return {'W',
          "What BETA: " + ChoiceName(static_cast<int>(records::kBetaPositions.find(position)),
                                     {"external", "internal w/o elevator", "low position", "high position"}),
          [&position] { position = records::NextBetaPosition(records::kBetaPositions, position); }};
}

// The line is first rewritten without its numbers, then the two are typed into the spaces. A sign
// is dropped and a number that is too high is cut to the limit: -350 gives 350 C, and 900 gives
// 500 C. Mistyping one keeps its old value and still goes on to the other.
void EnterNormPreheat(ui::Console& console, SystemParameters& p) {
  const auto enter = [&](int col, int& value, int highest) {
    console.GotoXY(col, 19);
    if (const auto typed = TypedInteger(console)) value = std::min(std::abs(*typed), highest);
  };
  console.WriteAt("Preheat (norm) at    C for      sec", 19, 24);
  enter(42, p.norm_preheat_temperature, kHottestNormPreheat);
  enter(51, p.norm_preheat_time, kLongestNormPreheat);
}

// These go to the heater, so one outside its range is refused and not bent into it.
void EnterTemperature(ui::Console& console, int row, int col, int lowest, int& temperature) {
  TypeOver(console, row, col, 3);
  const std::optional<int> typed = TypedInteger(console);
  // An empty optional compares as less than any number, so mistyped input fails the first test.
  // The second branch then tells it from a number out of range, and the bell rings for the latter
  // alone.
  if (typed >= lowest && typed <= records::kMaxHeaterTemperature) {
    temperature = *typed;
  } else if (typed) {
    console.Bell();
  }
}

// The order of the fields is tied to the rows in their edits: the list starts on row 8, so the
// fifth field is on row 12. A field put in or taken out means changing the row numbers of those
// below it, including row 19 in the preheat entry. The edits hold references to the store and the
// console and must not outlive them.
std::vector<Field> AutomatedFields(const ParameterContext& context) {
  ui::Console& console = context.console;
  ParameterStore& store = context.store;
  SystemParameters& p = store.parameters();
  const records::CurveRecord& record = context.current_record;
  return {
      {'E', "Exit or <space> to leave"},
      {'U', "Update INFO file", [&] { SaveParameters(console, store); }},
      {'*', fmt::format("* CHANGE system config: {:7}", records::NamesOf(p.system_type).capitals),
       [&] { ChangeSystemConfiguration(console, store); }},
      IrradiatorField(p.irradiator_type),
      BetaRateField(console, record, 12, "Top", p.top_beta_dose_rate),
      BetaRateField(console, record, 13, "Low", p.low_beta_dose_rate),
      BetaRateField(console, record, 14, "High", p.high_beta_dose_rate),
      BetaPositionField(p.beta_position),
      Switch('M', "Mode of irrad: ", p.irradiator_in_place, "irradiator in place--no pause",
             "batch irrad--signal operator"),
      Switch('N', "Normalize after batch: ", p.normalize_after_batch, "yes", "no "),
      {'X', fmt::format("Xposure time for norm: {:5} sec", p.norm_exposure_time),
       [&] {
         TypeOver(console, 18, 48, 4);
         p.norm_exposure_time = TypedInteger(console).value_or(p.norm_exposure_time);
       }},
      {'P',
       fmt::format("Preheat (norm) at{:4}C for{:5} sec", p.norm_preheat_temperature, p.norm_preheat_time),
       [&] { EnterNormPreheat(console, p); }},
      {'K', fmt::format("Kind of preheat: {}", p.preheat_kind == 'W' ? "with cooling" : "stage and continue"),
       [&] { p.preheat_kind = p.preheat_kind == 'W' ? 'S' : 'W'; }},
      {'C', fmt::format("Cool temperature{:4}C", p.cool_temperature),
       [&] { EnterTemperature(console, 21, 41, 0, p.cool_temperature); }},
      {'R', fmt::format("Ramp max temp{:4}C", p.ramp_max_temperature),
       [&] { EnterTemperature(console, 22, 38, 1, p.ramp_max_temperature); }},
      {'A', "Advanced parameters", [&] { AdvancedParameters(console, store); }},
  };
}

}  // namespace

void AutomatedParameters(const ParameterContext& context) {
  ui::Console& console = context.console;
  const SystemParameters& p = context.store.parameters();
  // This has to be a copy taken before the configuration can change, while `p` refers to the live
  // parameters. The loop below compares the two.
  const records::SystemType system_type = p.system_type;
  // If the type is changed here, the loop is not entered at all. If it stays as it was, the screen
  // opens.
  if (!p.automated_system()) ChangeSystemConfiguration(console, context.store);
  while (p.system_type == system_type) {
    const ui::Overlay overlay(console);
    ui::DrawFrame(console, {21, 6, 50, 19}, " Automated TL parameters (additional) ");
    if (ChooseField(console, {24, 8, 'E'}, AutomatedFields(context)) == 'E') return;
  }
}

}  // namespace ostrabel::files
