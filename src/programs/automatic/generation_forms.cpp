/*
 * Runs the two forms in which the operator sets up generated SAA and SAR programs. A loop takes a
 * hotkey, and the editor of that field reads the entry, stores it straight into the caller's
 * parameters or settings and redraws the field. There is no cancel for the form as a whole:
 * "Continue" merely leaves the loop. Only the fields being edited and "Continue" are drawn, so the
 * rest of the panel must already be on the screen.
 */
#include "programs/automatic/generation_forms.h"

#include <fmt/core.h>

#include <algorithm>

#include "programs/batch/data_file_record.h"
#include "records/file_names.h"
#include "records/numbers.h"
#include "records/sources.h"
#include "records/text.h"
#include "ui/line_editor.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/number_prompts.h"

namespace ostrabel::programs {
namespace {

// Hotkey n of a form, counted from 0, belongs to row 13 + n, so the key strings and the rows of
// the fields must change together.
constexpr int kFirstRow = 13;
constexpr int kLabelColumn = 50;
/// The panel's right-hand border.
constexpr int kBorderColumn = 79;
// EditNumber cuts larger entries down to these limits.
constexpr int kHighestPreheat = 450;
constexpr int kLongestPreheat = 6000;
constexpr int kLargestTestDose = 32000;

struct Field {
  int row = 0;
  int col = 0;
  int width = 0;
};

class Form {
 public:
  Form(ui::Console& console, records::SystemParameters& parameters, AutoProgramSettings& settings,
       std::string_view data_path = {})
      : console_(console), parameters_(parameters), settings_(settings), data_path_(data_path) {
    constexpr int kPixelsPerRow = 8;
    // Row 13 gives (13 - 1) * 8 = 96, the top of the first field. It is set once per form because
    // ChooseField asks for the mouse row to be kept between choices.
    console_.SetLastMenuMouseY((kFirstRow - 1) * kPixelsPerRow);
  }

  void EditSaa() {
    records::OslParameterBlock& block = parameters_.saa_block;
    for (;;) {
      // A letter appears twice where a field takes two rows: E has rows 14 and 15, with its list
      // on row 15.
      switch (ChooseField("FEEDDIBBPC")) {
        case 'F':
          EditFileName({13, 59, 20}, settings_.saa_file_id);
          break;
        case 'E':
          EditSaaDisks({15, 51, 27}, kDepletionDiskMark);
          break;
        case 'D':
          EditSaaDisks({17, 51, 27}, kDosedDiskMark);
          break;
        case 'I':
          // The new position goes into the block and also into the general parameter, which keeps
          // the two equal.
          parameters_.beta_position = CyclePosition(18, block.beta_position);
          break;
        case 'B':
          EditDoses({20, 51, 27});
          break;
        case 'P':
          // Temperature must come before time. Its field covers columns 61 to 72 and so blanks the
          // start of the time at column 70, which the second call writes again.
          EditNumber({21, 61, 12}, block.preheat_temperature, kHighestPreheat, "{:3}C for");
          EditNumber({21, 70, 8}, block.preheat_time, kLongestPreheat, "{:3} sec");
          break;
        case 'C':
          return;
        default:
          break;
      }
    }
  }

  void EditSar() {
    records::OslParameterBlock& block = parameters_.sar_block;
    for (;;) {
      switch (ChooseField("FDIRRPETHMC")) {
        case 'F':
          EditSarDataFileName();
          break;
        case 'D':
          EditDisks({14, 57, 22}, kDosedDiskMark);
          break;
        case 'I':
          parameters_.beta_position = CyclePosition(15, block.beta_position);
          break;
        case 'R':
          EditDoses({17, 51, 27});
          break;
        case 'P':
          EditNumber({18, 65, 14}, block.preheat_temperature, kHighestPreheat, "{}C/");
          EditNumber({18, 70, 8}, block.preheat_time, kLongestPreheat, "{}s");
          break;
        case 'E':
          // This position belongs to the settings alone; the general beta position stays as it is.
          CyclePosition(19, settings_.test_dose_position);
          break;
        case 'T':
          EditTestDose();
          break;
        case 'H':
          EditNumber({21, 69, 10}, block.test_preheat_temperature, kHighestPreheat, "{}C/");
          EditNumber({21, 74, 5}, block.test_preheat_time, kLongestPreheat, "{}s");
          break;
        case 'M':
          parameters_.batch_data_mode = !parameters_.batch_data_mode;
          // The blank after "DISK" wipes the last letter of "BATCH". BATCH takes all disks through
          // each step together, DISK finishes one disk before the next.
          console_.WriteAt(parameters_.batch_data_mode ? "BATCH" : "DISK ", 22, 68);
          break;
        case 'C':
          return;
        default:
          break;
      }
    }
  }

 private:
  /// The last of the rows is "Continue".
  char ChooseField(std::string_view hotkeys) {
    // Ten hotkeys put this on row 22, eleven on row 23.
    console_.WriteAt("Continue", kFirstRow + static_cast<int>(hotkeys.size()) - 1, kLabelColumn);
    return ui::MenuChoice(console_, kLabelColumn - 1, kFirstRow - 1, hotkeys, 'C', ui::MouseRow::kKept);
  }

  void Show(const Field& field, std::string text) {
    // Text that is too long ends in '>': at width 5, "123456" shows as "1234>". Shorter text is
    // padded, so nothing of the old value remains.
    if (std::ssize(text) > field.width) text = text.substr(0, field.width - 1) + '>';
    console_.WriteAttrAt(records::PadRight(text, field.width), field.row, field.col, ui::kNormal);
  }

  /// Escape leaves the text as it was.
  std::string Edit(const Field& field, const std::string& text) {
    return ui::EditLine(console_, field.row, field.col, field.width, text).value_or(text);
  }

  // Only the name part is kept, in capitals. A blank entry is accepted and means no record that
  // opens a data file. An illegal name brings a notice, and the old name stays and is shown again.
  void EditFileName(const Field& field, std::string& name) {
    const std::string typed = records::UpperStr(records::Trimmed(Edit(field, name)));
    const std::string name_part = records::GetNamePart(typed);
    if (typed.empty() || IsLegalBaseName(name_part)) {
      name = name_part;
    } else {
      ui::ShowNotice(console_, "File id", DataFileRemarkProblem("", name_part));
    }
    Show(field, name);
  }

  // The placeholder is cleared first so that it cannot be stored as a real name. The result is
  // kept with the current data path, and SarDataFileName uses it only while that path is
  // unchanged. It is stored even after Escape, so a field left blank stays blank and the
  // placeholder does not return.
  void EditSarDataFileName() {
    std::string name = SarDataFileName(settings_, data_path_);
    if (name == kUnnamedDataFile) name.clear();
    EditFileName({13, 59, 21}, name);
    settings_.sar_data_file = TypedDataFileName{name, std::string(data_path_)};
  }

  [[nodiscard]] std::string DisksText(int mark) const {
    return records::FormatPositionList(settings_.auto_position_marks, parameters_.system_type, mark);
  }

  // The list is shown again from the marks, not from what was typed, so the screen tells what was
  // really taken over.
  void EditDisks(const Field& field, int mark) {
    records::ParsePositionList(Edit(field, DisksText(mark)), settings_.auto_position_marks,
                               parameters_.system_type, mark);
    Show(field, DisksText(mark));
  }

  /// A disk that joins one of the two lists leaves the other.
  void EditSaaDisks(const Field& field, int mark) {
    // There is one mark per position, so marking disk 4 as dosed takes it off the depletion list.
    // The other list, two rows above or below, must therefore be redrawn as well.
    EditDisks(field, mark);
    const bool dosed = mark == kDosedDiskMark;
    Show({field.row + (dosed ? -2 : 2), field.col, field.width},
         DisksText(dosed ? kDepletionDiskMark : kDosedDiskMark));
  }

  // An entry that cannot be parsed is refused as a whole: the earlier doses stay and are shown
  // again.
  void EditDoses(const Field& field) {
    records::IntList& doses = settings_.auto_dose_list;
    if (const auto typed = records::ParseIntList(Edit(field, records::FormatIntList(doses)))) {
      doses = *typed;
    } else {
      ui::ShowNotice(console_, "Irradiation", "A batch program cannot hold a time above 32767");
    }
    Show(field, records::FormatIntList(doses));
  }

  // Nothing is typed here: each choice moves on to the next position that the irradiator type
  // offers.
  char CyclePosition(int row, char& position) {
    position = records::NextBetaPosition(records::BetaPositionsOf(parameters_.irradiator_type), position);
    console_.WriteAt(BetaPositionText(position), row, 67);
    return position;
  }

  // Without an entry the value stays; otherwise it is brought into range, so a preheat of 500
  // becomes 450. The format is checked only at run time and must take exactly one integer, or fmt
  // throws.
  void EditNumber(const Field& field, int& value, int highest, std::string_view format) {
    console_.GotoXY(field.col, field.row);
    if (const auto typed = ui::ReadInteger(console_, ui::Entry::kKeyed))
      value = std::clamp(*typed, 0, highest);
    Show(field, fmt::format(fmt::runtime(format), value));
  }

  void EditTestDose() {
    console_.WriteAt(fmt::format("Test dose {}", TimeUnitText(parameters_)), 20, kLabelColumn);
    EditNumber({20, 66, 5}, parameters_.test_dose, kLargestTestDose, "{}");
    // The hint borrows the row of the test preheat. It is 29 characters long, exactly the 79 - 50
    // columns saved here; a longer one would run over the border and not be fully removed
    // afterwards.
    const std::string covered = console_.ReadScreenText(kBorderColumn - kLabelColumn, 21, kLabelColumn);
    console_.WriteAttrAt("+/- to change <Enter> accepts", 21, kLabelColumn, ui::kReverse);
    // Starting with a blank key draws the present choice before the first wait. Each + or - takes
    // effect at once, and only Enter ends the loop.
    for (char key = ' '; key != ui::kEnter; key = console_.GetKey()) {
      if (key == '+' || key == '-') parameters_.test_dose_by_tl = !parameters_.test_dose_by_tl;
      console_.WriteAt(parameters_.test_dose_by_tl ? " TL" : "OSL", 20, 71);
    }
    console_.WriteAttrAt(covered, 21, kLabelColumn, ui::kNormal);
  }

  ui::Console& console_;
  records::SystemParameters& parameters_;
  AutoProgramSettings& settings_;
  // A view, so the caller's string must outlive the form. It stays empty for the SAA form, which
  // has no use for it.
  std::string_view data_path_;
};

}  // namespace

void EditSaaGenerationForm(ui::Console& console, records::SystemParameters& parameters,
                           AutoProgramSettings& settings) {
  Form(console, parameters, settings).EditSaa();
}

void EditSarGenerationForm(ui::Console& console, records::SystemParameters& parameters,
                           AutoProgramSettings& settings, std::string_view data_path) {
  Form(console, parameters, settings, data_path).EditSar();
}

// The texts follow the order of kBetaPositions. An unknown position gives an index past the end
// and thus four blanks; all texts are equally wide, so each covers the last.
std::string_view BetaPositionText(char position) {
  constexpr std::string_view kTexts[] = {"EXT ", "TOP ", "LOW ", "HIGH"};
  const std::size_t index = records::kBetaPositions.find(position);
  return index < std::size(kTexts) ? kTexts[index] : "    ";
}

// The unit is held as its length in seconds, 1 or 60; other values show as question marks.
std::string_view TimeUnitText(const records::SystemParameters& parameters) {
  if (parameters.dose_rate_time_unit == 1) return "[sec]";
  return parameters.dose_rate_time_unit == 60 ? "[min]" : "[???]";
}

}  // namespace ostrabel::programs
