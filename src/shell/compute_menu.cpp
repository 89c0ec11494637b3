#include "shell/compute_menu.h"

#include <fmt/core.h>

#include <algorithm>

#include "analysis/growth/growth_analysis.h"
#include "files/data/open_data_file.h"
#include "processing/look/look_at_curves.h"
#include "processing/normalization/normalization_menu.h"
#include "processing/print_data_menu.h"
#include "processing/ratio_tests/plateau_and_fade.h"
#include "processing/selection/select_measurement_set.h"
#include "processing/subtraction/subtract_curves.h"
#include "ui/frames.h"
#include "ui/menu.h"
#include "ui/messages.h"

namespace ostrabel::shell {
namespace {

using files::AliquotMode;

constexpr char kFileKey = 'F';
constexpr char kExitKey = 'E';

void Look(Laboratory& lab) { processing::LookAtCurves(lab.workspace, lab.graphics); }

void Subtract(Laboratory& lab) { processing::SubtractCurves(lab.workspace); }

void Plateau(Laboratory& lab) {
  processing::RunPlateauOrFadeTest(lab.workspace, lab.graphics, processing::RatioTest::kPlateau);
}

void CheckFade(Laboratory& lab) {
  if (processing::SelectMeasurementSet(lab.console, lab.data, lab.mode))
    processing::RunPlateauOrFadeTest(lab.workspace, lab.graphics, processing::RatioTest::kFade);
}

void Normalize(Laboratory& lab) {
  if (processing::SelectMeasurementSet(lab.console, lab.data, lab.mode))
    processing::NormalizationMenu(lab.workspace);
}

void GrowthCurve(Laboratory& lab) {
  analysis::RunGrowthCurveAnalysis(lab.workspace, lab.graphics, lab.compute);
}

void Utilities(Laboratory& lab) {
  processing::PrintDataMenu(lab.workspace, lab.compute.channels, lab.calibration);
}

struct Item {
  char key = ui::kNoKey;
  const char* text = "";
  /// Runs only while a file is open.
  void (*analysis)(Laboratory&) = nullptr;
};

constexpr Item kItems[] = {
    {'L', "Look", Look},
    {'S', "Subtract", Subtract},
    {'P', "Plateau", Plateau},
    {'C', "Check fade", CheckFade},
    {'N', "Normalize", Normalize},
    {'G', "Growthcurve", GrowthCurve},
    {'I', "Integrals/Utilities", Utilities},
    {kFileKey, "File..open new"},
    {kExitKey, "Exit"},
    {},
};

const Item& ItemOf(char key) { return *std::ranges::find(kItems, key, &Item::key); }

/// Which items suit the data, row by row.
struct Offer {
  std::string_view title;
  std::string_view hotkeys;
};

Offer OfferFor(const files::AnalysisMode& mode, const files::DataFileSet& data) {
  if (mode.additive()) return {"Single Aliquot Compute", "LS$$$GI$FE"};
  if (!data.subtracted_data_present()) return {"Compute (raw data only)", "LSI$FE"};
  return {"Compute", mode.regenerative() ? "L$$$$GI$FE" : "LSPCNGI$FE"};
}

std::optional<AliquotMode> AskAliquotKind(ui::Console& console) {
  console.ClearScreen();
  ui::DrawFrame(console, {12, 3, 33, 9}, "Compute");
  const char key = ui::ChooseItem(
      console,
      {15,
       6,
       {{'M', "Multiple aliquot computing"}, {'S', "Single aliquot computing"}, {}, {kExitKey, "Exit"}}});
  if (key == 'S') return AskSingleAliquotMethod(console, "Single aliquot computations");
  return key == 'M' ? std::optional(AliquotMode::kMultiple) : std::nullopt;
}

/// What one run of the file says of the kind of its data.
struct RunKind {
  bool osl = false;
  bool regenerative = false;
};

RunKind ReadRunKind(const files::DataFileSet& data, int index) {
  if (data.kind() == files::DataKind::kAliquots) {
    const auto record = data.ReadAliquot(index);
    return {.osl = record && records::IsOslCode(record->run_kind_code)};
  }
  const auto record = data.ReadCurve(index);
  return {.osl = record && IsOslRecord(*record), .regenerative = record && record->regenerative};
}

/// The first run stands for the file.
void SetOslDataMode(Laboratory& lab) {
  const RunKind first = lab.data.runs().empty() ? RunKind{} : ReadRunKind(lab.data, 0);
  lab.mode.osl_data = first.osl || first.regenerative;
}

void OpenFile(Laboratory& lab) {
  if (files::OpenDataFile(lab.workspace)) SetOslDataMode(lab);
}

/// A menu that stood without a file goes on to the choice among the new file's measurement conditions.
void OpenNewFile(Laboratory& lab) {
  const bool had_file = lab.data.is_open();
  OpenFile(lab);
  if (!had_file && !lab.mode.single_aliquot())
    static_cast<void>(processing::SelectMeasurementSet(lab.console, lab.data, lab.mode));
}

/// A break in a measurement finds that file open, and it serves if it is of the method's kind. Its aliquot
/// table was made when it was opened, without the runs measured since, so it is made again. And whether it
/// holds OSL data is judged again from its runs: the measurement keeps its own flag of what it takes, and not
/// every kind of measurement sets the analysis's, which may have been left by another file.
void EnsureOpenFile(Laboratory& lab) {
  if (lab.data.kind() != lab.mode.data_kind()) files::TLCloseFile(lab.workspace);
  if (!lab.data.is_open()) return OpenFile(lab);
  if (lab.mode.single_aliquot()) ui::ShowErrorText(lab.console, lab.data.RebuildAliquotTable());
  SetOslDataMode(lab);
}

/// By counter 0's current curve record: the curve last measured into the file, or else the last that its
/// opening read.
bool HoldsOslCurve(const files::DataFileSet& data) {
  if (data.measuring()) return IsOslRecord(data.current_curve());
  return !data.runs().empty() && ReadRunKind(data, data.runs().last_run_index()).osl;
}

void ShowOpenFileLine(ui::Console& console, const files::DataFileSet& data) {
  if (data.is_open())
    console.WriteAt(data.name() + " open" + (HoldsOslCurve(data) ? ": OSL data" : ""), 1, 1);
}

ui::Menu DrawComputeMenu(Laboratory& lab) {
  ui::Console& console = lab.console;
  const Offer offer = OfferFor(lab.mode, lab.data);
  console.CursorOff();
  console.NormalVideo();
  console.ClearScreen();
  ui::DrawFrame(console, {12, 3, 30, static_cast<int>(offer.hotkeys.size()) + 4}, offer.title);
  ShowOpenFileLine(console, lab.data);
  console.WriteAttrAt(fmt::format(" {} ", lab.parameters().profile_name), 25, 14, ui::kReverse);

  ui::Menu menu{.col = 16, .row = 5};
  for (const char key : offer.hotkeys) menu.items.push_back({key, ItemOf(key).text});
  return menu;
}

}  // namespace

std::optional<AliquotMode> AskSingleAliquotMethod(ui::Console& console, std::string_view title) {
  ui::DrawFrame(console, {15, 5, 40, 9}, title);
  const char key = ui::ChooseItem(console, {18,
                                            8,
                                            {{'A', "Additive single aliquot method"},
                                             {'R', "Regenerative single aliquot method"},
                                             {},
                                             {kExitKey, "Exit"}}});
  if (key == kExitKey) return std::nullopt;
  return key == 'A' ? AliquotMode::kSingleAdditive : AliquotMode::kSingleRegenerative;
}

void ComputeMenu(Laboratory& lab) {
  const std::optional<AliquotMode> method = AskAliquotKind(lab.console);
  lab.mode.aliquots = method.value_or(AliquotMode::kMultiple);
  if (!method) return;

  lab.mode.compute_active = true;
  lab.data.set_io_failed(false);
  EnsureOpenFile(lab);
  while (!lab.data.io_failed()) {
    const Item& item = ItemOf(ui::ChooseItem(lab.console, DrawComputeMenu(lab)));
    if (item.key == kExitKey) break;
    if (item.key == kFileKey) OpenNewFile(lab);
    if (item.analysis && lab.data.is_open()) item.analysis(lab);
  }
  lab.mode.compute_active = false;
}

}  // namespace ostrabel::shell
