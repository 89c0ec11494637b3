/*
 * Writes a carousel as lines of text and reads it back. The heading and the load come first, then
 * a line for each disk in order of position, followed by lines for its grains. Reading is all or
 * nothing: a line that is refused makes DecodeCarousel return nothing at all. AppendAliquot and
 * ReadAliquot must keep the same order of fields, since the text does not name them.
 */
#include "simulator/samples/disk_file.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <type_traits>

namespace ostrabel::simulator {
namespace {

constexpr std::string_view kHeading = "Ostrabel simulated disks 1";
constexpr std::string_view kLoad = "load";
constexpr std::string_view kDisk = "disk";
constexpr std::string_view kGrain = "grain";
/// Far more grains than a disk holds.
constexpr int kGrainLimit = 10000;

template <typename Number>
void Append(std::string& text, Number value) {
  char digits[32];
  // Without a precision, to_chars writes the shortest digits that read back as the same double, so
  // a state survives the round trip exactly. 32 characters hold any int or double in this form.
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text += ' ';
  text.append(digits, end);
}

void AppendAliquot(std::string& text, const AliquotState& aliquot) {
  Append(text, aliquot.brightness);
  for (const double fill : aliquot.fill) Append(text, fill);
  Append(text, aliquot.fast_fill_after_dose);
  Append(text, aliquot.pending_gain);
  Append(text, aliquot.irradiations);
  Append(text, aliquot.laboratory_dose);
}

/// The words of one line, which must all be used.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line) {}

  // Takes the text up to the next space, and the space with it. Two spaces in a row give an empty
  // word, which is refused like a missing one.
  [[nodiscard]] std::optional<std::string_view> Word() {
    if (rest_.empty()) return std::nullopt;
    const std::size_t end = std::min(rest_.find(' '), rest_.size());
    const std::string_view word = rest_.substr(0, end);
    // At the last word `end` is already the size, and the minimum keeps the cut within the text.
    rest_.remove_prefix(std::min(end + 1, rest_.size()));
    return word.empty() ? std::nullopt : std::optional(word);
  }

  /// Numbers below 0 are refused unless `signed_number`.
  template <typename Number>
  [[nodiscard]] std::optional<Number> Read(bool signed_number = false) {
    const auto word = Word();
    Number value{};
    if (!word) return std::nullopt;
    const auto [end, error] = std::from_chars(word->data(), word->data() + word->size(), value);
    // from_chars stops at the first character that does not fit, so "7x" is caught by the test of
    // `end`.
    if (error != std::errc() || end != word->data() + word->size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
      // from_chars also accepts "inf" and "nan", and a NaN would pass the test for numbers below
      // 0.
      if (!std::isfinite(value)) return std::nullopt;
    }
    if (value < 0 && !signed_number) return std::nullopt;
    return value;
  }

  [[nodiscard]] bool done() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

// Needs no lower bound, because Read has refused negative numbers by then.
bool IsShare(double value) { return value <= 1; }

std::optional<AliquotState> ReadAliquot(Words& words) {
  AliquotState aliquot;
  const auto brightness = words.Read<double>();
  if (!brightness) return std::nullopt;
  aliquot.brightness = *brightness;
  for (double& fill : aliquot.fill) {
    const auto value = words.Read<double>();
    if (!value || !IsShare(*value)) return std::nullopt;
    fill = *value;
  }
  const auto fast_fill = words.Read<double>();
  const auto pending_gain = words.Read<double>();
  const auto irradiations = words.Read<int>();
  const auto laboratory_dose = words.Read<double>();
  if (!fast_fill || !IsShare(*fast_fill) || !pending_gain || !irradiations || !laboratory_dose) {
    return std::nullopt;
  }
  aliquot.fast_fill_after_dose = *fast_fill;
  aliquot.pending_gain = *pending_gain;
  aliquot.irradiations = *irradiations;
  aliquot.laboratory_dose = *laboratory_dose;
  // The aliquot ends both disk and grain lines, so words left over here make the whole line
  // invalid.
  return words.done() ? std::optional(aliquot) : std::nullopt;
}

/// "load 3"
std::optional<int> ReadLoad(std::string_view line) {
  Words words(line);
  if (words.Word() != kLoad) return std::nullopt;
  const auto load = words.Read<int>();
  return words.done() ? load : std::nullopt;
}

/// "disk 7 3 2 ..." for position 7, of load 3, read twice.
std::optional<DiskState> ReadDisk(std::string_view line, int position, int last_load) {
  Words words(line);
  // A missing word or number is an empty optional, which equals no value, so it fails these
  // comparisons too.
  if (words.Word() != kDisk || words.Read<int>() != position) return std::nullopt;
  const auto load = words.Read<int>();
  const auto reads = words.Read<int>();
  // No disk can come from a load later than the carousel's own.
  if (!load || *load > last_load || !reads) return std::nullopt;
  const auto aliquot = ReadAliquot(words);
  if (!aliquot) return std::nullopt;
  return DiskState{.place = {.load = *load, .position = position}, .reads = *reads, .aliquot = *aliquot};
}

/// "grain 17 ..."
bool ReadGrain(std::string_view line, DiskState& disk) {
  Words words(line);
  if (words.Word() != kGrain) return false;
  // Grain numbers may be negative, unlike the other numbers in the text.
  const auto number = words.Read<int>(true);
  if (!number || std::abs(*number) >= kGrainLimit || disk.grains.contains(*number)) return false;
  const auto grain = ReadAliquot(words);
  if (!grain) return false;
  disk.grains.emplace(*number, *grain);
  return true;
}

}  // namespace

// Positions are written as they stand in the disks, and DecodeCarousel expects 0, 1, 2 and so on,
// so the disks must be in that order.
std::string EncodeCarousel(const CarouselState& carousel) {
  std::string text(kHeading);
  text += '\n';
  text += kLoad;
  Append(text, carousel.load);
  text += '\n';
  for (const DiskState& disk : carousel.disks) {
    text += kDisk;
    Append(text, disk.place.position);
    Append(text, disk.place.load);
    Append(text, disk.reads);
    AppendAliquot(text, disk.aliquot);
    text += '\n';
    for (const auto& [number, grain] : disk.grains) {
      text += kGrain;
      Append(text, number);
      AppendAliquot(text, grain);
      text += '\n';
    }
  }
  return text;
}

std::optional<CarouselState> DecodeCarousel(std::string_view text, int positions) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // The last line needs its newline too, so a text cut off within a line is refused.
    if (end == std::string_view::npos) return std::nullopt;
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  if (lines.size() < 2 || lines[0] != kHeading) return std::nullopt;
  const auto load = ReadLoad(lines[1]);
  if (!load) return std::nullopt;

  CarouselState carousel{.load = *load};
  for (std::size_t line = 2; line < lines.size(); ++line) {
    if (lines[line].starts_with(kGrain)) {
      // A grain belongs to the disk line last read, so one ahead of the first disk has no owner.
      if (carousel.disks.empty() || !ReadGrain(lines[line], carousel.disks.back())) return std::nullopt;
      continue;
    }
    // The disks read so far give the position that must come next: after two disks the line must
    // say 2. Gaps and repeats fail here.
    const auto disk = ReadDisk(lines[line], static_cast<int>(carousel.disks.size()), *load);
    if (!disk) return std::nullopt;
    carousel.disks.push_back(*disk);
  }
  // Catches a text that has too few or too many disks, although each line was valid.
  if (std::ssize(carousel.disks) != positions) return std::nullopt;
  return carousel;
}

}  // namespace ostrabel::simulator
