/*
 * Edits regions of interest, which are stored as channel numbers, through limits typed in degrees
 * for TL and in channels for OSL. Both screens loop: they draw the frame, build the fields afresh
 * from the current values and let ChooseField run the chosen edit, until the leaving key comes
 * back. The field actions refer to the parameters themselves, so an edit takes effect at once.
 * Typed limits go through LowerChannel and UpperChannel, and Shown turns stored channels back into
 * what the operator typed.
 */
#include "files/parameters/roi_editors.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "files/parameters/fields.h"
#include "records/curve_record.h"
#include "records/numbers.h"
#include "records/text.h"
#include "ui/frames.h"
#include "ui/number_prompts.h"

namespace ostrabel::files {
namespace {

using records::kLastPoint;
using records::kPointSpacing;
using records::kRoiCount;
using records::Roi;

// Limits as the operator sees and types them: degrees C for TL, channels for OSL.
struct Limits {
  int low = 0;
  int high = 0;
};

// Gives the nearest channel, held within the curve. The factor 1.0 forces a floating-point
// division: with points 5 degrees apart, 98 degrees gives 19.6 and so channel 20, where
// whole-number division would give 19.
int TlChannel(int degrees) {
  return std::clamp(records::Round(1.0 * degrees / kPointSpacing), 0, kLastPoint);
}

// OSL channels start at 1 and TL channels at 0, so an OSL limit of 0 or less becomes 1.
int OslChannel(int channel) { return std::clamp(channel, 1, kLastPoint); }

// A TL region runs from an even channel to an odd one, so that it covers whole 10-degree bins.
int LowerChannel(int limit, bool osl) { return osl ? OslChannel(limit) : TlChannel(limit) / 2 * 2; }
// Halving and doubling drops to the even channel, and the added 1 takes the odd one after it. With
// points 5 degrees apart, 200 degrees is channel 40 and gives 41; 205 degrees is channel 41 and
// gives 41 too.
int UpperChannel(int limit, bool osl) { return osl ? OslChannel(limit) : TlChannel(limit) / 2 * 2 + 1; }

// Reverses the rounding above. A TL region ends on an odd channel, so 1 comes off before the
// conversion: with points 5 degrees apart, 41 is shown as 200.
Limits Shown(const Roi& roi, bool osl) {
  return osl ? Limits{roi.lower, roi.upper}
             : Limits{kPointSpacing * roi.lower, kPointSpacing * (roi.upper - 1)};
}

void EnterRoiInWindow(ui::Console& console, int row, Roi& roi, bool osl) {
  TypeOver(console, row, 51, 3);
  if (const auto low = TypedInteger(console)) roi.lower = LowerChannel(*low, osl);
  // The low limit is written back as stored, after rounding and clamping, before the high one is
  // asked for.
  console.WriteAt(fmt::format("{:3}     ", Shown(roi, osl).low), row, 51);
  TypeOver(console, row, 59, 3);
  if (const auto high = TypedInteger(console)) roi.upper = UpperChannel(*high, osl);
}

// Asks for the high limit behind the low one and puts the two in order. A mistyped limit keeps its old value,
// and without an old value there is no result.
std::optional<Limits> CompleteLimits(ui::Console& console, int row, std::optional<int> low,
                                     std::optional<Limits> old) {
  AskAt(console, row, 39, "   HIGH LIMIT ?= ");
  std::optional<int> high = TypedInteger(console);
  if (old && !low) low = old->low;
  if (old && !high) high = old->high;
  if (!low || !high) return std::nullopt;
  return Limits{std::min(*low, *high), std::max(*low, *high)};
}

std::optional<int> AskLowerLimit(ui::Console& console, int row, bool osl, ui::Entry entry) {
  AskAt(console, row, 4, osl ? "OSL integration LOWER LIMIT ?= " : "TL integration LOWER LIMIT  ?= ");
  const std::optional<int> low = ui::ReadInteger(console, entry);
  // A TL limit loses its sign, so -50 counts as 50. An OSL limit is passed on as typed, and
  // OslChannel later lifts a negative one to 1.
  return low && !osl ? std::abs(*low) : low;
}

void ShowRangeHeading(ui::Console& console, char key) {
  console.WriteAt(fmt::format("Change integration range {} 'X' cancels ROI", key), 18, 4);
}

void EnterIntegrationLimits(ui::Console& console, records::SystemParameters& p) {
  ShowRangeHeading(console, 'I');
  const std::optional<int> low = AskLowerLimit(console, 20, false, ui::Entry::kLine);
  // The old limits are handed over, so CompleteLimits can fill either gap and value() has a result
  // to return.
  const Limits limits =
      CompleteLimits(console, 20, low, Limits{p.tl_integral_low, p.tl_integral_high}).value();
  // Unlike the regions, these limits are stored in degrees, moved to the nearest point: with
  // points 5 degrees apart, 203 becomes 205.
  p.tl_integral_low = kPointSpacing * TlChannel(limits.low);
  p.tl_integral_high = kPointSpacing * TlChannel(limits.high);
}

void EnterRoi(ui::Console& console, Roi& roi, bool osl) {
  const int row = osl ? 21 : 20;
  const std::optional<int> low = AskLowerLimit(console, row, osl, ui::Entry::kKeyed);
  // The last key must be looked at before CompleteLimits reads more input. X empties the region,
  // and its high limit is then not asked for.
  if (console.LastKey() == 'X') {
    roi = {};
  } else if (const auto limits = CompleteLimits(
                 console, row, low, roi.in_use() ? std::optional(Shown(roi, osl)) : std::nullopt)) {
    // A region not yet in use has no old limits to fall back on, so both must be typed or it stays
    // unused.
    roi = {LowerChannel(limits->low, osl), UpperChannel(limits->high, osl)};
  }
}

std::string RangeText(const Limits& limits) { return fmt::format("{:3}{:5}", limits.low, limits.high); }

std::string RoiLine(const records::OslParameterBlock& block, int index) {
  const auto text = [](const Roi& roi, bool osl) { return roi.in_use() ? RangeText(Shown(roi, osl)) : ""; };
  return fmt::format("{}: {:15}{}", index, text(block.tl_roi_table[index], false),
                     text(block.osl_roi_table[index], true));
}

void EditRange(ui::Console& console, records::OslParameterBlock& block, int index) {
  ShowRangeHeading(console, records::kDigits[index]);
  EnterRoi(console, block.tl_roi_table[index], false);
  console.WriteAt(RoiLine(block, index), 6 + index, 14);
  EnterRoi(console, block.osl_roi_table[index], true);
}

std::vector<Field> RangeFields(ui::Console& console, records::SystemParameters& p) {
  std::vector<Field> fields = {{'I', "I: " + RangeText({p.tl_integral_low, p.tl_integral_high}),
                                [&] { EnterIntegrationLimits(console, p); }},
                               {}};
  for (int index = 0; index < kRoiCount; ++index) {
    // The index is copied into the action, since the loop variable is gone by the time the field
    // is chosen.
    fields.push_back({records::kDigits[index], RoiLine(p.osl_block, index),
                      [&, index] { EditRange(console, p.osl_block, index); }});
  }
  fields.push_back({'C', "C(ontinue"});
  return fields;
}

std::vector<Field> WindowFields(ui::Console& console, records::RoiTable& table, bool osl) {
  std::vector<Field> fields;
  for (int index = 0; index < kRoiCount; ++index) {
    // Refers to the table's own entry, so the action built here writes into the block after this
    // function has returned.
    Roi& roi = table[index];
    const Limits shown = Shown(roi, osl);
    fields.push_back(
        {records::kDigits[index],
         roi.in_use() ? fmt::format("{}{:10}{:8}", index, shown.low, shown.high) : records::IntToStr(index),
         [&console, &roi, index, osl] { EnterRoiInWindow(console, 10 + index, roi, osl); }});
  }
  fields.insert(fields.end(), {{}, {'E', "Exit "}});
  return fields;
}

}  // namespace

void EditRegionsOfInterest(ui::Console& console, records::OslParameterBlock& block, bool osl) {
  records::RoiTable& table = osl ? block.osl_roi_table : block.tl_roi_table;
  do {
    ui::DrawFrame(console, {40, 7, 30, 16}, "Edit Regions of Interest");
    console.WriteAt("ROI#   lower   upper limit", 9, 42);
  } while (ChooseField(console, {43, 10, 'E'}, WindowFields(console, table, osl)) != 'E');
}

void EditIntegrationLimits(ui::Console& console, records::SystemParameters& parameters) {
  const ui::Overlay overlay(console);
  do {
    ui::DrawFrame(console, {}, "Enter integration limits and ROIs");
    console.WriteAt("low high C     low high Channel", 3, 17);
    console.WriteAt("Takedata", 4, 4);
    console.WriteAt("ROI", 6, 9);
  } while (ChooseField(console, {14, 4, 'C'}, RangeFields(console, parameters)) != 'C');
}

}  // namespace ostrabel::files
