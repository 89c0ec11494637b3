// The decoder of the fixed-width hexadecimal lines in which a reader reports.
#pragma once

#include <string_view>

#include "reader/link/reader_status.h"

namespace ostrabel::reader {

struct StatusLineFormat {
  int detectors = 1;
  /// 4 on the QX80.
  int point_digits = 2;
  /// The line holds only counts, point number and state.
  bool short_data_mode = false;
  /// A count whose low byte is FF was latched during a carry, and is 256 too high.
  bool glitch_removal = false;

  [[nodiscard]] int full_length() const { return 36 + 6 * detectors + point_digits; }
  [[nodiscard]] int short_length() const { return 2 + 6 * detectors + point_digits; }
};

/// True when the whole line was sound. Fields are stored as they decode, so a line that fails part-way has
/// updated those before the fault: the counts of a point survive damage further along its line.
[[nodiscard]] bool ParseStatusLine(std::string_view line, const StatusLineFormat& format,
                                   ReaderStatus& status);

/// Decodes counts, point number, position and state of a full line. Returns 0 when all are sound, -1 for a
/// line of the wrong length, else the negative sum of 16, 8, 4 and 2 for those of the four that are not.
[[nodiscard]] int ParseStatusHead(std::string_view line, const StatusLineFormat& format,
                                  ReaderStatus& status);

}  // namespace ostrabel::reader
