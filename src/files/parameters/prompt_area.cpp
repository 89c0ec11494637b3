/*
 * Frames the foot of a screen and asks one-line questions inside it. Ask clears a row and writes
 * the question, AskLine reads the reply behind it, and the date entry repeats AskLine until the
 * text parses. The save helpers put up an area of their own just long enough to show a warning.
 */
#include "files/parameters/prompt_area.h"

#include <fmt/core.h>

#include "files/parameters/fields.h"
#include "ui/line_editor.h"

namespace ostrabel::files {
namespace {

constexpr ui::Rect kFrame = {2, 17, 79, 7};
constexpr int kTextCol = 4;
constexpr int kTextWidth = 76;

void ShowWarning(ui::Console& console, std::string_view warning) {
  const PromptArea area(console);
  area.Ask(warning, PromptArea::kUsualRow, ui::kReverse);
  area.Ask("Hit any key to continue", PromptArea::kUsualRow + 1);
  // Keys typed ahead would otherwise dismiss the warning before it is read.
  console.FlushKeys();
  console.WaitClickOrKey();
}

}  // namespace

PromptArea::PromptArea(ui::Console& console) : console_(console), overlay_(console) {
  ui::DrawFrame(console, kFrame, " ");
}

void PromptArea::Ask(std::string_view question, int row, ui::Attribute attribute) const {
  TypeOver(console_, row, kTextCol, kTextWidth);
  console_.SetColours(attribute);
  // Columns 4 to 79 lie between the frame's sides at 2 and 80, so a longer text is cut at 76
  // characters.
  console_.Write(question.substr(0, kTextWidth));
  console_.NormalVideo();
}

std::string PromptArea::AskLine(std::string_view question, int row) const {
  Ask(question, row);
  console_.CursorOn();
  std::string line = ui::ReadLine(console_);
  console_.CursorOff();
  return line;
}

records::PackedDate PromptArea::EnterParameterDate(std::string_view occasion, int row) const {
  for (;;) {
    if (const auto date = records::ParseDate(AskLine(fmt::format("{} date is ", occasion), row)))
      return *date;
  }
}

bool CheckUpdated(ui::Console& console, platform::IoCode code) {
  if (Failed(code)) ShowWarning(console, fmt::format(" Unable to Update, I/O err# {} ", Number(code)));
  return !Failed(code);
}

void CheckParametersSaved(ui::Console& console, const ParameterStore& store, platform::IoCode code) {
  // The directory is looked at only after a successful write, so one save brings up one warning at
  // most.
  if (CheckUpdated(console, code) && !store.StorableDataDirectory()) {
    ShowWarning(console, " DIRECTORY name too long to save: it holds for this run only ");
  }
}

void SaveParameters(ui::Console& console, ParameterStore& store) {
  CheckParametersSaved(console, store, store.WriteParameterRecord());
}

}  // namespace ostrabel::files
