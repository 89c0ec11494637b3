// The layouts in which curves are written as text. Other programs read them, so no byte may move.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/data/aliquot_table.h"
#include "records/curve_record.h"
#include "records/run_table.h"

namespace ostrabel::processing {

struct ExportedCurve {
  int run = 0;
  records::RunEntry entry;
  records::CurveRecord record;
  records::Curve values{};  ///< Raw or subtracted.
  double bleach_time = 0;   ///< That of the run's treatment in the file's bleach table.
};

struct CurveExport {
  /// What the file starts with, if the format has such a line.
  std::string first_line;
  /// At least one. The first stands for all where a heading depends on TL or OSL.
  std::vector<ExportedCurve> curves;
};

enum class FirstLine { kNone, kDataPath, kTypedId };

struct AsciiFormat {
  std::string_view menu_text;  ///< It starts with the format's key.
  std::string_view description;
  std::string_view extension;  ///< Empty: the number of curves.
  FirstLine first_line = FirstLine::kNone;
  /// Without this the curves are always the subtracted ones.
  bool offers_raw = false;
  void (*write_heading)(std::ostream&, const CurveExport&) = nullptr;
  /// Null in the format that holds integrals in place of curves.
  void (*write_curve)(std::ostream&, const ExportedCurve&) = nullptr;
  /// Where the file is proposed, when not beside the data: the folder that the reading program looks in.
  std::string_view directory = {};
};

[[nodiscard]] std::span<const AsciiFormat> AsciiFormats();

void WriteCurves(std::ostream& out, const AsciiFormat& format, const CurveExport& contents);

/// Additive data: the doses and net signals of the marked entries, under the path of their file.
void WriteDoseTable(std::ostream& out, std::string_view path, const files::AliquotTable& table,
                    const records::RunSelection& marks);

}  // namespace ostrabel::processing
