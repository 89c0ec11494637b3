/*
 * Runs a menu loop around one table of disks: factors are typed, or integrated from the source
 * runs, then shown in a grid for correction and, on request, divided into the stored curves. Typed
 * factors live in the run table and integrated ones in the disk table; use_norm_factors_ says
 * which of the two FactorOf leads to. source_is_other_ says whether the source run numbers belong
 * to other_ or to the open file, so it has to change together with the sources. Leaving the grid
 * with a change resets both flags and rebuilds the table.
 */
#include "processing/normalization/normalization_menu.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "files/data/open_data_file.h"
#include "processing/normalization/disk_grid.h"
#include "processing/normalization/norm_dialogs.h"
#include "processing/selection/select_measurement_set.h"
#include "records/numbers.h"
#include "records/text.h"
#include "ui/frames.h"
#include "ui/line_editor.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/number_prompts.h"

namespace ostrabel::processing {
namespace {

// The width of the disk number and colon that DrawFactor writes as "{:3} : ".
constexpr int kFactorOffset = 6;

// With three decimals 0.0042 would keep a single digit, so factors up to 0.01, and those from 100,
// go through FormatReal.
std::string FactorText(double factor) {
  return factor >= 100 || factor <= 0.01 ? records::FormatReal(factor, records::RealFormat::kWidth7)
                                         : records::FormatFixed(factor, 7, 3);
}

class Normalization {
 public:
  explicit Normalization(const files::Workspace& workspace)
      : workspace_(workspace),
        console_(workspace.console),
        data_(workspace.data),
        maps_(BuildNormMaps(data_.runs())) {
    // use_norm_factors_ is still false here, so Factors() reads the run table and this counts the
    // selected disks whose run entry holds a factor above 0.
    normalized_ =
        static_cast<int>(std::ranges::count_if(Factors(), [](const auto& disk) { return disk.second > 0; }));
  }

  void Run() {
    for (char key = ui::kNoKey; key != 'E' && !data_.io_failed();) {
      key = ShowNormalizationMenu();
      if (key == 'R') ReadNormFromOtherFile();
      if (key == 'D' || key == 'M') ShowNormFactors(key == 'M');
      if (key == 'N' && FindFactors()) ShowNormFactors(true);
    }
  }

 private:
  char ShowNormalizationMenu() {
    const NormCoverage coverage = CheckNormCoverage(maps_);
    console_.ClearScreen();
    ui::DrawFrame(console_, {15, 7, 50, 15}, " Normalization ");
    // With 12 selected disks, a count of 0 gives the first message, 5 the second and 12 the third.
    console_.WriteAt(normalized_ == 0               ? "Data in the file have not been normalized"
                     : normalized_ < coverage.disks ? "Some data in the file are normalized"
                                                    : "Data in the file are normalized",
                     9, 17);
    if (coverage.missing < coverage.disks) console_.WriteAt("The file contains normalization data", 10, 17);
    if (maps_.runs_left_out > 0)
      console_.WriteAt(fmt::format("{} run(s) left out: disk not 0..{}", maps_.runs_left_out, kNormDisks - 1),
                       18, 17);
    // N is offered only when every selected disk has a source, which IntegrateNormCurves requires.
    return ui::RunMenu(
        console_, {17,
                   12,
                   {{'R', "Read normalization data from another file"},
                    {'M', "Manually enter normalization factors"},
                    normalized_ > 0 ? ui::MenuItem{'D', "Display normalization factors"} : ui::MenuItem{},
                    coverage.all_curves() ? ui::MenuItem{'N', "Normalize and save to file"} : ui::MenuItem{},
                    {'E', "Exit"}},
                   'E'});
  }

  /// False when the operator is to pick again.
  bool AcceptAsSource(files::DataFileSet& file) {
    // Full paths are compared, so that the open file is recognised even when it was named in
    // another way.
    if (workspace_.files.FullPath(file.path()) == workspace_.files.FullPath(data_.path())) {
      ui::DrawFrame(console_, {25, 8, 50, 10}, "WARNING");
      console_.WriteAt("This file is alredy open", 11, 37);
      console_.WriteAt("Press any key...", 13, 41);
      console_.WaitClickOrKey();
      return false;
    }
    // A copy, so that whatever the selection does to the mode stays out of the workspace.
    files::AnalysisMode its_mode = workspace_.mode;
    return SelectMeasurementSet(console_, file, its_mode);
  }

  void ReadNormFromOtherFile() {
    // Opened into a local first: when the operator gives up, other_ and the present sources stay
    // as they were.
    files::DataFileSet file(workspace_.files);
    do {
      if (!files::OpenOtherDataFile(workspace_, file)) return;
    } while (!AcceptAsSource(file));
    other_ = std::move(file);
    source_is_other_ = true;
    TakeSourcesFrom(other_->runs(), maps_);
    // The coverage is counted anew on each pass, so the report follows what the review did to the
    // table.
    while (ReportNormCoverage(console_, CheckNormCoverage(maps_), other_->name()))
      ReviewNormInfo(console_, maps_, data_.name(), other_->name());
  }

  bool FindFactors() {
    const files::DataFileSet& source = source_is_other_ ? *other_ : data_;
    const auto found =
        IntegrateNormCurves(source, EnterNormLimits(console_, source, maps_, workspace_.parameters), maps_);
    if (!found) {
      ShowReadError(console_, found.code());
    } else if (!*found) {
      ui::ShowNotice(console_, "No factors", "The normalization curves have no signal between these limits.");
    }
    // Assigns and returns the same value. Only a successful integration turns FactorOf to the disk
    // table; a read error or a mean that is not above 0 turns it back to the run table.
    return use_norm_factors_ = found && *found;
  }

  /// Of a selected disk.
  double& FactorOf(int disk) {
    DiskNorm& norm = maps_.disks[disk];
    // A selected disk has a regular run, so value() holds; for a disk without one it would throw.
    // The reference leads into the table itself, so an edit of a typed factor lands in the run
    // entry at once.
    return use_norm_factors_ ? norm.factor : data_.runs()[norm.regular_run.value()].norm_factor;
  }

  std::map<int, double> Factors() {
    std::map<int, double> factors;
    for (const int disk : maps_.SelectedDisks()) factors[disk] = FactorOf(disk);
    return factors;
  }

  void DrawFactor(int disk, GridCell cell, bool current) {
    if (!maps_.disks[disk].selected())
      return console_.WriteAt(fmt::format(" no disk {}", disk), cell.row, cell.col);
    console_.WriteAttrAt(fmt::format("{:3} : ", disk), cell.row, cell.col,
                         current ? ui::kReverse : ui::kNormal);
    // A factor that is not above 0 leaves the field blank.
    if (FactorOf(disk) > 0) console_.WriteAt(FactorText(FactorOf(disk)), cell.row, cell.col + kFactorOffset);
  }

  /// Returns whether a factor was taken.
  bool EditFactor(int disk, GridCell cell) {
    if (!maps_.disks[disk].selected()) return false;
    // The sign is dropped before the factor is shown, so a stored -1.5 that is accepted unchanged
    // becomes 1.5.
    const double old = std::abs(FactorOf(disk));
    const std::string shown = records::Trim(FactorText(old));
    const auto text = ui::EditLine(console_, cell.row, cell.col + kFactorOffset, 10, shown);
    if (!text) return false;
    // A field that was left as it was keeps the digits that it had no room to show.
    const double factor = *text == shown ? old : ui::ParseTypedNumber(*text).value_or(0);
    // Text that is no number was turned into 0 above, so like a typed 0 or a negative number it
    // leaves the old factor in place.
    if (factor > 0) FactorOf(disk) = factor;
    return factor > 0;
  }

  void ShowNormFactors(bool edit) {
    const std::vector<int> selected = maps_.SelectedDisks();
    if (selected.empty()) return ShowNoData(console_);
    // Integrated factors are held only in the disk table until they are applied, so they count as
    // a change even if no field is edited.
    bool changed = use_norm_factors_;
    DiskGrid grid = {
        .heading = "Data file " + data_.name(),
        .title = fmt::format("Normalization factors (div) {} file {}", source_is_other_ ? "for" : "in",
                             data_.name()),
        .draw = [this](int disk, GridCell cell, bool current) { DrawFactor(disk, cell, current); },
        .action_key = ui::kEnter,
        .statistics = [this] { ShowFactorStatistics(console_, NormFactorStatistics(Factors())); }};
    // The |= keeps an earlier edit on record when a later field is left without one.
    if (edit) grid.action = [&](int disk, GridCell cell) { changed |= EditFactor(disk, cell); };
    RunDiskGrid(console_, grid, selected.front());
    if (!changed) return;

    // An empty map makes ApplyNormFactors take each factor from its run entry, which is where
    // typed ones were put.
    if (AskToSaveFactors(console_))
      ShowFailure(console_, ApplyNormFactors(data_, use_norm_factors_ ? Factors() : std::map<int, double>()));
    // Saved or not, factors found from another file are done with: a later N or D takes the open file's norm
    // records again. The disks that the operator left out stay out, and the other file stays open.
    source_is_other_ = false;
    use_norm_factors_ = false;
    NormMaps own = BuildNormMaps(data_.runs());
    for (int disk = 0; disk < kNormDisks; ++disk) own.disks[disk].deselected = maps_.disks[disk].deselected;
    maps_ = own;
  }

  const files::Workspace& workspace_;
  ui::Console& console_;
  files::DataFileSet& data_;
  // Has to stay declared after data_: members are initialised in this order, and the initialiser
  // of this one reads the runs through data_.
  NormMaps maps_;
  /// Of the selected disks, when the menu started: the menu speaks of the file as it found it.
  int normalized_ = 0;
  std::optional<files::DataFileSet> other_;  ///< The last file read for its norm data; open until the end.
  bool source_is_other_ = false;             ///< The factors come from `other_`.
  /// The factors at hand were integrated, and hold for all runs of a disk. Else they are in the run table.
  bool use_norm_factors_ = false;
};

}  // namespace

void NormalizationMenu(const files::Workspace& workspace) { Normalization(workspace).Run(); }

}  // namespace ostrabel::processing
