/*
 * Runs the overlay for the advanced settings as a loop: build the table of fields from the live
 * parameters, let one be chosen and edited, and start again until 'C'. The edits write straight
 * into the store's parameters through references, so a rebuilt table shows the new values and the
 * rows that now apply. The file is written once, after the loop, and then only if something
 * differs.
 */
#include "files/parameters/advanced_parameters.h"

#include <fmt/core.h>

#include <algorithm>

#include "files/parameters/fields.h"
#include "files/parameters/prompt_area.h"
#include "records/numbers.h"
#include "records/text.h"

namespace ostrabel::files {
namespace {

using records::SystemParameters;

// The lamp times fill the same 42 columns (32 of label and 10 of number), so "sec" stands under
// the YES and NO texts.
constexpr int kLabelWidth = 42;
constexpr int kShortestStabilisation = 180;

Field YesNo(char key, std::string_view label, bool& flag) {
  return Switch(key, records::PadRight(label, kLabelWidth), flag);
}

Field OnOff(char key, std::string_view label, bool& flag) {
  return Switch(key, records::PadRight(label, kLabelWidth), flag, "ON ", "OFF");
}

// `row` must be the row on which the menu shows this field, because the edit blanks the old value
// there. A number below `shortest` is raised to it: 60 typed for the stabilization time is stored
// as 180. A mistyped one changes nothing.
Field LampTime(ui::Console& console, char key, int row, std::string_view label, int& seconds, int shortest) {
  return {key, fmt::format("{:32}{:10}sec", label, seconds), [&console, row, &seconds, shortest] {
            TypeOver(console, row, 41, 9);
            if (const auto typed = TypedInteger(console)) seconds = std::max(*typed, shortest);
          }};
}

// Without a scanner the threshold is still shown, but the row has no key to choose it by.
Field GrainThreshold(ui::Console& console, SystemParameters& p) {
  const std::string value = records::FormatReal(p.grain_threshold, records::RealFormat::kTwoDecimals);
  return {p.has_scanner ? 'A' : ui::kNoKey, fmt::format("{:35}{:>10}", "Gra(in threshold", value), [&] {
            TypeOver(console, 19, 43, 10);
            p.grain_threshold = TypedReal(console).value_or(p.grain_threshold);
          }};
}

std::vector<Field> AdvancedFields(ui::Console& console, SystemParameters& p) {
  // A lamp field that does not apply becomes a gap and is not left out. The rows below would
  // otherwise move up, and the fixed rows 10, 14 and 19 given to the edits would no longer match
  // the screen, which starts at row 8.
  const auto with_lamp = [&](const Field& field) { return p.lamp_power_switch ? field : Field{}; };
  return {
      OnOff('P', "P(urge during irradiation", p.purge_during_irradiation),
      YesNo('E', "System controls E(xt QX9 power switch", p.lamp_power_switch),
      with_lamp(LampTime(console, 'S', 10, "QX9 OSL lamp S(tabilization time", p.lamp_stabilisation_time,
                         kShortestStabilisation)),
      with_lamp(OnOff('I', "QX9 OSL lamp during I(rradiation", p.lamp_during_irradiation)),
      with_lamp(OnOff('T', "QX9 OSL lamp during T(L data take", p.lamp_during_tl)),
      with_lamp(OnOff('R', "QX9 OSL lamp during pR(eheat", p.lamp_during_preheat)),
      with_lamp(LampTime(console, 'M', 14, "M(ax OSL lamp on when not used", p.lamp_max_idle_time, 0)),
      YesNo('G', "G(litch removal", p.glitch_removal),
      YesNo('Q', "Q(uadruple detector option", p.quadruple_detector_option),
      p.system_type == records::SystemType::kQX80
          ? YesNo('N', "eN(able short data mode", p.short_data_enabled)
          : Field{},
      YesNo('H', "H(as single grain scanner", p.has_scanner),
      GrainThreshold(console, p),
      {},
      {'C', "C(ontinue "},
  };
}

}  // namespace

void AdvancedParameters(ui::Console& console, ParameterStore& store) {
  const ui::Overlay overlay(console);
  const SystemParameters before = store.parameters();
  do {
    ui::DrawFrame(console, {6, 6, 50, 17}, "Advanced parameters");
  } while (ChooseField(console, {8, 8}, AdvancedFields(console, store.parameters())) != 'C');
  // The whole set is compared with the copy taken on entry, so a switch changed and then changed
  // back causes no save.
  if (store.parameters() != before) SaveParameters(console, store);
}

}  // namespace ostrabel::files
