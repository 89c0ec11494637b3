/*
 * Asks the operator for the type, dose, bleach and remark of one run, and copies the answers into
 * a data record or a batch record. RunDialog gathers them in a RunDescription, and the two
 * EnterRunInfo functions write it out only after a "Y", so leaving the dialog keeps the record as
 * it was. The beta position and the pick lists are different: they belong to the parameter store,
 * and changes to them stay whatever the verdict.
 */
#include "programs/description/run_dialog.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "files/parameters/pick_list_editor.h"
#include "programs/batch/run_settings.h"
#include "programs/description/run_line.h"
#include "records/numbers.h"
#include "records/sources.h"
#include "records/text.h"
#include "ui/frames.h"
#include "ui/line_editor.h"
#include "ui/menu.h"
#include "ui/messages.h"

namespace ostrabel::programs {
namespace {

using records::PickList;

// Not a run type: it opens the choice of beta position, after which the run type is asked again.
constexpr char kNewBetaKey = 'X';
constexpr std::size_t kFilterNameLength = 6;
constexpr ui::Rect kLowerScreen{1, 19, 80, 7};
constexpr ui::Rect kConfirmationBox{2, 13, 13, 6};

// The defaults describe a run that is not bleached.
struct Bleach {
  double minutes = 0;
  std::string filter = "none  ";
  bool before_irradiation = true;
};

// The answers of one pass through the dialog. The defaults are those of a natural run without dose
// or bleach.
struct RunDescription {
  char run_letter = kNaturalRunLetter;
  char source = ' ';  ///< Its letter; a blank without a dose.
  double irradiation_time = 0;
  Bleach bleach;
  // Unset when the operator entered no remark, which leaves the caller to choose between a blank
  // and the old remark.
  std::optional<std::string> remark;
};

struct DialogOptions {
  bool batch = false;  ///< For a batch record, not a data record.
  bool alteration = false;
  bool normalization = false;
  int run_number = 0;
  int disk = 0;
  // Only a view, so the text must outlive the dialog.
  std::string_view program_file_name;
};

// Works on references to the store's parameters and lists, not on copies. A new beta position
// therefore changes at once which time list is shown and which source the run gets.
class RunDialog {
 public:
  RunDialog(ui::Console& console, files::ParameterStore& store, const DialogOptions& options)
      : console_(console),
        store_(store),
        parameters_(store.parameters()),
        lists_(store.pick_lists()),
        options_(options) {}

  // Repeats the questions until the verdict is other than "N". Escaping from the time list counts
  // as "E", just as the exit key does.
  std::optional<RunDescription> Run() {
    DrawScreen();
    RunDescription description;
    char verdict = 'N';
    while (verdict == 'N') {
      // A data record's remark outlasts "N(o"; a batch run starts again without one.
      description = {.remark = options_.batch ? std::nullopt : description.remark};
      // Escaping from a bleach list ends the dialog for a data record, but a batch run still goes
      // on to the confirmation, with a bleach time of 0.
      verdict = AskRunType(description) && (EnterBleach(description.bleach) || options_.batch)
                    ? Confirm(description)
                    : 'E';
      ui::ClearRect(console_, kLowerScreen);
      ui::ClearRect(console_, kConfirmationBox);
    }
    // Leaves no key behind after a "Y" and an "E" after any other end, so that the console's last
    // key agrees with the result.
    console_.SetLastKey(verdict == 'Y' ? ui::kNoKey : 'E');
    return verdict == 'Y' ? std::optional(description) : std::nullopt;
  }

 private:
  [[nodiscard]] std::string_view RunTypeKeys() const {
    if (!options_.batch) return "ABCDEFGH";
    // The "$" signs stand in for B, C and D, which a normalization run may not have. They keep E
    // in fifth place, in line with the menu texts.
    return options_.normalization ? "A$$$EFGHX" : "ABCDEFGHX";
  }

  [[nodiscard]] PickList RunTypeMenu() const {
    PickList menu{.title = " RUN type  ", .col = 2, .row = 3};
    menu.texts = {"A: N",     "B: N+Beta", "C: N+Alpha", "D: N+Gamma", "E: Beta",
                  "F: Alpha", "G: Gamma",  "H: BG",      "X: new Beta"};
    for (std::string& text : menu.texts) {
      // Texts without a key are blanked and not removed, so the others stay in their rows. For a
      // data record this blanks "X: new Beta".
      if (!records::Contains(RunTypeKeys(), text[0])) text.clear();
    }
    return menu;
  }

  void DrawScreen() {
    console_.NormalVideo();
    console_.ClearScreen();
    console_.WriteAttrAt(
        fmt::format("{}{:3}{}{:3}{:>61}   ", options_.batch ? " BR#" : " Run", options_.run_number,
                    options_.batch ? "  Pos#" : "  Disk", options_.disk, options_.program_file_name),
        1, 1, ui::kReverse);
    files::DrawPickList(console_, RunTypeMenu(), false, false);
    // Only the time list of the beta position in use is drawn, so the screen has to be drawn again
    // when the position changes.
    for (const char source : {'A', parameters_.beta_position, 'G'}) {
      files::DrawPickList(console_, lists_.TimesOf(source), false, true);
    }
    files::DrawPickList(
        console_,
        {.title = " BLEACH  ", .col = 54, .row = 3, .texts = {"N(one", "B(efore rad", "A(fter rad"}}, false,
        false);
    files::DrawPickList(console_, lists_.bleach_filters, false, true);
    files::DrawPickList(console_, lists_.bleach_times, false, true);
  }

  /// A right click is no answer here: it must not describe a run by default.
  char Choose(const PickList& menu, std::string_view keys, char space_key) {
    files::HighlightTitle(console_, menu);
    // Starts as the refused key so that the loop asks at least once.
    char key = ui::kBackOutKey;
    while (key == ui::kBackOutKey) key = ui::MenuChoice(console_, menu.col - 1, menu.row, keys, space_key);
    files::NormalTitle(console_, menu);
    return key;
  }

  bool AskRunType(RunDescription& description) {
    // A reference, so the choice lands in the description directly. The loop below holds on to the
    // new-beta key and never lets it through as a run type.
    char& letter = description.run_letter;
    while ((letter = Choose(RunTypeMenu(), RunTypeKeys(), 'A')) == kNewBetaKey) ChooseBetaPosition();

    const char radiation = RadiationOf(letter);
    ui::DrawFrame(console_, {1, 20, 50, 5}, "");
    // Without radiation the source stays blank and the time 0, and no time is asked for.
    if (radiation == ' ') {
      console_.WriteAt(letter == kNaturalRunLetter ? "NATL" : "BG", 21, 3);
      return true;
    }
    // "B" means beta in general, while time lists and dose rates go by position, so it is replaced
    // by the letter of the position in use.
    description.source = radiation == 'B' ? parameters_.beta_position : radiation;
    std::string name(RadiationName(radiation));
    // Makes the first letter small, "Beta" to "beta". This works only for a name that starts with
    // a capital.
    name[0] += 'a' - 'A';
    console_.WriteAt(
        fmt::format("{}_________ {} {}", IsNaturalRunLetter(letter) ? "N+" : "  ",
                    DoseUnitName(records::SourceOf(parameters_, radiation).unit, radiation), name),
        21, 3);
    const auto time = PickIrradiationTime(lists_.TimesOf(description.source));
    if (!time) return false;
    description.irradiation_time = *time;
    console_.WriteAt(files::FormatPickValue(*time), 21, 5);
    return true;
  }

  // A data record takes any listed time. A batch record holds it as a whole number, so it is
  // rounded before the test: 32767.4 passes as 32767, while 32768 brings a notice and the list
  // again. The size is tested without the sign. Nothing is returned when the operator escapes.
  std::optional<double> PickIrradiationTime(PickList& list) {
    while (const auto index = files::EditPickList(console_, list)) {
      const double time = list.numbers[*index];
      if (!options_.batch || records::Round(std::abs(time)) <= records::kMaxInt16) return time;
      ui::ShowNotice(console_, "Irradiation", "A batch program cannot hold a time above 32767");
    }
    return std::nullopt;
  }

  void ChooseBetaPosition() {
    const std::size_t positions = records::BetaPositionsOf(parameters_.irradiator_type).size();
    // With a single position there is nothing to choose, and control goes straight back to the run
    // type.
    if (positions == 1) return;
    PickList menu{.title = " WHAT BETA? ", .col = 2, .row = 14};
    menu.texts = {"External", "Top of QX50", "Low elev.", "High elev."};
    // The keys passed to Choose are cut to the same number, so a position that the irradiator
    // lacks cannot be picked.
    if (positions == 2) menu.texts.resize(2);
    files::DrawPickList(console_, menu, true, false);
    const char key = Choose(menu, kBetaPositionKeys.substr(0, menu.texts.size()), 'E');
    // The place of the key in one list is the place of the position in the other, so both must
    // keep the same order.
    parameters_.beta_position = records::kBetaPositions[kBetaPositionKeys.find(key)];
    // Puts up the time list of the new position in place of the old one.
    DrawScreen();
  }

  /// False when the operator escapes from a list.
  bool EnterBleach(Bleach& bleach) {
    // With bleaching switched off in the parameters nothing is asked, and the unbleached defaults
    // stand.
    if (!parameters_.will_bleach) return true;
    const char key = Choose({.title = " Bleach     ", .col = 54, .row = 3}, "NBA", 'N');
    if (key == 'N') return true;
    bleach.before_irradiation = key == 'B';
    console_.WriteAt("Bleach:_________ min ", 22, 3);
    console_.WriteAt(bleach.before_irradiation ? "before irrad " : "after irrad ", 22, 24);

    if (const auto filter = files::EditPickList(console_, lists_.bleach_filters)) {
      // Filter names are cut to six characters. A data record keeps the padding blanks, while a
      // batch record gets the name trimmed.
      bleach.filter = lists_.bleach_filters.texts[*filter].substr(0, kFilterNameLength);
      if (options_.batch) bleach.filter = records::Trim(bleach.filter);
      console_.WriteAt(fmt::format("({})", bleach.filter), 22, 38);
      if (const auto time = files::EditPickList(console_, lists_.bleach_times)) {
        // Set last of all, so that an escape from either list leaves 0 minutes.
        bleach.minutes = lists_.bleach_times.numbers[*time];
        console_.WriteAt(files::FormatPickValue(bleach.minutes), 22, 10);
        return true;
      }
    }
    ui::ClearRect(console_, kLowerScreen);
    return false;
  }

  /// 'Y', 'N' or 'E'.
  char Confirm(RunDescription& description) {
    PickList menu{.title = options_.alteration ? " CHANGE OK? " : " INFO OK?  ", .col = 2, .row = 13};
    menu.texts = {"Y(es...<sp>", "N(o", "R(emark", "E(xit", "U(pdate"};
    // An alteration has no "U(pdate". It must stay the last text, because the keys are shortened
    // from the end to match: four texts leave "YNRE".
    if (options_.alteration) menu.texts.pop_back();
    for (;;) {
      files::DrawPickList(console_, menu, true, false);
      const char key = Choose(menu, std::string_view("YNREU").substr(0, menu.texts.size()), 'Y');
      if (key == 'R') {
        description.remark = AskRemark();
      } else if (key == 'U') {
        // The description is kept while the lists are edited, and the menu then comes up again.
        files::UpdatePickLists(console_, store_);
      } else {
        return key;
      }
    }
  }

  std::string AskRemark() {
    // The padding wipes a remark typed before. The prompt is 8 characters from column 3, so typing
    // starts at column 11.
    console_.WriteAt(records::PadRight("Remark: ", 40), 23, 3);
    console_.GotoXY(11, 23);
    console_.CursorOn();
    std::string remark = ui::ReadLine(console_, records::BatchRecord::kRemarkLength);
    console_.CursorOff();
    return remark;
  }

  ui::Console& console_;
  files::ParameterStore& store_;
  records::SystemParameters& parameters_;
  records::PickLists& lists_;
  DialogOptions options_;
};

}  // namespace

char NearestBetaPosition(const records::SystemParameters& parameters, double rate, records::PackedDate date) {
  // Compares the rates of the irradiator's positions on the given date and takes the closest. With
  // 0.08 to match, 0.10 beats 0.05, being 0.02 away and not 0.03. On a tie the first position
  // wins. There must be at least one position.
  return std::ranges::min(records::BetaPositionsOf(parameters.irradiator_type), {}, [&](char position) {
    return std::abs(rate - records::DoseRateOn(parameters, position, date));
  });
}

bool EnterRunInfo(ui::Console& console, files::ParameterStore& store, records::CurveRecord& record,
                  RunInfoPurpose purpose, std::string_view program_file_name) {
  records::SystemParameters& parameters = store.parameters();
  const bool alteration = purpose == RunInfoPurpose::kAlteration;
  // Must come before the dialog, which draws its time list and picks its beta source by this
  // position. It stays set even if the dialog is left.
  parameters.beta_position = NearestBetaPosition(parameters, record.beta.rate, record.irradiation_date);
  const auto description = RunDialog(console, store,
                                     {.alteration = alteration,
                                      .run_number = record.run_number,
                                      .disk = record.disk,
                                      .program_file_name = program_file_name})
                               .Run();
  if (!description) return false;

  record.natural = IsNaturalRunLetter(description->run_letter);
  record.measurement = description->run_letter != kBackgroundRunLetter;
  // Reads the beta position again, as the dialog may have changed it. All three irradiations get
  // the present rate and unit, but only the chosen source gets the time. The zeros remove doses of
  // a previous run: after a beta run of 30, alpha and gamma hold 0.
  for (const char source : {'A', parameters.beta_position, 'G'}) {
    records::Irradiation& irradiation = IrradiationOf(record, source);
    irradiation.rate = records::DoseRateOn(parameters, source, record.irradiation_date);
    irradiation.unit = records::SourceOf(parameters, source).unit;
    irradiation.time = source == description->source ? description->irradiation_time : 0;
  }
  record.bleach_time = description->bleach.minutes;
  record.bleach_filter = description->bleach.filter;
  record.bleached_before_irradiation = description->bleach.before_irradiation;
  // A new run must not inherit the remark of the one before it.
  record.remark = description->remark.value_or(alteration ? record.remark : " ");
  // Altering a record prints no line; only a newly described run does.
  if (!alteration)
    PrintRunLine(console, store.default_printer(), RunLine(record, 0, description->run_letter));
  return true;
}

bool EnterRunInfo(ui::Console& console, files::ParameterStore& store, records::BatchRecord& run,
                  const BatchRunRequest& request) {
  const auto description = RunDialog(console, store,
                                     {.batch = true,
                                      .normalization = request.normalization,
                                      .run_number = request.slot,
                                      .disk = run.position,
                                      .program_file_name = request.program_file_name})
                               .Run();
  if (!description) return false;

  run.natural = IsNaturalRunLetter(description->run_letter);
  run.measurement = description->run_letter != kBackgroundRunLetter;
  // Without a dose the source fields are blanked, or the run would keep the source it had before
  // the edit. Its irradiation date is left alone.
  if (description->source == ' ') {
    run.irradiation_type = ' ';
    run.dose_rate = 0;
    run.irradiation_unit = kNoUnit;
  } else {
    // Has to precede SetSource, which reads the date to find the dose rate.
    run.irradiation_date = request.irradiation_date;
    SetSource(run, store.parameters(), description->source);
  }
  // The time list has already refused what would round to more than 32767. A run without a dose
  // gets 0.
  run.irradiation_time = records::Round(description->irradiation_time);
  run.bleach_time = description->bleach.minutes;
  run.bleach_filter = description->bleach.filter;
  run.bleach_before_irradiation = description->bleach.before_irradiation;
  // The run's earlier remark is not kept, unlike that of an altered data record.
  run.remark = description->remark.value_or(" ");
  return true;
}

}  // namespace ostrabel::programs
