/*
 * Writes a table in which text is quoted and numbers are set apart by blanks, with a line for each
 * dose point of each marked disk. Whether the test doses can also be read by TL is settled once
 * for the file, and this choice adds columns to the header and to the rows alike. The signals come
 * from ReadAliquotSignals, whose errors end the export.
 */
#include "processing/reports/sar_export.h"

#include <fmt/core.h>

#include "processing/aliquots/aliquot_signals.h"
#include "records/numbers.h"

namespace ostrabel::processing {
namespace {

std::string WindowLine(std::string_view name, const records::ChannelRange& window) {
  return fmt::format("\"{}: \" {:3} {:3}\r\n", name, window.first, window.last);
}

std::string Header(const ComputationChannels& channels, bool with_tl) {
  std::string text = "\"Single Aliquot Regenerative data\"\r\n\"Time bases for OSL: \"";
  for (const int points : channels.time_base_points) text += fmt::format(" {:3}", points);
  text += "\r\n" + WindowLine("Time channels for OSL", channels.luminescence) +
          WindowLine("Time channels for Bgd", channels.background);
  if (!with_tl) return text + R"("" "disk" "dose" "Regenerative" "dose" "Test")" + "\r\n";
  return text + WindowLine("Temperatures for TL peak", channels.tl_peak) +
         WindowLine("Temperatures for TL Bgd", channels.tl_background) +
         R"("" "disk" "dose" "" "Regenerative" "dose" "" "Test")" + "\r\n" +
         R"("" "" "TL" "OSL" "" "TL" "OSL")" + "\r\n";
}

std::string DoseField(double dose) { return " " + records::FormatFixed(dose, 6, 2); }
std::string SignalField(double signal) { return " " + records::FormatFixed(signal, 8, 2); }

/// A test dose that was never measured stands as 0.
std::string TestField(const AliquotSignals& signals, int point) {
  return SignalField(point < std::ssize(signals.test_signals) ? signals.test_signals[point].value : 0);
}

Report DiskLines(const files::DataFileSet& data, int aliquot, const ComputationChannels& channels,
                 bool with_tl) {
  const auto osl = ReadAliquotSignals(data, aliquot, channels, false);
  // Without TL the OSL result is simply copied, so the check below serves both cases and `tl` can
  // be tested without a read of its own.
  const auto tl = with_tl ? ReadAliquotSignals(data, aliquot, channels, true) : osl;
  if (!osl || !tl) return osl ? tl.code() : osl.code();

  const files::AliquotGroup& group = data.aliquots()[aliquot].group;
  std::string text;
  for (int i = 0; i < std::ssize(osl->points); ++i) {
    const fitting::GrowthPoint& point = osl->points[i];
    // In a table with TL, the first line of a disk shows the group's own dose in the first dose
    // column, and the quoted blank further on keeps its later columns in place. A change of the
    // fields here has to be matched in Header.
    text += fmt::format("{:3}", group.disk) + DoseField(with_tl && i == 0 ? group.dose : point.dose);
    if (with_tl) text += TestField(*tl, i);
    text += SignalField(point.signal) + DoseField(group.dose);
    if (with_tl) text += i == 0 ? R"( "    ")" : TestField(*tl, i);
    text += TestField(*osl, i) + "\r\n";
  }
  return text;
}

}  // namespace

Report ExportSarData(const files::DataFileSet& data, const records::RunSelection& marks,
                     const ComputationChannels& channels) {
  const bool with_tl = CanNormalizeAliquots(data.aliquots(), true);
  std::string text = Header(channels, with_tl);
  for (int aliquot = 0; aliquot < data.aliquots().size(); ++aliquot) {
    if (!marks[aliquot]) continue;
    Report lines = DiskLines(data, aliquot, channels, with_tl);
    // One unreadable disk gives up the whole table, and the lines of earlier disks are dropped
    // with it.
    if (!lines) return lines;
    text += *lines;
  }
  return text;
}

}  // namespace ostrabel::processing
