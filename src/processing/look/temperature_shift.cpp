#include "processing/look/temperature_shift.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "graphics/command_bar.h"
#include "graphics/graph_input.h"
#include "graphics/plot_text.h"
#include "processing/curves/curve_operations.h"
#include "records/numbers.h"
#include "records/text.h"

namespace ostrabel::processing {
namespace {

using records::SubtractedRecord;

constexpr std::size_t kMostDigits = 4;
/// Degrees C; a curve moved further has left the temperature axis.
constexpr double kFarOffAxis = 1000;

void PutMouseOnLegend(graphics::Graphics& graphics, const LookPicture& picture) {
  const graphics::PlotLayout& layout = graphics.layout();
  const int lines = std::min(static_cast<int>(picture.list.size()), LegendPageSize(graphics.plot()));
  const int height = lines * layout.text_line() - 1;
  graphics::ConfineMouseToArea(graphics, true, layout.Chars(3), 0, layout.max_y - height, height);
}

/// By its typed number or a click on the legend. Nothing after Escape.
std::optional<int> ChooseCurveToShift(graphics::Graphics& graphics, const LookPicture& picture,
                                      const LookSettings& settings) {
  ui::Console& console = graphics.console();
  PutMouseOnLegend(graphics, picture);
  std::string digits;
  for (;;) {
    graphics::ShowBottomLine(graphics.plot(), "Choose curve from above to shift RUN# ?= " + digits);
    const auto [key, click] = console.NextEvent();
    std::optional<int> run;
    if (click) {
      if (click->button != platform::MouseButton::kLeft) continue;
      run = CurveInLegendAt(graphics.plot(), picture, settings, click->host_x, click->host_y);
    } else if (key->character == ui::kEscape) {
      return std::nullopt;
    } else if (records::IsDigit(key->character)) {
      if (digits.size() < kMostDigits) digits += key->character;
    } else if (!digits.empty()) {
      console.FlushKeys();
      run = records::StrToLong(std::exchange(digits, ""));
    }
    if (run && std::ranges::count(picture.list, *run, &ListedCurve::number) > 0) return run;
  }
}

}  // namespace

ShiftedRecord WithShift(const SubtractedRecord& record, double shift, int last) {
  constexpr int kFirst = SubtractedRecord::FirstPoint(false);
  records::Curve curve = record.values;
  std::fill_n(curve.begin(), kFirst, 0);
  ShiftedRecord shifted = {record, ShiftCurve(curve, shift - record.shift(), last)};
  shifted.record.values[SubtractedRecord::kShiftIndex] = shift;
  for (int point = kFirst; point <= records::kLastPoint; ++point)
    shifted.record.values[point] = point <= shifted.last ? curve[point] : 0;
  return shifted;
}

std::optional<PassFailure> ShiftSubtractedCurve(graphics::Graphics& graphics, files::DataFileSet& data,
                                                const LookPicture& picture, const LookSettings& settings) {
  const std::optional<int> run = ChooseCurveToShift(graphics, picture, settings);
  graphics.console().mouse().Hide();
  if (!run) return std::nullopt;
  if (data.runs()[*run].is_osl()) {
    graphics::ShowBottomLine(graphics.plot(),
                             fmt::format("Curve {} is OSL. No shift. Press any key...", *run));
    graphics.console().WaitKey();
    return std::nullopt;
  }
  const auto record = data.ReadSubtracted(*run);
  if (!record) return PassFailure{record.code()};
  const double shift = graphics::GraphInputReal(
      graphics, fmt::format("Shift for curve {} is {} NEW SHIFT ?=", *run,
                            FormatReal(record->shift(), records::RealFormat::kThreeDigits)));
  // The curve is moved from the shift that its points have, which a shift typed in the subtraction menu and
  // not yet subtracted does not change.
  const records::RunEntry before = data.runs()[*run];
  const ShiftedRecord shifted = WithShift(*record, shift, before.subtracted_length);
  const platform::IoCode code = data.WriteSubtracted(*run, shifted.record);
  if (Failed(code)) return WriteFailure(code);
  // The peak moves with the curve, and keeps the height that it was measured at. Far beyond the axis it is
  // off the plot whatever its place.
  records::RunEntry& entry = data.runs()[*run];
  entry.subtracted_length = std::max(shifted.last, 0);
  entry.peak_height = before.peak_height;
  entry.peak_temperature = before.peak_temperature +
                           records::Round(std::clamp(shift - record->shift(), -kFarOffAxis, kFarOffAxis));
  return WriteFailure(data.Sync());
}

}  // namespace ostrabel::processing
