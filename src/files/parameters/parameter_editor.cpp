/*
 * Runs the main parameter screen, on which each pass draws the backdrop, builds the table of
 * fields from the live parameters and lets one be edited. Short questions are put in a prompt area
 * that lasts as long as the edit, while larger subjects lead to screens of their own. Edits change
 * the store's parameters or the current record directly, and nothing here writes them to disk
 * except through the profile menu and the screens that lead on from this one. The settings of the
 * reader link are compared before and after the whole visit.
 */
#include "files/parameters/parameter_editor.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "files/parameters/automated_parameters.h"
#include "files/parameters/fields.h"
#include "files/parameters/profile_menu.h"
#include "files/parameters/prompt_area.h"
#include "files/parameters/roi_editors.h"
#include "files/parameters/source_editor.h"
#include "records/file_names.h"
#include "records/text.h"
#include "ui/directory_listing.h"
#include "ui/messages.h"

namespace ostrabel::files {
namespace {

using records::SystemParameters;

constexpr int kFastestRamp = 25;

// An edit that asks in the prompt area. `answer` reads the reply and stores it.
std::function<void()> Asking(ui::Console& console, std::string_view question, std::function<void()> answer) {
  // The question is kept as a view, not as a copy, so it must be a literal or other text that
  // outlives the field. The prompt area stays up until `answer` returns.
  return [&console, question, answer = std::move(answer)] {
    const PromptArea area(console);
    area.Ask(question);
    answer();
  };
}

// A number out of range is moved to the nearer limit without a message, so -4 records to reserve
// become 0. Mistyped input leaves the old value. `value` is held by reference and must outlive the
// field.
std::function<void()> AskingWithin(ui::Console& console, std::string_view question, int& value, int low,
                                   int high) {
  return Asking(console, question, [&console, &value, low, high] {
    if (const auto typed = TypedInteger(console)) value = std::clamp(*typed, low, high);
  });
}

// Asks until a directory is accepted or the operator gives up. The setting is assigned at one
// place, at the end, so every earlier way out leaves the old directory in force.
void EnterDataDirectory(ui::Console& console, std::string& data_directory) {
  const PromptArea area(console);
  // Row 22 holds the question just until it is answered, and is then blanked for the next message.
  const auto confirmed = [&](std::string_view question) {
    area.Ask(question, 22, ui::kReverse);
    const bool yes = ui::WaitYesNo(console);
    area.Ask("", 22);
    return yes;
  };
  area.Ask("Current DIRECTORY is: " + data_directory);
  area.Ask("Enter <RETURN> for no change", 20);
  for (;;) {
    const std::string name = records::WithBackslash(records::Trim(area.AskLine("What is new name? ", 21)));
    if (name.empty()) return;
    if (console.files().DirectoryExists(name)) {
      // An existing directory with no data files is questioned, but it may be used: N accepts it
      // and Y asks for another name.
      const bool empty = ui::MatchingFiles(console.files(), name, "*.DAT").empty();
      if (empty && confirmed(" EMPTY DIRECTORY. Re-enter? (Y/N) ")) continue;
    } else if (const std::string_view problem = records::NewDirectoryProblem(name); !problem.empty()) {
      // A directory is made only under a name that DOS would give it, as a file is.
      area.Ask(problem, 22, ui::kReverse);
      // The reason stays on row 22 while the name is asked for again on row 21.
      continue;
    } else if (!confirmed(" NON-EXISTENT OR INVALID DIRECTORY NAME--Make it? (Y/N) ")) {
      continue;
    } else if (Failed(console.files().MakeDirectory(name))) {
      // After a failure Y asks for another name, and N leaves with the old directory.
      if (confirmed("CANNOT MAKE DIRECTORY!  Re-enter? (Y/N) ")) continue;
      return;
    }
    // Reached with a directory that was found or has just been made.
    data_directory = name;
    return;
  }
}

// The counts at the top of a plot. The take-data plot goes no higher, and anything above would not fit its
// line.
constexpr double kLargestDisplayScale = 1e9;

void EnterDisplayScale(ui::Console& console, double& scale) {
  const std::optional<double> typed = TypedReal(console);
  // The first test also turns away mistyped input, since an empty optional is less than 0; the
  // second alone would let it through. A typed 0 or 2e9 rings the bell and leaves the scale
  // unchanged.
  if (typed > 0 && typed <= kLargestDisplayScale) {
    scale = *typed;
  } else if (typed) {
    console.Bell();
  }
}

// The switch changes first, and the pulse width is asked about only when the correction has come
// on. Y keeps the width, and a mistyped new one keeps it too, with the correction left on.
void SwitchDeadTimeCorrection(ui::Console& console, SystemParameters& p) {
  p.dead_time_correction = !p.dead_time_correction;
  if (!p.dead_time_correction) return;
  const PromptArea area(console);
  area.Ask(fmt::format("Current pulse width is{:7.1f} nsec  OK? (Y/N)", p.dead_time_pulse_width));
  if (ui::WaitYesNo(console)) return;
  area.Ask("New pulse width is ", 20);
  p.dead_time_pulse_width = TypedReal(console).value_or(p.dead_time_pulse_width);
}

// A directory longer than its line, which only this run can use, shows its beginning and its end.
std::string DirectoryLine(std::string_view directory) {
  constexpr int kWidth = 48;
  constexpr int kHead = 20;
  return "Default DIRECTORY name: " +
         records::PadRight(records::ShortenInMiddle(directory, kWidth, kHead), kWidth);
}

std::string LimitsLine(const SystemParameters& p) {
  const auto in_use = [](const records::RoiTable& table) {
    return std::ranges::count_if(table, &records::Roi::in_use);
  };
  return fmt::format("Limits for integrals: {:3} to {:3}C, {} TL ROIs, {} OSL ROIs", p.tl_integral_low,
                     p.tl_integral_high, in_use(p.osl_block.tl_roi_table), in_use(p.osl_block.osl_roi_table));
}

// The edits refer to the context and the live parameters, so the table must not outlive them. The
// texts are made now and do not follow a later change.
std::vector<Field> MainFields(const ParameterContext& context) {
  ui::Console& console = context.console;
  SystemParameters& p = context.store.parameters();
  // The irradiation date belongs to the current record and not to the profile, unlike the settings
  // taken from `p`.
  records::PackedDate& irradiated = context.current_record.irradiation_date;
  return {
      {'E', "Exit or <space> to leave"},
      {'U', "Update, change or make profile ", [&] { ProfileMenu(context); }},
      {},
      SourceField(context, 'A'),
      SourceField(context, 'B'),
      SourceField(context, 'G'),
      {'I', "Irrad date: " + records::FormatPackedDate(irradiated),
       [&] { irradiated = PromptArea(console).EnterParameterDate("Irradiation", PromptArea::kUsualRow); }},
      {'M',
       "Mode of ramp: " + ChoiceName(static_cast<int>(p.ramp_mode), {"REPEAT", "SINGLE", "EXTERNAL SINGLE"}),
       Asking(console, "Rampmode= A:Repeat,B:Single,C:Ext ?=",
              [&] { p.ramp_mode = records::RampMode{TypedChoice(console, "ABC")}; })},
      {'R', fmt::format("Ramprate: {:3} C/sec", p.ramp_rate),
       Asking(console, "Ramp rate(C/sec) ?=",
              [&] {
                // A rate of 2.5 in the file stays so until a number is taken, even the one it was shown as.
                const std::optional<int> typed = TypedInteger(console);
                if (!typed) return;
                // A typed 0 becomes 1 and 40 becomes 25. The rate is kept in three places, which
                // are set together here; leaving one out would let the file, the screen and the
                // current record disagree.
                p.ramp_rate = std::clamp(*typed, 1, kFastestRamp);
                p.stored_ramp_rate = p.ramp_rate;
                // The modes that are run by hand heat at the record's rate.
                context.current_record.ramp_rate = p.ramp_rate;
              })},
      {'S', fmt::format("Scale: {:10.4f}", p.display_scale),
       Asking(console, "Display scale default ?= ", [&] { EnterDisplayScale(console, p.display_scale); })},
      {'D', DirectoryLine(p.data_directory), [&] { EnterDataDirectory(console, p.data_directory); }},
      {'L', LimitsLine(p), [&] { EditIntegrationLimits(console, p); }},
      Switch('W', "Will BLEACH samples: ", p.will_bleach),
      {'N', fmt::format("Number of rec to reserve in opening new file:{:3}", p.reserve_count),
       AskingWithin(console, "How many records to reserve when opening new file ?= ", p.reserve_count, 0,
                    records::kMaxReserveCount)},
      Switch('C', "Correct for source decay: ", p.decay_correction),
      {'F',
       fmt::format("Figure in DEADTIME correction: {}  Pulsewidth:{:5.0f} nsec",
                   p.dead_time_correction ? "YES" : "NO ", p.dead_time_pulse_width),
       [&] { SwitchDeadTimeCorrection(console, p); }},
      Switch('H', "Has IBM charset for printer: ", p.printer_ibm_charset),
      {'P', fmt::format("Port I/O address for interface:{:4}", p.interface_address),
       Asking(console, "I/O address for interface (must not conflict with other cards) ?= ",
              [&] { p.interface_address = TypedInteger(console).value_or(p.interface_address); })},
      {'T',
       "Type of Curve filter: " + ChoiceName(static_cast<int>(p.curve_filter),
                                             {"none", "3 pt boxcar", "3 pt gaussian", "5 pt gaussian"}),
       Asking(console, "Filter choice: 0:none  1:3pt boxcar  2:3pt gaussian  3:5pt gaussian",
              [&] {
                AskAt(console, 20, 16, "?= ");
                // The place of a digit in "0123" is the digit itself, and the names shown on the
                // field's line follow the same numbering.
                p.curve_filter = records::CurveFilter{TypedChoice(console, "0123")};
              })},
      {'O', fmt::format("Other parameters for {} TL system", records::NamesOf(p.system_type).model_text),
       [&] { AutomatedParameters(context); }},
  };
}

// An empty name is replaced by the main title for profile 0 alone. Another profile without a name
// shows none.
void DrawBackdrop(ui::Console& console, const ParameterStore& store) {
  const std::string& name = store.parameters().profile_name;
  const bool unnamed = store.current_profile() == 0 && name.empty();
  console.NormalVideo();
  ui::DrawFrame(console, {},
                fmt::format(" CHANGE PARAMETERS FOR : {} ", unnamed ? "Ostrabel main INFO" : name));
  console.WriteAt("First character to change ", 3, 6);
}

// What the reader link is set up from.
auto LinkSettings(const SystemParameters& p) {
  // The tuple holds copies. With references to the live parameters, the values from before the
  // edits would change along with them and a difference could not be seen.
  return std::tuple(p.system_type, p.quadruple_detector_option, p.has_scanner);
}

}  // namespace

void EditParameters(const ParameterContext& context) {
  ui::Console& console = context.console;
  const auto link_before = LinkSettings(context.store.parameters());

  // Leaving the profile menu leaves the editor too.
  for (char key = ui::kNoKey; key != 'E' && key != 'U';) {
    // The backdrop is drawn on each pass because an edit may have covered it.
    DrawBackdrop(console, context.store);
    key = ChooseField(console, {8, 5, 'E', ui::MouseRow::kKept}, MainFields(context));
  }

  // Told once, after all edits, and not for each one. An option changed and then changed back
  // gives no call.
  if (LinkSettings(context.store.parameters()) != link_before) context.configuration_changed();
  // The last key may be 'U' or one read inside an edit, so it is set here for whoever looks at it
  // after the screen.
  console.SetLastKey('E');
}

}  // namespace ostrabel::files
