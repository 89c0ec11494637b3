/*
 * Asks the operator by menu for the fit function, the error model and the normalization, and
 * writes the answers into the caller's FitChoice or ComputeState. The first two go through
 * ChooseDigit, which turns a string of digits into a menu and gives back the number chosen; that
 * number then serves directly as a table index or an enum value. Some answers lead to a second
 * question, such as a degree or a relative error.
 */
#include "analysis/growth/screens/fit_dialogs.h"

#include <fmt/core.h>

#include "processing/aliquots/aliquot_signals.h"
#include "records/numbers.h"
#include "records/text.h"
#include "ui/frames.h"
#include "ui/menu.h"
#include "ui/number_prompts.h"

namespace ostrabel::analysis {
namespace {

using fitting::ErrorModel;
using fitting::FunctionType;

constexpr int kItemCol = 54;
constexpr int kFirstItemRow = 3;

/// Row by row, the digits on offer; kNoKey leaves a row empty.
template <typename Text>
int ChooseDigit(ui::Console& console, std::string_view title, int prompt_row, std::string_view keys,
                Text text_of) {
  ui::Menu menu{.col = kItemCol, .row = kFirstItemRow, .items = {}};
  for (const char key : keys) {
    // text_of must see real digits only: for kNoKey, key - '0' would be no valid index into the
    // tables behind it.
    menu.items.push_back({key, key == ui::kNoKey ? "" : fmt::format("{}){}", key, text_of(key - '0'))});
  }
  ui::DrawFrame(console, kSidePanel, title);
  console.GotoXY(kItemCol, prompt_row);
  console.Write("Enter selection: ");
  console.CursorOn();
  // Starting from kNoKey makes the menu run at least once, and an answer that is no digit runs it
  // again.
  char key = ui::kNoKey;
  while (!records::IsDigit(key)) key = ui::RunMenu(console, menu);
  console.CursorOff();
  return key - '0';
}

int ChooseDegree(ui::Console& console) {
  return ChooseDigit(console, " SELECT POLYNOMIAL ", 12, "123456789", [](int degree) {
    // Degrees from 4 up share the last ending: 2 gives index 1, "nd", and 7 gives min(7, 4) - 1 =
    // 3, "th".
    constexpr std::string_view kEndings[] = {"st", "nd", "rd", "th"};
    return fmt::format("-{} abDegree polynomial", kEndings[std::min(degree, 4) - 1]);
  });
}

int ChooseDecayTerms(ui::Console& console) {
  return ChooseDigit(console, " SELECT EXPONENTIAL DECAY ", 12, "01234", [](int terms) {
    return terms == 0 ? " linear decay" : fmt::format(" {} exponent{}", terms, terms > 1 ? "s" : "");
  });
}

/// As a fraction, to a tenth of a per cent.
double AskRelativeError(ui::Console& console) {
  // Row 6 is that of key 3 in both error model menus, three below the first item, and the star
  // goes one column to its left.
  console.WriteAt("*", 6, 53);
  console.WriteAt("Enter relative error in %", 10, kItemCol);
  console.CursorOn();
  while (true) {
    ui::ClearRect(console, {59, 11, 18, 1});
    console.GotoXY(59, 11);
    const double per_cent = ui::ReadReal(console, ui::Entry::kLine).value_or(0);
    // The entry is rounded before it is tested: 2.5 gives 25 and returns 0.025, while 0.04 rounds
    // to 0 and is asked again, as is an entry without a number.
    const int tenths = records::Round(10 * per_cent);
    if (tenths <= 0 || per_cent > 100) continue;
    console.CursorOff();
    return tenths / 1000.0;
  }
}

}  // namespace

void SelectFitType(ui::Console& console, const files::AnalysisMode& mode, FitChoice& choice) {
  const int row = ChooseDigit(console, " SELECT FIT TYPE ", 10, mode.additive() ? "145$$8" : "123456",
                              [](int i) { return fmt::format(" {}", fitting::kFunctionFamilies[i].name); });
  const FunctionType family = fitting::kFunctionFamilies[row].code;
  if (family == FunctionType::kExponentialDecay) {
    // Only the number of terms is stored; choice.function keeps its earlier value.
    choice.decay_terms = ChooseDecayTerms(console);
  } else {
    choice.function = family == FunctionType::kPolynomial ? WithOrder(family, ChooseDegree(console)) : family;
  }
}

void SelectErrorModel(ui::Console& console, const files::AnalysisMode& mode, FitChoice& choice) {
  // One disk has no replicates to calculate errors from.
  choice.error_model = ErrorModel{
      ChooseDigit(console, " SELECT ERROR MODEL ", 10, mode.regenerative() ? "0$$34" : "0$234",
                  [](int model) { return fmt::format(" {}", ErrorModelName(ErrorModel{model})); })};
  choice.relative_error = choice.error_model == ErrorModel::kFixedError ? AskRelativeError(console) : 1;
}

void SelectNormOption(ui::Console& console, const files::AliquotTable& table,
                      processing::ComputeState& state) {
  ui::Menu menu{.col = 22, .row = 9, .items = {{'N', "N(o normalization"}}, .space_key = 'E'};
  if (processing::CanNormalizeAliquots(table, false)) menu.items.push_back({'O', "O(SL normalization"});
  if (processing::CanNormalizeAliquots(table, true)) menu.items.push_back({'T', "T(L normalization"});
  menu.items.push_back({});
  menu.items.push_back({'E', "E(xit"});

  ui::DrawFrame(console, {20, 7, 30, 10}, "Select norm option");
  const char key = ui::RunMenu(console, menu);
  // Exit matches none of these tests and so leaves the state as it was. N switches the
  // normalization off but does not touch norm_by_tl.
  if (key == 'N') state.norm_enabled = false;
  if (key == 'O' || key == 'T') {
    state.norm_enabled = true;
    state.norm_by_tl = key == 'T';
  }
}

}  // namespace ostrabel::analysis
