/*
 * Lets the operator enter the dose rate constants and writes them, together with the labels, into
 * the label file. RunAgeConstantsEditor() first reads and checks the labels text, then takes the
 * constants of the existing label file as a starting point. EditAgeConstants() changes that copy
 * in memory, and WriteLabelFile() is reached only if the operator chooses to continue. A constant
 * counts as entered once it is above 0, a rule that the display and the closing prompt share.
 */
#include "analysis/age/constants_editor.h"

#include <fmt/core.h>

#include <algorithm>

#include "analysis/age/form_layout.h"
#include "analysis/age/number_field.h"
#include "records/numbers.h"
#include "ui/frames.h"
#include "ui/line_editor.h"
#include "ui/messages.h"

namespace ostrabel::analysis {
namespace {

using records::AgeConstants;

struct Constant {
  std::string_view label;
  double AgeConstants::*value;
};

// The order is that of the rows on the screen and of the entry loop. Each label is 30 characters
// long, so that the value starts at kValueColumn.
constexpr Constant kConstants[] = {
    {"  H2O attenuation    |    THA=", &AgeConstants::tha},
    {"                     |    THB=", &AgeConstants::thb},
    {"                     |    THG=", &AgeConstants::thg},
    {"  Doserates     U:  A|  TUADR=", &AgeConstants::tuadr},
    {"  mrad a-1 ksec-1   B|  TUBDR=", &AgeConstants::tubdr},
    {"  cm-2              G|  TUGDR=", &AgeConstants::tugdr},
    {"                Th: A| TTHADR=", &AgeConstants::tthadr},
    {"                    B| TTHBDR=", &AgeConstants::tthbdr},
    {"                    G| TTHGDR=", &AgeConstants::tthgdr},
    {"  Doserates     K2O:B|  TKBDR=", &AgeConstants::tkbdr},
    {"  mrad a-1 wt%-1    G|  TKGDR=", &AgeConstants::tkgdr},
};

constexpr int kConstantCount = std::size(kConstants);
constexpr int kFirstRow = 5;
constexpr int kValueColumn = 31;
constexpr int kValueWidth = 10;
constexpr int kPromptRow = 24;

/// A dot for each line read: those of the intro on row 13, those of the left page over them one column
/// further left, and those of the right page on row 14, where the first line after "$R" gets none.
void ShowLineRead(ui::Console& console, records::LabelsPart part, int line) {
  constexpr int kDotRow = 13;
  constexpr int kFirstDotCol = 15;
  if (part == records::LabelsPart::kIntro) {
    console.WriteProgressAt(".", kDotRow, kFirstDotCol + 1 + line);
  } else if (part == records::LabelsPart::kLeftPage) {
    console.WriteProgressAt(".", kDotRow, kFirstDotCol + line);
  } else if (line > 0) {
    console.WriteProgressAt(".", kDotRow + 1, kFirstDotCol + line - 1);
  }
}

std::optional<records::Labels> ReadLabels(ui::Console& console) {
  const auto text = console.files().ReadText(records::kLabelsTextName);
  auto labels =
      text ? records::ParseLabelsText(
                 *text, [&console](records::LabelsPart part, int line) { ShowLineRead(console, part, line); })
           : std::nullopt;
  console.machine().Poll();
  std::optional<std::string> fault;
  // The labels are empty both when the text cannot be read and when it cannot be parsed, so the
  // reading error has to be ruled out first.
  if (!text) {
    fault = ui::ErrorText(Number(text.code()));
  } else {
    fault = labels ? FindLabelFault(*labels) : "it needs a line $H, 24 lines of help and a line $E";
  }
  if (!fault) return labels;
  ui::ShowNotice(console, "ERROR", fmt::format("Can't use {}: {}", records::kLabelsTextName, *fault));
  return std::nullopt;
}

void ShowConstant(ui::Console& console, int index, double value, int underscores) {
  console.GotoXY(1, kFirstRow + index);
  console.Write(kConstants[index].label);
  // A value of 0 or below is shown as underscores, as still to be entered. Clearing the rest of
  // the line removes what a longer entry left behind.
  console.Write(value > 0 ? records::FormatFixed(value, kValueWidth, 4) : std::string(underscores, '_'));
  console.ClearToEndOfLine();
}

/// Offered only when every constant is positive.
bool AskToContinue(ui::Console& console, const AgeConstants& constants) {
  if (!std::ranges::all_of(kConstants, [&](const Constant& c) { return constants.*c.value > 0; }))
    return false;
  console.WriteAt("R(EDO, C(ONTINUE?", kPromptRow, 4);
  // Any key other than C means redo: the prompt is wiped and editing goes on.
  if (console.GetKey() == 'C') return true;
  ui::ClearRect(console, {4, kPromptRow, 22, 1});
  return false;
}

/// Returns whether the operator wants the constants written.
bool EditAgeConstants(ui::Console& console, AgeConstants& constants) {
  console.ClearScreen();
  console.WriteAt("CONSTANTS FOR VESDRA:", 1, 1);
  for (int i = 0; i < kConstantCount; ++i) ShowConstant(console, i, constants.*kConstants[i].value, 8);
  // Asking before any entry lets a complete set of constants be written again unchanged, which is
  // enough when only the labels are new.
  if (AskToContinue(console, constants)) return true;

  console.WriteAt("  Enter a value, <SPACE> to skip ahead, 'E' to escape", 3, 1);
  for (int i = 0;;) {
    double& value = constants.*kConstants[i].value;
    console.CursorOn();
    const auto number = ReadNumberField(
        console, {.row = kFirstRow + i, .col = kValueColumn, .underscores = kValueWidth, .end_key = ' '});
    console.CursorOff();
    // Fetched before AskToContinue() can run, because that waits for a key of its own.
    const char key = console.LastKey();
    if (key == 'E') return false;
    // Without a new number the old value stays.
    value = number.value_or(value);
    if (number || value > 0) ShowConstant(console, i, value, kValueWidth);
    // After the last of the 11 constants the index returns to 0. A key that brings neither a
    // number nor a skip leaves the operator on the same row.
    if (number || key == ' ') i = (i + 1) % kConstantCount;
    // Skipping ahead does not bring up the prompt, so the operator can walk through a complete
    // list to the constant that needs changing.
    if (key != ' ' && AskToContinue(console, constants)) return true;
  }
}

void WriteLabelFile(ui::Console& console, const records::LabelFile& file) {
  console.GotoXY(4, kPromptRow);
  // The trailing blanks bring this to 17 characters, just enough to cover the prompt that
  // AskToContinue() leaves standing after C.
  console.Write("WRITING.....     ");
  if (!Failed(console.files().Replace(records::kLabelFileName, records::EncodeLabelFile(file)))) {
    console.Write("FINISHED");
    return;
  }
  console.GotoXY(1, 21);
  console.ReverseVideo();
  console.WriteLine("UNABLE TO OPEN VESDRA.LBL ");
  console.WriteLine("CHECK DIRECTORY           ");
  console.WriteLine("EXITING TO SYSTEM LEVEL     ");
  console.NormalVideo();
  console.Write("        Hit any key to continue ... ");
  console.WaitKey();
}

AgeConstants ReadLabelConstants(const platform::FileSystem& files) {
  const auto bytes = files.ReadBytes(records::kLabelFileName);
  // A label file that cannot be read or decoded is no obstacle: editing then starts from a default
  // AgeConstants.
  return bytes ? records::DecodeAgeConstants(*bytes).value_or(AgeConstants{}) : AgeConstants{};
}

}  // namespace

void RunAgeConstantsEditor(ui::Console& console) {
  ui::DrawFrame(console, {1, 1, 80, 24}, "Pensorik");
  console.WriteAt("PENSORIK entry of doserate constants for VESDRA", 6, 11);
  console.GotoXY(11, 8);
  console.Write("HIT <ENTER> KEY TO CONTINUE.");
  ui::ReadLine(console, 0);

  const auto labels = ReadLabels(console);
  // Leaves before anything is written, so faulty labels do not replace the existing label file.
  if (!labels) return;
  records::LabelFile file{*labels, ReadLabelConstants(console.files())};
  // On escape, values already typed are lost with this copy and the label file stays as it was.
  if (EditAgeConstants(console, file.constants)) {
    WriteLabelFile(console, file);
  } else {
    console.WriteAt("Pensorik aborted... Exit to main menu", kPromptRow, 4);
  }
}

}  // namespace ostrabel::analysis
