/*
 * Writes curves as text in several layouts. kFormats joins a layout's menu text to the functions
 * that write it, and WriteCurves runs them in the order first line, heading, curves. The curve
 * writers share the helpers for tabbed fields, treatment flags and seven-character numbers, so a
 * change to one of those alters several formats. WriteDoseTable works apart from that table and
 * writes the doses and signals of marked aliquots.
 */
#include "processing/transfer/ascii_formats.h"

#include <fmt/core.h>

#include <algorithm>

#include "records/numbers.h"
#include "records/text.h"

namespace ostrabel::processing {
namespace {

using records::FormatFixed;
using records::RunCategory;
using records::RunEntry;

constexpr char kTab = '\t';
// Written out in full, so the stream should be binary: text mode on Windows would put another
// carriage return before the line feed.
constexpr std::string_view kLineEnd = "\r\n";

std::string Whole(double x) { return FormatFixed(x, 0, 0); }

/// Six digits and the point. A negative number has five decimals whatever its size.
std::string Number7(double x) {
  // The limit is compared before rounding. 1234.5 passes 10, 100 and 1000 and gives 1234.50; from
  // 100000 up no decimals are left; 9.999999 keeps five and is rounded to 10.00000, one character
  // longer.
  int decimals = 5;
  for (double limit = 10; x >= limit && decimals > 0; limit *= 10) --decimals;
  return FormatFixed(x, 7, decimals);
}

// A tab follows the last field too, so whatever is written next starts a new column.
void WriteFields(std::ostream& out, const auto&... fields) { ((out << fields << kTab), ...); }

// All data.

void WriteKeywordHeader(std::ostream& out, const CurveExport& contents) {
  WriteFields(out, "npt", "spacing", "nrun", "ndisk", "TL", "before_irrad", "tlrun", "natl", "bleachtime",
              "ramprate", "grate", "brate", "arate", "gammadose", "betadose", "alphadose");
  // The first curve alone decides between six OSL columns and one for the shift, so the list must
  // not be empty. WriteFormat1Fields goes by the curve in hand, and must write its fields in the
  // order of these names.
  if (contents.curves.front().entry.is_osl()) {
    WriteFields(out, "tb10ms", "tb100ms", "tb1s", "tb10s", "BGD", "@tmp");
  } else {
    WriteFields(out, "shift");
  }
  WriteFields(out, "grunit", "brunit", "arunit", "bfilter", "gsource", "bsource", "asource", "irrad_date",
              "runremark");
  out << "data" << kLineEnd;
}

std::string KindText(int kind) {
  if (kind == records::kTlRunKind) return "TL";
  if (kind == records::kInfraredRunKind) return "IRSL";
  const bool light_source = kind >= records::kFirstOslRunKind && kind < records::kInfraredRunKind;
  return light_source ? fmt::format("OSL#{}", kind - records::kFirstOslRunKind) : "???";
}

void WriteFormat1Fields(std::ostream& out, const ExportedCurve& curve) {
  const records::CurveRecord& record = curve.record;
  // Gamma, beta, alpha is the order of the column names, and the loops below rely on it.
  const std::array sources = {record.gamma, record.beta, record.alpha};
  // One unit that contains "sec" is enough to give all three rates six decimals instead of four.
  const bool per_second =
      std::ranges::any_of(sources, [](const auto& source) { return records::Contains(source.unit, "sec"); });

  WriteFields(out, record.last_point, record.point_spacing, record.run_number, record.disk,
              KindText(record.run_kind()));
  for (const bool flag : {record.bleached_before_irradiation, record.measurement, record.natural})
    WriteFields(out, flag ? 'T' : 'F');
  WriteFields(out, Whole(record.bleach_time), Whole(record.ramp_rate));
  for (const auto& source : sources) WriteFields(out, FormatFixed(source.rate, 0, per_second ? 6 : 4));
  for (const auto& source : sources) WriteFields(out, Whole(source.time));
  if (curve.entry.is_osl()) {
    const records::OslTimeBaseGroup& bases = record.time_bases;
    for (const int points : bases.points) WriteFields(out, points);
    WriteFields(out, FormatFixed(bases.background_rate(), 0, 1), bases.sample_temperature);
  } else {
    WriteFields(out, Whole(record.shift()));
  }
  for (const auto& source : sources) WriteFields(out, source.unit);
  WriteFields(out, record.bleach_filter);
  for (const auto& source : sources) WriteFields(out, source.isotope);
  WriteFields(out, FormatPackedDate(record.irradiation_date), record.remark);
}

void WriteAllData(std::ostream& out, const ExportedCurve& curve) {
  WriteFormat1Fields(out, curve);
  // Point 0 is included: a last_point of 3 gives four values, where the matrices and lists begin
  // at point 1.
  for (int point = 0; point <= curve.record.last_point; ++point) WriteFields(out, Whole(curve.values[point]));
  out << kLineEnd;
}

// What the matrices and lists say about a run.

int NaturalFlag(const RunEntry& entry) { return entry.run_type_text.starts_with('N') ? 1 : 0; }

int BleachFlag(const RunEntry& entry) {
  // 0 stands for unbleached, -1 for a run in both bleached categories, and 1 for the rest, runs
  // without a bleach category included.
  if (entry.categories.Has(RunCategory::kUnbleached)) return 0;
  return entry.categories.HasAll({RunCategory::kBleached, RunCategory::kBleachedBefore}) ? -1 : 1;
}

std::string Treatment(const RunEntry& entry) { return entry.run_type_text + " " + entry.bleach_tag; }

/// Natural, alpha, beta, gamma and bleach. Only behind a dose does `separator` stand for the comma.
void WriteTreatmentFields(std::ostream& out, const RunEntry& entry, char separator) {
  // A beta dose of 12.5 on an unbleached run that is not natural gives "0,0,12.5000", the
  // separator and then "0,0". The bleach flag has nothing behind it, so the caller goes on from
  // there.
  out << NaturalFlag(entry) << ',';
  for (const char letter : {'A', 'B', 'G'})
    out << (entry.dose_letter == letter && entry.dose != 0 ? Number7(entry.dose) + separator : "0,");
  out << BleachFlag(entry);
}

void WriteListHeader(std::ostream& out, const ExportedCurve& curve) {
  out << curve.run << ",\"" << Treatment(curve.entry) << "\",";
  WriteTreatmentFields(out, curve.entry, kTab);
  out << ',' << (BleachFlag(curve.entry) == 0 ? "0" : Number7(curve.bleach_time)) << kLineEnd;
}

// The matrices.

void WriteMatrixHeading(std::ostream& out, const CurveExport& contents) {
  // The first curve speaks for the file, so there must be one. Four numbers follow in either case:
  // the points of the time bases for OSL, the point spacing and three zeros for TL.
  const ExportedCurve& first = contents.curves.front();
  const bool osl = first.entry.is_osl();
  WriteFields(out, fmt::format("{:3}", contents.curves.size()), fmt::format("{:3}", records::kLastPoint),
              osl ? 1 : 0);
  for (const int number : osl ? first.record.time_bases.points : std::array{records::kPointSpacing, 0, 0, 0})
    WriteFields(out, number);
  out << kLineEnd;
}

void WriteMatrixRow(std::ostream& out, const records::Curve& values) {
  // Gives the same number of columns for a curve of any length, with negative values as 0. The tab
  // before the first value parts it from the flag that WriteSimpleMatrix has just written.
  for (int point = 1; point <= records::kLastPoint; ++point)
    out << kTab << Number7(std::max(values[point], 0.0));
  out << kLineEnd;
}

void WriteSimpleMatrix(std::ostream& out, const ExportedCurve& curve) {
  WriteFields(out, NaturalFlag(curve.entry), curve.entry.dose == 0 ? "0.0" : Number7(curve.entry.dose));
  out << BleachFlag(curve.entry);
  WriteMatrixRow(out, curve.values);
}

void WriteExtendedMatrix(std::ostream& out, const ExportedCurve& curve) {
  WriteListHeader(out, curve);
  WriteMatrixRow(out, curve.values);
}

// The lists.

/// Degrees C or seconds. A channel beyond the plan counts as one of the longest.
double PointDuration(const ExportedCurve& curve, int point) {
  if (!curve.entry.is_osl()) return records::kPointSpacing;
  const double seconds = curve.record.time_bases.ChannelSeconds(point);
  // The longest base in place of zero also keeps WriteList<4> from dividing by zero.
  return seconds > 0 ? seconds : records::kTimeBaseSeconds.back();
}

template <int kColumns>
void WriteList(std::ostream& out, const ExportedCurve& curve) {
  WriteListHeader(out, curve);
  double elapsed = 0;
  for (int point = 1; point <= curve.entry.subtracted_length; ++point) {
    const double step = PointDuration(curve, point);
    // Counts the point itself, so the third column is where the point ends. A second channel of
    // 0.1 s with 20 counts gives 0.10000, 20.0000, 0.20000 and 200.000.
    elapsed += step;
    out << Number7(step) << kTab << Number7(curve.values[point]);
    if (kColumns == 4) out << kTab << Number7(elapsed) << kTab << Number7(curve.values[point] / step);
    out << kLineEnd;
  }
  out << '*' << kLineEnd << kLineEnd;
}

void WriteBergerInput(std::ostream& out, const ExportedCurve& curve) {
  const RunEntry& entry = curve.entry;
  out << entry.disk << ',' << entry.subtracted_length << ",1," << Treatment(entry) << ',';
  WriteTreatmentFields(out, entry, ',');
  out << kLineEnd;
  // Negative values become 0 here as in the matrices, while WriteList keeps them.
  for (int point = 1; point <= entry.subtracted_length; ++point)
    out << (point > 1 ? "," : "") << Number7(std::max(curve.values[point], 0.0));
  out << kLineEnd;
}

using enum FirstLine;

// clang-format off
constexpr AsciiFormat kFormats[] = {
    {"1) All data tab delimeted", "All data tab delimeted",
     ".ASC", kDataPath, true, WriteKeywordHeader, WriteAllData},
    {"2) Simple matrix long string, tab delimited", "Simple matrix long string, tabs",
     ".AS1", kTypedId, false, WriteMatrixHeading, WriteSimpleMatrix, "c:\\matrix\\"},
    {"3) Extended info simple matrix, tab delimited", "Extended matrix long string",
     ".AS2", kTypedId, false, nullptr, WriteExtendedMatrix},
    {"4) Very short two column list format", "Very short two column list",
     ".AS3", kTypedId, false, nullptr, WriteList<2>},
    {"5) Berger input format", "Berger input",
     "", kNone, false, nullptr, WriteBergerInput, "c:\\ldata\\"},
    {"6) Very short four column list format", "Very short four column list",
     ".AS4", kTypedId, false, nullptr, WriteList<4>},
    {"7) TL/OSL curve by ROIs, space delimited", "TL/OSL curve by ROIs, space delimited",
     ".ASC", kNone, true, nullptr, nullptr},
};
// clang-format on

}  // namespace

std::span<const AsciiFormat> AsciiFormats() { return kFormats; }

// Needs a format with write_curve, which the last one in the table lacks, and at least one curve
// where there is a heading.
void WriteCurves(std::ostream& out, const AsciiFormat& format, const CurveExport& contents) {
  if (format.first_line != kNone) out << contents.first_line << kLineEnd;
  if (format.write_heading) format.write_heading(out, contents);
  for (const ExportedCurve& curve : contents.curves) format.write_curve(out, curve);
}

void WriteDoseTable(std::ostream& out, std::string_view path, const files::AliquotTable& table,
                    const records::RunSelection& marks) {
  out << path << kLineEnd << R"("disk#" "no. of doses")" << kLineEnd << R"("dose" "luminescence")"
      << kLineEnd;
  for (int index = 0; index < table.size(); ++index) {
    // Marks go by the place in the table, not by disk number.
    if (!marks[index]) continue;
    const files::AliquotGroup& group = table[index].group;
    // The count tells a reader how many dose lines follow, so run_count and the length of runs
    // have to agree.
    out << group.disk << ' ' << group.run_count << kLineEnd;
    for (const files::AliquotRun& run : group.runs)
      out << FormatFixed(run.dose, 0, 4) << ' ' << FormatFixed(run.signal, 0, 1) << kLineEnd;
  }
}

}  // namespace ostrabel::processing
