/*
 * Turns stored runs and aliquots into LookPicture values: traces placed along the axis, captions,
 * legend entries and the height that the intensity axis has to hold. Nothing is drawn here. The
 * raw builders and SubtractedRunsPicture read records through the data set and return the code of
 * the first read that fails instead of a partial picture; DiskGrowthPicture works from the tables
 * alone and has no failure to report. Both builders for subtracted data add to the traces and to
 * the list in the same pass, so an index means the same curve in either.
 */
#include "processing/look/look_picture.h"

#include <fmt/core.h>

#include <algorithm>

#include "processing/curves/curve_operations.h"
#include "processing/curves/run_search.h"
#include "processing/shell_sort.h"
#include "records/numbers.h"

namespace ostrabel::processing {
namespace {

using files::DataFileSet;
using platform::IoResult;
using records::kPointSpacing;
using records::RunEntry;
using records::SubtractedRecord;

constexpr const char* kRawTitle = "Look (raw data)";
constexpr const char* kSubtractedTitle = "Look";
constexpr const char* kMinusBackground = " MINUS BG";

// Takes the points from first to last inclusive. The maximum keeps the end from falling before the
// beginning, so a curve with no points left, such as first 1 and last 0, gives an empty trace that
// still starts at 1.
Trace TraceOf(const records::Curve& curve, int first, int last) {
  return {static_cast<double>(first), {curve.begin() + first, curve.begin() + std::max(first, last + 1)}};
}

// The record comes in by value because the smoothing overwrites its points. The smoothing runs
// from point 0 even when the trace starts at 1.
Trace SmoothedTrace(records::CurveRecord record, int first, records::CurveFilter filter) {
  SmoothCurve(record.points, 0, record.last_point, filter);
  return TraceOf(record.points, first, record.last_point);
}

LookAxis AxisOf(const RunEntry& run) { return run.is_osl() ? LookAxis::kChannels : LookAxis::kTemperature; }

std::string RunCaption(int run, const RunEntry& entry) {
  return fmt::format("RUN {} DISK {} {} {}", run, entry.disk, entry.run_type_text, entry.bleach_tag);
}

// Pads the run number to three characters so that the texts line up, then puts plain capitals in
// place of three character codes anywhere in the line.
std::string RunLegend(int run, const RunEntry& entry) {
  std::string legend = fmt::format("{:<3}{} {}", run, entry.run_type_text, entry.bleach_tag);
  for (const auto& [greek, latin] : {std::pair('\xE0', 'A'), {'\xE1', 'B'}, {'\xE2', 'G'}})
    std::ranges::replace(legend, greek, latin);
  return legend;
}

// The first run of the group with a dose letter decides the text, and a letter that is neither A
// nor B is named as Gamma. A zero dose entry, or one without any letter, keeps just the number and
// N.
std::string DiskLegend(const DataFileSet& data, int aliquot) {
  std::string legend = fmt::format("{:<3}N ", data.aliquots()[aliquot].disk());
  if (data.aliquots()[aliquot].zero_dose) return legend;
  for (const files::AliquotRun& run : data.aliquots()[aliquot].group.runs) {
    const char letter = data.runs()[run.record_number].dose_letter;
    if (letter != ' ') return legend + (letter == 'A' ? "+ Alfa" : letter == 'B' ? "+ Beta" : "+ Gamma");
  }
  return legend;
}

/// Backgrounds are left out, and so are the test doses of regenerative data.
Trace GrowthTrace(const files::AliquotGroup& group, files::DataKind kind) {
  // The start stays 0 and the signals are packed together, so a run that is passed over leaves no
  // gap on the axis of shines.
  Trace trace;
  for (const files::AliquotRun& run : group.runs) {
    if (run.measurement && (run.natural || kind == files::DataKind::kAliquots))
      trace.values.push_back(run.signal);
  }
  return trace;
}

}  // namespace

IoResult<LookPicture> RawRunPicture(const DataFileSet& data, int run, records::CurveFilter filter) {
  const auto record = data.ReadCurve(run);
  if (!record) return record.code();
  const RunEntry& entry = data.runs()[run];
  LookPicture picture{.title = kRawTitle,
                      .axis = AxisOf(entry),
                      .file_name = data.name(),
                      .caption = RunCaption(run, entry),
                      .note = filter == records::CurveFilter::kNone ? "" : "(FILTERED) ",
                      .traces = {SmoothedTrace(*record, entry.is_osl() ? 1 : 0, filter)}};
  // The peak height in the run table is used only when the file has subtracted data. Otherwise the
  // highest value stays unset.
  if (data.subtracted_data_present()) picture.highest = entry.peak_height;

  // Having no background run is normal and gives a picture with one trace. A background that is
  // found but can't be read fails the whole picture.
  const std::optional<int> background_run = FindBackgroundRun(data.runs(), run);
  if (!background_run) return picture;
  const auto background = data.ReadCurve(*background_run);
  if (!background) return background.code();
  Trace& trace = picture.traces.emplace_back(SmoothedTrace(*background, 1, filter));
  trace.background = true;
  if (const double shift = background->shift(); shift != 0) {
    // The shift is in degrees and the start in points, hence the division. With a spacing of 2, a
    // shift of 10 would move the start from 1 to 6.
    trace.start += shift / kPointSpacing;
    picture.note += fmt::format("BG SHIFT= {}C ", FormatReal(shift, records::RealFormat::kTwoDecimals));
  }
  return picture;
}

IoResult<LookPicture> RawDiskPicture(const DataFileSet& data, int aliquot) {
  const files::AliquotGroup& group = data.aliquots()[aliquot].group;
  LookPicture picture{kRawTitle, LookAxis::kShines, data.name(),
                      fmt::format("{} DISK {}", kRawTitle, group.disk)};
  Trace& trace = picture.traces.emplace_back();
  for (const files::AliquotRun& run : group.runs) {
    const auto record = data.ReadAliquot(run.record_number);
    if (!record) return record.code();
    trace.values.push_back(record->signal());
  }
  if (data.subtracted_data_present()) picture.highest = group.largest_signal;
  return picture;
}

IoResult<LookPicture> SubtractedRunsPicture(const DataFileSet& data, const records::RunSelection& marks) {
  const records::RunTable& table = data.runs();
  std::vector<int> runs;
  for (int run = 0; run < table.size(); ++run) {
    if (marks[run]) runs.push_back(run);
  }
  // Sorts the run numbers, not the table. This order carries over to both the traces and the
  // legend.
  ShellSort(runs, [&](int a, int b) { return table[a].peak_height > table[b].peak_height; });

  // Starting from the least scale gives the optional a value before the loop dereferences it, and
  // dim curves still get an axis up to 100.
  LookPicture picture{.title = kSubtractedTitle, .file_name = data.name(), .highest = kLeastLookScale};
  for (const int run : runs) {
    const auto record = data.ReadSubtracted(run);
    if (!record) return record.code();
    const RunEntry& entry = table[run];
    // The first run sets the axis, which is why this must come before the run joins the list. A
    // run of the other kind makes it mixed, and it then stays mixed, as AxisOf never returns that
    // value: TL, OSL, TL gives temperature, mixed, mixed.
    picture.axis = picture.list.empty() || picture.axis == AxisOf(entry) ? AxisOf(entry) : LookAxis::kMixed;
    // As far as the subtraction or a shift left it, trailing zeros and all.
    picture.traces.push_back(
        TraceOf(record->values, SubtractedRecord::FirstPoint(entry.is_osl()), entry.subtracted_length));
    picture.traces.back().run_kind = entry.selection.kind;
    picture.list.push_back({run, RunLegend(run, entry),
                            static_cast<double>(entry.peak_temperature) / kPointSpacing, entry.peak_height});
    picture.highest = std::max(*picture.highest, entry.peak_height);
    if (runs.size() == 1) picture.caption = RunCaption(run, entry) + kMinusBackground;
  }
  return picture;
}

LookPicture DiskGrowthPicture(const DataFileSet& data, const records::RunSelection& marks) {
  LookPicture picture{.title = kSubtractedTitle,
                      .axis = LookAxis::kShines,
                      .file_name = data.name(),
                      .highest = kLeastLookScale};
  // The marks are indexed by entry of the aliquot table here, but by run in SubtractedRunsPicture.
  // Their type is the same, so the compiler won't notice a mix-up.
  for (int aliquot = 0; aliquot < data.aliquots().size(); ++aliquot) {
    if (!marks[aliquot]) continue;
    const files::AliquotGroup& group = data.aliquots()[aliquot].group;
    picture.traces.push_back(GrowthTrace(group, data.kind()));
    picture.list.push_back({group.disk, DiskLegend(data, aliquot),
                            static_cast<double>(group.largest_position), group.largest_signal});
    for (const files::AliquotRun& run : group.runs) picture.highest = std::max(*picture.highest, run.signal);
    if (marks.count() == 1)
      picture.caption = fmt::format("{} DISK {}{}", kSubtractedTitle, group.disk, kMinusBackground);
  }
  return picture;
}

}  // namespace ostrabel::processing
