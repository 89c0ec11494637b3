/*
 * Lets the operator pick runs or disks, draws their curves and obeys single-key commands until
 * told to stop. LookAtCurves asks for the kind of view and hands it to a Viewer, which keeps the
 * marks, the loaded picture, the settings and any failure between commands. Commands that change
 * what is shown load the picture again, while the others alter settings that the next redraw picks
 * up. An empty selection or a failure ends the loop as E(xit does, and the scale goes back to the
 * profile each time.
 */
#include "processing/look/look_at_curves.h"

#include <algorithm>
#include <array>
#include <utility>

#include "files/pickers/run_pickers.h"
#include "graphics/command_bar.h"
#include "graphics/graph_input.h"
#include "graphics/plot_text.h"
#include "graphics/printing/print_plot.h"
#include "processing/curves/run_search.h"
#include "processing/file_errors.h"
#include "processing/look/look_drawing.h"
#include "processing/look/temperature_shift.h"
#include "records/numbers.h"
#include "ui/frames.h"
#include "ui/menu.h"

namespace ostrabel::processing {
namespace {

using records::CurveFilter;

constexpr double kUsualScale = 10000;
// A blank row holds the place of a command that does not apply, so that the rows below it do not
// move up.
constexpr const char* kNoItem = " ";

// The two flags give four views: one raw run, one raw disk, several subtracted runs, or the growth
// data of several disks.
struct View {
  bool raw = true;
  bool disks = false;
};

std::optional<View> ChooseView(const files::Workspace& workspace) {
  ui::Console& console = workspace.console;
  const bool additive = workspace.mode.additive();
  console.ClearScreen();
  // With nothing but raw data there is no choice to make, so the menu is skipped.
  if (!workspace.data.subtracted_data_present()) return View{.disks = additive};
  ui::DrawFrame(console, {1, 1, 22, 6}, "Look");
  ui::Menu menu{3, 3, {{'R', "R(aw"}, {'S', "S(ubtracted"}, {'E', "E(xit"}}};
  if (workspace.mode.regenerative())
    menu.items = {{'D', "D(isk growth data"}, {'I', "I(ndividual curves"}, {'E', "E(xit"}};
  const char key = ui::RunMenu(console, menu);
  if (key == 'E' || key == ui::kBackOutKey) return std::nullopt;
  // The menu for regenerative data has no R, so both of its views come out with `raw` false.
  return View{.raw = key == 'R', .disks = additive || key == 'D'};
}

/// Each row answers to its first character.
char Choose(graphics::Graphics& graphics, const graphics::CommandBar& bar) {
  std::string keys;
  // Blank rows get a key too, which keeps the keys in step with the rows.
  for (const std::string& row : bar.rows) keys += row == kNoItem ? ui::kNoKey : row.front();
  graphics::DrawCommandBar(graphics, bar);
  return graphics::GraphMenuChoice(graphics, bar, keys);
}

// The first character of `row` is the key that finds the entry, so it must be unique within
// kFilters.
struct FilterChoice {
  const char* row;
  const char* name;
  CurveFilter filter;
};

constexpr std::array<FilterChoice, 4> kFilters = {{
    {"B(oxcar", "Boxcar", CurveFilter::kBoxcar3},
    {"3(pt gauss.", "3pt gaus", CurveFilter::kGaussian3},
    {"5(pt gauss.", "5pt gaus", CurveFilter::kGaussian5},
    {"N(one", "None", CurveFilter::kNone},
}};

const FilterChoice& ChooseViewFilter(graphics::Graphics& graphics) {
  graphics::CommandBar bar = graphics::CornerCommandBar(graphics.layout(), "Filter?", {});
  bar.y += records::Round(1.5 * graphics.layout().line_pitch);
  for (const FilterChoice& choice : kFilters) bar.rows.emplace_back(choice.row);
  graphics.plot().ClearLeftPanel();
  // The result refers into kFilters, which lasts as long as the program, so the viewer can keep
  // its address.
  return *std::ranges::find(kFilters, Choose(graphics, bar), [](const auto& choice) { return *choice.row; });
}

class Viewer {
 public:
  Viewer(const files::Workspace& workspace, graphics::Graphics& graphics, View view)
      : workspace_(workspace),
        data_(workspace.data),
        graphics_(graphics),
        view_(view),
        settings_{.scale = workspace.parameters.display_scale} {}

  void Run() {
    // The first pick comes before the test, so backing out of it with nothing marked never enters
    // the loop. A failed load is noticed before the next Draw.
    for (Pick(); marks_.any() && !failure_;) {
      Draw();
      const char key = Choose(graphics_, Bar());
      if (key == 'E') break;
      Obey(key);
    }
    workspace_.parameters.display_scale = settings_.scale;
    // The failure is reported on the text screen, so graphics has to be left first.
    graphics_.LeaveGraphics();
    workspace_.console.ClearScreen();
    ShowFailure(workspace_.console, failure_);
  }

 private:
  void Obey(char key) {
    switch (key) {
      // The raw bar offers L and W, the other one A. All three lead back to the picker.
      case 'A':
      case 'L':
      case 'W':
        return Pick();
      case 'N':
        return Next();
      case 'F':
        filter_ = &ChooseViewFilter(graphics_);
        return LoadAndFit();
      case 'S':
        // Intensities are divided by the scale, so an entry that is too small is raised to the
        // least one.
        settings_.scale = std::max(graphics::GraphInputReal(graphics_, "New scale ?= "), kLeastLookScale);
        return;
      case 'C':
        settings_.connect_peaks = true;
        return;
      case 'O':
        settings_.second_legend_page = !settings_.second_legend_page;
        return;
      case 'P':
        return Print();
      case 'T':
        return Shift();
    }
  }

  void Pick() {
    // The pickers work on the text screen. Draw enters graphics again.
    graphics_.LeaveGraphics();
    const files::PickMode mode = view_.raw ? files::PickMode::kSingle : files::PickMode::kSeveral;
    const std::string title = std::string(view_.disks ? "Select disk" : "Select run") +
                              (view_.raw ? " for RAW DATA plot" : "s for Look");
    marks_ = view_.disks ? files::SelectDisks(workspace_.console, data_.aliquots(), {title, mode})
                         : files::SelectRuns(workspace_.console, data_.runs(), {title, mode});
    current_ = files::FirstMarked(marks_);
    // A new choice starts on the first legend page and without peak lines. Only the scale carries
    // over.
    settings_ = {.scale = settings_.scale};
    if (marks_.any()) LoadAndFit();
  }

  void Next() {
    // Disks wrap round: with 12 of them, index 11 is followed by 0. A run without a successor
    // stays where it is. The marks are not moved, as the raw view reads by `current_` alone.
    current_ = view_.disks ? (current_ + 1) % data_.aliquots().size()
                           : StepRun(data_.runs(), current_, 1).value_or(current_);
    LoadAndFit();
  }

  [[nodiscard]] platform::IoResult<LookPicture> ReadPicture() const {
    if (!view_.raw)
      return view_.disks ? DiskGrowthPicture(data_, marks_) : SubtractedRunsPicture(data_, marks_);
    if (view_.disks) return RawDiskPicture(data_, current_);
    // Only raw runs are filtered. Until a filter has been chosen they are read with kNone.
    return RawRunPicture(data_, current_, filter_ ? filter_->filter : CurveFilter::kNone);
  }

  void Load() {
    auto picture = ReadPicture();
    if (picture) {
      picture_ = std::move(*picture);
    } else {
      // The old picture stays in place but is not drawn again, because a failure ends the loop in
      // Run.
      failure_ = PassFailure{picture.code()};
    }
  }

  void LoadAndFit() {
    Load();
    // An empty `highest` compares as less than 0, so a picture without one keeps the scale in use.
    if (picture_.highest > 0) settings_.scale = records::ChooseAxisScale(*picture_.highest).max;
  }

  void Draw() {
    graphics_.EnterGraphics();
    graphics::Plot& plot = graphics_.plot();
    DrawLookPicture(plot, picture_, settings_);
    if (filter_) {
      const graphics::PlotLayout& layout = plot.layout();
      plot.FullViewport().Text({layout.Chars(0.5), layout.line_pitch}, "Filter is:", plot.colours().text);
      plot.FullViewport().Text({layout.Chars(0.5), 2 * layout.line_pitch}, filter_->name,
                               plot.colours().text);
    }
    // Print sets the flag and the redraw after it clears it, so the message lasts for one picture.
    if (std::exchange(printer_missed_, false)) graphics::ShowBottomLine(plot, "NO PRINTER");
  }

  [[nodiscard]] graphics::CommandBar Bar() const {
    // Filter and temperature shift are offered only for runs whose axis is not in channels.
    const bool glow_curves = !workspace_.mode.single_aliquot() && picture_.axis != LookAxis::kChannels;
    std::vector<std::string> rows;
    if (view_.raw) {
      rows = {"L(ist", "N(ext", "W(hat #", "P(rint", "S(cale", glow_curves ? "F(ilter" : kNoItem,
              kNoItem, kNoItem};
    } else {
      rows = {"A(nother", "P(rint", "S(cale", "C(onnect", glow_curves ? "T(empshift" : kNoItem};
      // Without this row a legend that fits on one page could be turned to a second page that does
      // not exist.
      if (std::ssize(picture_.list) > LegendPageSize(graphics_.plot())) rows.emplace_back("O(ther Page");
    }
    rows.emplace_back("E(xit");
    return graphics::CornerCommandBar(graphics_.layout(), "Look", std::move(rows));
  }

  void Print() {
    printer_missed_ = !workspace_.console.printer().PrinterReady();
    // PrintPlot gets a pointer to the bar, so the bar must live until that call returns.
    const graphics::CommandBar bar = Bar();
    graphics::PrintPlot(graphics_, workspace_.default_printer,
                        [this](graphics::Plot& page) { DrawLookPicture(page, picture_, settings_); },
                        {.bar = &bar, .return_message = "Please wait for the screen output..."});
  }

  void Shift() {
    failure_ = ShiftSubtractedCurve(graphics_, data_, picture_, settings_);
    // Reads the shifted curve back. The scale is not fitted again, so the picture can be compared
    // with the one before.
    if (!failure_) Load();
  }

  const files::Workspace& workspace_;
  files::DataFileSet& data_;
  graphics::Graphics& graphics_;
  View view_;
  LookSettings settings_;
  records::RunSelection marks_;
  int current_ = 0;                       ///< The run or disk of the raw view.
  const FilterChoice* filter_ = nullptr;  ///< Until one has been chosen.
  LookPicture picture_;
  std::optional<PassFailure> failure_;
  bool printer_missed_ = false;
};

}  // namespace

void LookAtCurves(const files::Workspace& workspace, graphics::Graphics& graphics) {
  // Done before the menu because the viewer starts from this value, and a stored scale below the
  // least one cannot be used.
  if (workspace.parameters.display_scale < kLeastLookScale) workspace.parameters.display_scale = kUsualScale;
  if (const std::optional<View> view = ChooseView(workspace)) Viewer(workspace, graphics, *view).Run();
}

}  // namespace ostrabel::processing
