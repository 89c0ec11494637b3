/*
 * Decodes a line of hexadecimal digits into a ReaderStatus. A Fields object walks along the line
 * and cuts off a fixed number of digits for each reading, so the order of the calls is the layout
 * of the line. ParseStatusLine stops at the first unsound field, while ParseStatusHead tries its
 * four fields in turn and adds up which of them failed. Both write straight into the caller's
 * status, where a number that fails keeps its earlier value.
 */
#include "reader/link/status_line.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "records/numbers.h"

namespace ostrabel::reader {
namespace {

constexpr int kHighestState = static_cast<int>(ReaderState::kOslShine);
constexpr int kHighestErrorWord = (1 << kErrorBitCount) - 1;

/// Takes the fields of a line from left to right. Each reading stores its field only when it is sound.
class Fields {
 public:
  Fields(std::string_view line, const StatusLineFormat& format, ReaderStatus& status)
      : rest_(line), format_(format), status_(status) {}

  // Cuts its digits off even when they prove unsound, so that the next reading starts at its own
  // column. A line that runs out early gives a shorter text, which fails the comparison with
  // `digits`.
  bool Number(int digits, int& field, int highest = 0xFFFFFF) {
    const std::string_view text = rest_.substr(0, digits);
    rest_.remove_prefix(text.size());
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end - text.data() != digits || static_cast<int>(value) > highest)
      return false;
    field = static_cast<int>(value);
    return true;
  }

  /// The line gives the last detector first.
  bool Counts() {
    bool sound = true;
    for (int detector = format_.detectors - 1; detector >= 0; --detector) {
      int count = 0;
      if (Number(6, count)) {
        // With glitch removal, 0012FF (4863) is stored as 0011FF (4607).
        status_.counts[detector] = format_.glitch_removal && count % 256 == 255 ? count - 256 : count;
      } else {
        sound = false;
      }
    }
    return sound;
  }

  bool PointNumber() {
    if (!Number(format_.point_digits, status_.point_number)) return false;
    // A number above the limit becomes 0 but still counts as sound.
    if (status_.point_number > records::kMaxInt16) status_.point_number = 0;
    return true;
  }

  bool Position() { return Number(2, status_.position); }

  bool State() {
    int state = 0;
    if (!Number(2, state, kHighestState)) return false;
    status_.state = static_cast<ReaderState>(state);
    return true;
  }

  bool AnalogValues() {
    return std::ranges::all_of(status_.analog, [this](int& value) { return Number(2, value); });
  }

  bool Flags() {
    std::uint32_t levels = 0;
    for (int shift = 0; shift < kStatusFlagCount; shift += 8) {
      int byte = 0;
      if (!Number(2, byte)) return false;
      // The low byte comes first: the second pair of digits fills flags 8 to 15.
      levels |= static_cast<std::uint32_t>(byte) << shift;
    }
    // Every flag but that of the calibration light is active low.
    status_.flags = ~levels;
    status_.flags.flip(static_cast<int>(StatusFlag::kCalibrate));
    return true;
  }

 private:
  std::string_view rest_;
  const StatusLineFormat& format_;
  ReaderStatus& status_;
};

}  // namespace

bool ParseStatusLine(std::string_view line, const StatusLineFormat& format, ReaderStatus& status) {
  Fields fields(line, format, status);
  if (!fields.Counts() || !fields.PointNumber()) return false;
  // The length is compared only after the counts are stored, which lets them outlive a line that
  // was cut short.
  if (format.short_data_mode) return std::ssize(line) == format.short_length() && fields.State();
  return fields.Position() && std::ssize(line) == format.full_length() && fields.State() &&
         fields.Number(4, status.error_word, kHighestErrorWord) && fields.AnalogValues() && fields.Flags() &&
         fields.Number(4, status.time);
}

int ParseStatusHead(std::string_view line, const StatusLineFormat& format, ReaderStatus& status) {
  if (std::ssize(line) != format.full_length()) return -1;
  Fields fields(line, format, status);
  int code = 0;
  if (!fields.Counts()) code -= 16;
  if (!fields.PointNumber()) code -= 8;
  if (!fields.Position()) code -= 4;
  if (!fields.State()) code -= 2;
  // An unsound point number and state give -8 - 2 = -10. The sums are even, so none can be taken
  // for the -1 of a wrong length.
  return code;
}

}  // namespace ostrabel::reader
