/*
 * Turns stored curves into printable text: one run as a table of its points, or the runs of one
 * disk as a list of doses and signals. The chosen form decides which record or which number is
 * read. The first read that fails ends the work, and its error code is returned in place of the
 * text.
 */
#include "processing/reports/curve_reports.h"

#include <fmt/core.h>

#include "records/numbers.h"

namespace ostrabel::processing {
namespace {

using records::FormatFixed;

constexpr int kPointsInRow = 5;

std::string Heading(const files::DataFileSet& data, CurveForm form) {
  return fmt::format("\r\n{} data for file {}", form == CurveForm::kRaw ? "RAW" : "SUBTRACTED", data.name());
}

// Rows are filled to five numbers even past `last_point`: with 7 there are rows for points 0 and
// 5, and the second shows points 5 to 9. The curve must hold the whole last row.
std::string CurveTable(const records::Curve& curve, int last_point) {
  std::string text;
  for (int first = 0; first <= last_point; first += kPointsInRow) {
    text += fmt::format("{:5}C", first * records::kPointSpacing);
    for (int point = first; point < first + kPointsInRow; ++point) text += FormatFixed(curve[point], 12, 0);
    text += "\r\n";
  }
  return text;
}

}  // namespace

platform::IoResult<records::Curve> ReadCurveValues(const files::DataFileSet& data, int run, CurveForm form) {
  if (form == CurveForm::kRaw) {
    const auto record = data.ReadCurve(run);
    if (!record) return record.code();
    return record->points;
  }
  const auto record = data.ReadSubtracted(run);
  if (!record) return record.code();
  return record->values;
}

Report RunCurveReport(const files::DataFileSet& data, int run, CurveForm form) {
  const auto values = ReadCurveValues(data, run, form);
  if (!values) return values.code();
  const records::RunEntry& entry = data.runs()[run];
  return fmt::format("{} run#{:3}   {}   {}\r\n{}\f", Heading(data, form), run, entry.run_type_text,
                     entry.bleach_tag, CurveTable(*values, entry.point_count));
}

Report AliquotCurveReport(const files::DataFileSet& data, int aliquot, CurveForm form) {
  const files::AliquotEntry& entry = data.aliquots()[aliquot];
  std::string text = fmt::format("{}\r\n{} disk#{:3}  pre-heated at {} for {}sec\r\nturn   dose   OSL\r\n",
                                 Heading(data, form), entry.zero_dose ? "correction" : "dosed", entry.disk(),
                                 entry.preheat_temperature, entry.preheat_time);
  int turn = 0;
  for (const files::AliquotRun& run : entry.group.runs) {
    // The record is read in both forms, though only the raw one takes its signal from there. The
    // subtracted signal stands in the aliquot table, yet a failed read ends that report too.
    const auto record = data.ReadAliquot(run.record_number);
    if (!record) return record.code();
    text += fmt::format(
        "{:3}  {}  {}\r\n", ++turn, FormatFixed(run.dose, 6, 1),
        form == CurveForm::kRaw ? FormatFixed(record->signal(), 0, 0) : FormatFixed(run.signal, 0, 1));
  }
  return text + "\r\n";
}

}  // namespace ostrabel::processing
