/*
 * Draws the text menu of analyses, highlights those that the data allow, and then settles
 * radiation and bleaching for the one chosen. ShowAnalysisMenu clears the screen and has to come
 * first, since ChooseTreatment draws its frames beside what is already there and needs the chosen
 * type. A question is asked only where the data leave more than one answer, except that the bleach
 * menu also appears for a single bleach.
 */
#include "analysis/growth/screens/analysis_menu.h"

#include <fmt/core.h>

#include "ui/frames.h"
#include "ui/menu.h"
#include "ui/messages.h"

namespace ostrabel::analysis {
namespace {

using processing::PossibleAnalyses;

// Used for drawing the items, for reading the choice and for placing the arrow, which must agree.
constexpr int kFirstItemRow = 6;

Radiation ChooseRadiation(ui::Console& console) {
  ui::DrawFrame(console, {1, 15, 23, 9}, " RADIATION CHOICE ");
  console.WriteAt("Choice= ", 20, 3);
  // Starting from the back-out key makes the loop run at least once, and backing out of the menu
  // merely shows it again.
  char key = ui::kBackOutKey;
  while (key == ui::kBackOutKey) key = ui::RunMenu(console, {3, 17, {{'B', "B(eta"}, {'G', "G(amma"}}});
  console.WriteAt(key == 'B' ? "BETA" : "GAMMA", 20, 11);
  return key == 'B' ? Radiation::kBeta : Radiation::kGamma;
}

/// A single-aliquot method has no choice of radiation: it is that of the first dose given.
Radiation FirstRadiation(const records::RunTable& runs) {
  for (const records::RunEntry& run : runs) {
    if (run.dose <= 0) continue;
    if (run.dose_letter == 'A') return Radiation::kAlpha;
    return run.dose_letter == 'G' ? Radiation::kGamma : Radiation::kBeta;
  }
  return Radiation::kBeta;
}

// The order of the tests decides: alpha types need no question, without gamma the answer is beta,
// and the operator is asked only when both are possible.
Radiation RadiationOf(ui::Console& console, const AnalysisType& type, const PossibleAnalyses& possible) {
  if (type.alpha_doses) return Radiation::kAlpha;
  if (!IsPossible(type, possible, Radiation::kGamma)) return Radiation::kBeta;
  return IsPossible(type, possible, Radiation::kBeta) ? ChooseRadiation(console) : Radiation::kGamma;
}

bool AskUseBleached(ui::Console& console) {
  console.GotoXY(26, 16);
  console.Write("Use bleached curves? ");
  return ui::WaitYesNo(console);
}

// The row must have at least one bleach, or the menu would be empty with no way to leave it. A
// slot's key is its place in kSlotKeys, so slot 10 is chosen with A, and find turns the A back
// into 10. Skipped slots do not shift the keys of later ones.
int ChooseBleachTime(ui::Console& console, const records::BleachTable& bleaches,
                     const processing::AnalysisRow& row) {
  constexpr std::string_view kSlotKeys = "0123456789ABCDEF";
  ui::Menu menu{.col = 54, .row = 4, .items = {}};
  for (int slot = 0; slot < records::kBleachSlots; ++slot) {
    if (!row.slots[slot]) continue;
    menu.items.push_back({kSlotKeys[slot], fmt::format("{}) {:8.0f} min{:>8}", kSlotKeys[slot],
                                                       bleaches[slot].time, bleaches[slot].filter)});
  }
  ui::DrawFrame(console, {51, 1, 30, 24}, " BLEACH CHOICE ");
  console.GotoXY(53, 22);
  console.Write("Choice = ");
  char key = ui::kBackOutKey;
  while (key == ui::kBackOutKey) key = ui::RunMenu(console, menu);
  return static_cast<int>(kSlotKeys.find(key));
}

}  // namespace

const AnalysisType* ShowAnalysisMenu(ui::Console& console, const AnalysisContext& context,
                                     const PossibleAnalyses& possible) {
  console.NormalVideo();
  console.ClearScreen();
  console.WriteLine("GROWTH CURVE ANALYSIS OF:" + context.data.name());
  console.WriteLine("Highlighted computations are");
  console.WriteLine("Possible with this data");

  std::string hotkeys;
  int row = kFirstItemRow;
  for (const AnalysisType& type : AnalysisTypes()) {
    const bool enabled =
        IsPossible(type, possible, Radiation::kBeta) || IsPossible(type, possible, Radiation::kGamma);
    console.WriteAttrAt(type.menu_text, row++, 1, enabled ? ui::kReverse : ui::kNormal);
    // Each type adds one character, even when disabled, so that a key's position in the string
    // equals its distance from the first item row.
    hotkeys += enabled ? type.key : ui::kNoKey;
  }
  // The $ fills the position of the blank row above Exit, which puts the E in line with the row
  // where Exit is drawn.
  hotkeys += "$E";
  console.WriteAttrAt("    E)XIT        ", row + 1, 1, ui::kReverse);
  console.GotoXY(1, row + 3);
  console.Write("    ENTER CHOICE");

  console.CursorOn();
  char key = ui::kBackOutKey;
  while (key == ui::kBackOutKey) key = ui::MenuChoice(console, 4, kFirstItemRow - 1, hotkeys, 'E');
  console.CursorOff();
  const AnalysisType* type = FindAnalysisType(key);
  if (type) console.WriteAttrAt("-->", kFirstItemRow + static_cast<int>(hotkeys.find(key)), 1, ui::kReverse);
  return type;
}

Treatment ChooseTreatment(ui::Console& console, const AnalysisContext& context, const AnalysisType& type,
                          const PossibleAnalyses& possible) {
  if (context.mode.single_aliquot()) return {FirstRadiation(context.data.runs())};

  console.CursorOn();
  Treatment treatment{RadiationOf(console, type, possible)};
  const processing::AnalysisRow row = TreatmentsOf(type, possible, treatment.radiation);
  // The yes-or-no question comes up only if both bleached and unbleached curves exist. With
  // bleached curves alone the choice of bleach follows at once.
  if (row.bleached() && (!row.unbleached || AskUseBleached(console))) {
    treatment.bleach_slot = ChooseBleachTime(console, context.data.runs().bleaches(), row);
  }
  console.CursorOff();
  return treatment;
}

}  // namespace ostrabel::analysis
