// A reader's status line, in every format. The simulator's encoder is the judge of the decoder.
#include "reader/link/status_line.h"

#include <algorithm>

#include "fuzz/target.h"
#include "records/numbers.h"
#include "records/text.h"
#include "simulator/reader/status_encoder.h"

namespace ostrabel::fuzz {
namespace {

using reader::ReaderStatus;
using reader::StatusLineFormat;

// One detector and the most a reader can have, each with two and four point digits and with and
// without the short form: eight formats in all.
std::vector<StatusLineFormat> AllFormats() {
  std::vector<StatusLineFormat> formats;
  for (const int detectors : {1, reader::kMaxDetectors}) {
    for (const int point_digits : {2, 4}) {
      for (const bool short_line : {false, true}) formats.push_back({detectors, point_digits, short_line});
    }
  }
  return formats;
}

// Turns a decoded status back into a line. The check compares that line with the input, and the
// seeds are made the same way.
std::string Encode(const ReaderStatus& status, const StatusLineFormat& format) {
  simulator::Report report{.point = status.point_number,
                           .position = status.position,
                           .state = static_cast<simulator::State>(status.state),
                           .errors = static_cast<unsigned>(status.error_word),
                           .analog = status.analog,
                           .flags = status.flags,
                           .time = status.time};
  std::ranges::transform(status.counts, report.counts.begin(), records::Round);
  return EncodeStatusLine(report, {format.detectors, format.point_digits, format.short_data_mode});
}

// Decoding loses nothing if encoding the result gives the line again. The line is compared in
// upper case, so one that differs from the encoder's only in case still passes.
void CheckSoundLine(std::string_view line, const StatusLineFormat& format, const ReaderStatus& status) {
  std::string expected = records::UpperStr(line);
  // A point number beyond 7FFF counts as 0.
  const int point = 6 * format.detectors;
  // Each detector takes six characters, so with one detector the point digits begin at index 6.
  // There "8001" is expected back as "0000", and letters count too, since 'A' to 'F' sort above
  // '7'.
  if (format.point_digits == 4 && expected[point] > '7') expected.replace(point, 4, "0000");
  Check(Encode(status, format) == expected, "a sound line is decoded without loss");

  if (format.short_data_mode) return;
  ReaderStatus head;
  Check(ParseStatusHead(line, format, head) == 0 && head.counts == status.counts &&
            head.point_number == status.point_number && head.state == status.state,
        "the head of a sound line reads the same by itself");
}

// The same bytes are read in every format, and each format starts with a fresh status, so nothing
// is carried over from the one before. The range check comes after both parsers and does not ask
// whether they accepted the line.
void Run(std::string_view line) {
  for (const StatusLineFormat& format : AllFormats()) {
    ReaderStatus status;
    if (ParseStatusLine(line, format, status)) CheckSoundLine(line, format, status);
    static_cast<void>(ParseStatusHead(line, format, status));
    Check(status.state >= reader::ReaderState::kIdle && status.state <= reader::ReaderState::kOslShine &&
              status.point_number >= 0 && status.point_number <= records::kMaxInt16 && status.position >= 0,
          "even a damaged line leaves every field within its range");
  }
}

// 0xFFFFFF fills the six characters of a detector, and 70000 is more than 16 bits can hold.
Seeds MakeSeeds() {
  const ReaderStatus status{{1234, 5, 0xFFFFFF, 70000}, 41, 3, reader::ReaderState::kRamp};
  Seeds seeds;
  for (const StatusLineFormat& format : AllFormats()) seeds.push_back(Encode(status, format));
  return seeds;
}

}  // namespace

const Target kStatusLine = {"status_line", Run, MakeSeeds};

}  // namespace ostrabel::fuzz
