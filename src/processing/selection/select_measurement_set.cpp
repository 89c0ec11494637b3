/*
 * Lets the operator pick one measurement condition when a file holds several, and does without a
 * screen otherwise. SelectMeasurementSet lists the conditions and hands them to ConditionScreen,
 * which redraws its table before each event and turns keys and mouse clicks alike into one key
 * character. Move applies that character to the current column, and S or Q ends the loop. The
 * choice then becomes the selection flags of the runs and the OSL flag of the mode.
 */
#include "processing/selection/select_measurement_set.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "processing/selection/conditions.h"
#include "records/numbers.h"
#include "ui/frames.h"

namespace ostrabel::processing {
namespace {

using records::RunCategorySet;
using records::SelectionId;
using enum records::RunCategory;

/// The conditions after these are on further pages, which Next and Previous turn.
constexpr std::string_view kColumnIds = "123456789ABCDEF";
// No column id is the letter of a command, so Move can tell a column from N or P. A longer list of
// ids must keep to that.
constexpr int kColumnsOnPage = static_cast<int>(kColumnIds.size());
constexpr int kFirstColumnCol = 16;
// At four cells each from column 16, the fifteenth column starts at 72 and still fits the 80-cell
// frame.
constexpr int kColumnPitch = 4;
constexpr int kIdRow = 3;
constexpr int kFirstKindRow = 9;
// Clicks below this row hit no column. It must stay in step with MeasurementKinds, whose six
// entries fill rows 9 to 14, and the commands start at row 16.
constexpr int kLastKindRow = 14;
constexpr platform::Duration kClickPause = std::chrono::milliseconds(200);

struct MeasurementKind {
  const char* name;
  RunCategorySet treatment;
  /// Any of them will do.
  std::vector<RunCategorySet> doses;
};

// Each entry of `doses` is added to the treatment and tested by itself. `none` is a single
// alternative that asks for the absence of all three radiations, while `any` is three alternatives
// of one radiation each.
std::vector<MeasurementKind> MeasurementKinds() {
  const std::vector<RunCategorySet> none = {{kNoAlpha, kNoBeta, kNoGamma}};
  const std::vector<RunCategorySet> any = {{kAlpha}, {kBeta}, {kGamma}};
  const std::vector<RunCategorySet> beta_or_gamma = {{kBeta}, {kGamma}};
  return {{"Natural", {kNatural, kUnbleached}, none},
          {"N+dose", {kNatural, kUnbleached}, any},
          {"N+bleach", {kNatural, kBleached}, none},
          {"N+bleach+dose", {kNatural, kBleached, kBleachedBefore}, beta_or_gamma},
          {"N+dose+bleach", {kNatural, kBleached, kBleachedAfter}, beta_or_gamma},
          {"Dose", {kNotNatural, kUnbleached}, any}};
}

struct Command {
  int row;
  std::string_view text;  ///< Its first letter is its key.
};

constexpr Command kCommands[] = {{16, "N(ext"}, {17, "P(revious"}, {18, "S(elect"}, {20, "Q(uit"}};

int LightSourceOf(const SelectionId& id) { return id.kind - records::kFirstOslRunKind; }

// Power is on a scale where 255 is the maximum, so 51 shows as 20 %. The background is in tenths,
// so 123 shows as 12.3/s.
std::vector<std::string> DescribeCondition(const SelectionId& id) {
  if (!id.is_osl()) {
    return {"TL glow curves", "", fmt::format("Ramprate: {}C/s", id.heating_rate),
            fmt::format("Max temp: {}C", id.temperature)};
  }
  const records::TimeBasePoints& points = id.time_base_points;
  return {id.kind == records::kInfraredRunKind
              ? "IRSL shine curves "
              : fmt::format("OSL shine curves for device #{}", LightSourceOf(id)),
          "",
          fmt::format("Power      : {}% max", records::Round(id.power / 255.0 * 100)),
          fmt::format("Sample temp: {}C", id.temperature),
          fmt::format("Time bases : {}x10ms; {}x100ms; ", points[0], points[1]),
          fmt::format("             {}x1s; {}x10s; ", points[2], points[3]),
          fmt::format("Background : {:.1f}/s", id.background / 10.0)};
}

class ConditionScreen {
 public:
  ConditionScreen(ui::Console& console, const files::DataFileSet& data,
                  const std::vector<SelectionId>& conditions)
      : console_(console), data_(data), conditions_(conditions) {}

  /// Nothing for Quit.
  std::optional<SelectionId> ChooseCondition() {
    platform::Mouse& mouse = console_.mouse();
    mouse.Reset();
    mouse.SetRange({8, 624, 8, 184});
    mouse.Show();
    char key = ui::kNoKey;
    // The list of conditions must not be empty, since the details and the result both index it.
    // The caller opens the screen only for two or more.
    while (key != 'S' && key != 'Q') {
      DrawConditionTable();
      ShowConditionDetails();
      const ui::Event event = console_.NextEvent();
      // An event without a key must carry a click, which is read unchecked.
      key = event.key ? ui::FoldKey(*event.key) : KeyOf(*event.click);
      const int before = current_;
      Move(key);
      // A button held down would otherwise run through the columns.
      if (event.click && current_ != before) console_.machine().Delay(kClickPause);
    }
    mouse.Reset();
    return key == 'S' ? std::optional(conditions_[current_]) : std::nullopt;
  }

 private:
  [[nodiscard]] int count() const { return static_cast<int>(conditions_.size()); }
  // With 15 columns to a page, index 17 gives 17 - 2 = 15, the first of the second page.
  [[nodiscard]] int FirstOnPage() const { return current_ - current_ % kColumnsOnPage; }

  static char KeyOf(const platform::Click& click) {
    const int offset = click.col() - kFirstColumnCol;
    if (offset < 0) {
      // Left of the columns only the row counts: a click in row 18 gives S, the first letter of
      // that command.
      const auto* command = std::ranges::find(kCommands, click.row(), &Command::row);
      return command == std::end(kCommands) ? ui::kNoKey : command->text.front();
    }
    // The fourth cell of each column is a gap. Screen column 21 has offset 5, which is cell 1 of
    // the second column and gives the key 2. Screen column 19 has offset 3 and gives no key.
    const bool on_column = click.row() >= kIdRow && click.row() <= kLastKindRow &&
                           offset % kColumnPitch != kColumnPitch - 1 &&
                           offset / kColumnPitch < kColumnsOnPage;
    return on_column ? kColumnIds[offset / kColumnPitch] : ui::kNoKey;
  }

  // N and P step by one condition and the page follows by itself: N on index 14 leads to 15, which
  // opens the second page. There the id 3 means index 15 + 2 = 17. A step or id beyond the list
  // leaves the current condition as it is.
  void Move(char key) {
    int wanted = current_ + (key == 'N') - (key == 'P');
    if (const auto column = kColumnIds.find(key); column != std::string_view::npos)
      wanted = FirstOnPage() + static_cast<int>(column);
    if (wanted >= 0 && wanted < count()) current_ = wanted;
  }

  void DrawConditionTable() {
    ui::DrawFrame(console_, {1, 1, 80, 25},
                  "Data in the file " + data_.name() + " has been taken with different devices");
    console_.WriteAt("Id.", kIdRow, 4);
    console_.WriteAt("Device", kIdRow + 1, 2);
    console_.WriteAt("number", kIdRow + 2, 2);
    console_.WriteAt("Kind of meas.", kFirstKindRow - 2, 2);
    console_.WriteAt("-------------", kFirstKindRow - 1, 2);
    for (int row = kFirstKindRow; const MeasurementKind& kind : kinds_) console_.WriteAt(kind.name, row++, 2);
    for (const Command& command : kCommands) console_.WriteAt(command.text, command.row, 4);
    for (int index = FirstOnPage(); index < std::min(count(), FirstOnPage() + kColumnsOnPage); ++index)
      ShowConditionColumn(index);
  }

  void ShowConditionDetails() {
    console_.WriteAt(fmt::format("Selection Id.: {}", current_ + 1), 16, 41);
    for (int row = 17; const std::string& line : DescribeCondition(conditions_[current_]))
      console_.WriteAt(line, row++, 41);
  }

  void ShowConditionColumn(int index) {
    const SelectionId& id = conditions_[index];
    const int column = index % kColumnsOnPage;
    const int col = kFirstColumnCol + kColumnPitch * column;
    const bool infrared = id.kind == records::kInfraredRunKind;
    console_.WriteAttrAt(fmt::format(" {} ", kColumnIds[column]), kIdRow, col,
                         index == current_ ? ui::kReverse : ui::kNormal);
    console_.WriteAt(!id.is_osl() ? " TL " : infrared ? "IRSL" : "OSL ", kIdRow + 1, col);
    if (id.is_osl() && !infrared) console_.WriteAt(records::IntToStr(LightSourceOf(id)), kIdRow + 2, col + 1);

    for (int row = kFirstKindRow; const MeasurementKind& kind : kinds_) {
      // TreatmentPresent wants two differing doses of a radiation, so N+dose gets its star for
      // beta doses of 5 and 10, but not for a single dose of 5.
      const auto present = [&](RunCategorySet dose) {
        return TreatmentPresent(data_.runs(), id, kind.treatment + dose);
      };
      if (std::ranges::any_of(kind.doses, present)) console_.WriteAttrAt(" * ", row, col, ui::kReverse);
      ++row;
    }
  }

  ui::Console& console_;
  const files::DataFileSet& data_;
  // Refers to the caller's list, which must outlive the screen.
  const std::vector<SelectionId>& conditions_;
  const std::vector<MeasurementKind> kinds_ = MeasurementKinds();
  int current_ = 0;
};

}  // namespace

bool SelectMeasurementSet(ui::Console& console, files::DataFileSet& data, files::AnalysisMode& mode) {
  const std::vector<SelectionId> conditions = ListConditions(data.runs());
  // With fewer than two conditions the selection flags stay as they were, and an empty list leaves
  // the mode alone too.
  if (conditions.size() < 2) {
    if (!conditions.empty()) mode.osl_data = conditions.front().is_osl();
    return true;
  }
  const std::optional<SelectionId> chosen = ConditionScreen(console, data, conditions).ChooseCondition();
  // Quitting leaves `mode` untouched.
  if (!chosen) {
    for (records::RunEntry& run : data.runs()) run.selected = false;
    return false;
  }
  SelectCondition(data.runs(), *chosen);
  mode.osl_data = chosen->is_osl();
  return true;
}

}  // namespace ostrabel::processing
