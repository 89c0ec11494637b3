/*
 * Builds the text of a printed synopsis and hands it back as strings, without printing anything
 * itself. The title and the run lines are made separately, and the run number decides whether the
 * source data and the column heads come first. A gap of one blank or none is passed to the helpers
 * and sets the wide or the tight layout.
 */
#include "files/data/synopsis_lines.h"

#include <fmt/core.h>

#include "records/numbers.h"
#include "records/text.h"

namespace ostrabel::files {
namespace {

using records::CurveRecord;
using records::FormatFixed;
using records::RunEntry;

constexpr std::size_t kCondensedLineLength = 131;

std::string SourceText(const records::Irradiation& source, int width, const std::string& gap) {
  return FormatFixed(source.rate, width, 2) + gap + source.unit + gap + source.isotope;
}

std::string Header(const CurveRecord& first, const std::string& gap) {
  return fmt::format("{:2}C SPACING,{}{}\r\n\r\n", first.point_spacing, SourceText(first.beta, 10, gap),
                     SourceText(first.alpha, 12, gap)) +
         fmt::format(
             "RUN DISK CURVE  RUN DESCRIPTION       {0}IRRAD DATE        {0}BLEACH TYPE        {0}REMARK\r\n",
             gap);
}

// A background run shows no dose, even if its entry has one. For the others a dose that is not
// above zero becomes six blanks, so that the line keeps its columns.
std::string RunDescription(const CurveRecord& record, const RunEntry& entry, const std::string& gap) {
  if (!record.measurement) return gap + "   Background";
  const bool dosed = entry.dose > 0;
  const std::string dose =
      dosed ? FormatReal(entry.dose, records::RealFormat::kThreeDigits) : std::string(6, ' ');
  if (!record.natural) return "    " + dose + "   " + gap;
  return (dosed ? "    N+ " : "    N  ") + gap + dose;
}

std::string_view DoseUnitText(char dose_letter) {
  switch (dose_letter) {
    case 'A':
      return " u-2 ALPHA ";
    case 'B':
      return " Gy BETA   ";
    case 'G':
      return " Gy GAMMA  ";
    default:
      return "           ";
  }
}

// A tag of one blank means that no bleach is shown. Any other tag that does not start with 'A'
// reads as "before".
std::string BleachText(const std::string& bleach_tag, const std::string& gap) {
  if (bleach_tag == " ") return "       " + gap + gap;
  return bleach_tag.starts_with('A') ? " after   " : " before  ";
}

}  // namespace

std::string SynopsisTitle(std::string_view path) {
  return fmt::format("SYNOPSIS OF FILE {}\r\n{}\r\n\r\n", path, std::string(kCondensedLineLength, '='));
}

// A run that is left out shows the bitwise complement of its curve number, not its minus: 5
// becomes -6 and 0 becomes -1, so that record 0 can be marked too.
std::string SynopsisLines(int run, const CurveRecord& record, const RunEntry& entry,
                          SynopsisSpacing spacing) {
  const bool wide = spacing == SynopsisSpacing::kWide;
  const std::string gap = wide ? " " : "";
  // A run that is left out of the analysis shows by a negative curve number.
  const int curve = entry.selected ? entry.subtracted_record_no : ~entry.subtracted_record_no;
  return (run == 0 ? Header(record, gap) : "") +
         fmt::format("{:3}{:4}{:5}{}{}{}{}min{}({}) {}{}\r\n", run, record.disk, curve,
                     RunDescription(record, entry, gap), DoseUnitText(entry.dose_letter),
                     records::FormatPackedDate(record.irradiation_date),
                     FormatFixed(record.bleach_time, 8, 1), BleachText(entry.bleach_tag, gap),
                     records::PadLeft(record.bleach_filter, wide ? 7 : 0), gap, record.remark);
}

}  // namespace ostrabel::files
