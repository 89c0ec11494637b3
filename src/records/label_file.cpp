/*
 * Converts the label file between its bytes and LabelFile, and builds the same labels from a typed
 * text. The layout functions are templates that take a reader or a writer, so one list of offsets
 * serves both directions and a change to it alters decoding and encoding together. The file is 101
 * records of 57 bytes: 74 form lines, 24 intro lines, a spare one and two of constants. The text
 * parser fills only the labels; the constants come from the binary file.
 */
#include "records/label_file.h"

#include <algorithm>

#include "records/text.h"

namespace ostrabel::records {
namespace {

// A length byte and 40 characters of text fill bytes 0 to 40, then two groups of four 16-bit
// numbers start at 41 and 49 and end at 57.
constexpr int kRecordSize = 57;
constexpr int kSpareRecord = 98;
constexpr int kFirstConstantsRecord = 99;

void EntryLayout(auto fields, auto& entry) {
  fields.Text(0, kLabelWidth, entry.text);
  fields.I16(41, entry.field_column);
  fields.I16(49, entry.field_number);
}

void LabelsLayout(auto fields, auto& labels) {
  int record = 0;
  for (auto& entry : labels.entries) EntryLayout(fields.At(record++ * kRecordSize), entry);
  for (auto& entry : labels.intro) EntryLayout(fields.At(record++ * kRecordSize), entry);
}

void ConstantsLayout(auto fields, auto& constants) {
  // Byte 0 of both constants records is skipped. Seven 8-byte reals fill bytes 1 to 56 of the
  // first, and the other four go to the second.
  const auto first = fields.At(kFirstConstantsRecord * kRecordSize);
  first.R64(1, constants.tha);
  first.R64(9, constants.thb);
  first.R64(17, constants.thg);
  first.R64(25, constants.tuadr);
  first.R64(33, constants.tubdr);
  first.R64(41, constants.tugdr);
  first.R64(49, constants.tthadr);
  const auto second = first.At(kRecordSize);
  second.R64(1, constants.tthbdr);
  second.R64(9, constants.tthgdr);
  second.R64(17, constants.tkbdr);
  second.R64(25, constants.tkgdr);
}

/// The first two columns of every line are the author's own.
std::string LabelText(std::string_view line) {
  return std::string(line.substr(std::min<std::size_t>(2, line.size()), kLabelWidth));
}

/// The digits in the two columns from `column`, counted from 1.
int NumberCell(std::string_view line, std::size_t column) {
  // The second column of the cell has index `column`, so a line that ends before it has no number
  // there.
  if (line.size() <= column) return kNoField;
  std::string digits;
  std::ranges::copy_if(line.substr(column - 1, 2), std::back_inserter(digits), IsDigit);
  return StrToLong(digits).value_or(kNoField);
}

LabelEntry ParseLabelLine(std::string_view line) {
  LabelEntry entry{.text = LabelText(line)};
  for (std::size_t place = 0; place < entry.field_column.size(); ++place) {
    entry.field_column[place] = NumberCell(line, 43 + 3 * place);
    entry.field_number[place] = NumberCell(line, 55 + 3 * place);
  }
  return entry;
}

}  // namespace

std::optional<AgeConstants> DecodeAgeConstants(ByteView bytes) {
  if (bytes.size() < kLabelFileSize) return std::nullopt;
  AgeConstants constants;
  ConstantsLayout(FieldReader(bytes), constants);
  return constants;
}

std::optional<LabelFile> DecodeLabelFile(ByteView bytes) {
  // This also checks the file's size, on which the indexing in the loop below relies.
  const auto constants = DecodeAgeConstants(bytes);
  if (!constants) return std::nullopt;
  for (int record = 0; record < kSpareRecord; ++record) {
    // The first byte of a record is the length of its text. The spare record is not checked, as it
    // is not decoded.
    if (bytes[record * kRecordSize] > kLabelWidth) return std::nullopt;
  }
  LabelFile file{.constants = *constants};
  LabelsLayout(FieldReader(bytes), file.labels);
  return file;
}

std::vector<std::uint8_t> EncodeLabelFile(const LabelFile& file) {
  std::vector<std::uint8_t> bytes(kLabelFileSize);
  const FieldWriter fields(bytes);
  const LabelEntry spare;
  LabelsLayout(fields, file.labels);
  EntryLayout(fields.At(kSpareRecord * kRecordSize), spare);
  // ConstantsLayout starts at byte 1 of each record, so byte 0 is filled here.
  bytes[kFirstConstantsRecord * kRecordSize] = bytes[(kFirstConstantsRecord + 1) * kRecordSize] = ' ';
  ConstantsLayout(fields, file.constants);
  return bytes;
}

std::optional<Labels> ParseLabelsText(std::string_view text, const LabelsProgress& progress) {
  const std::vector<std::string> lines = SplitLines(text);
  const auto tell = [&progress](LabelsPart part, int line) {
    if (progress) progress(part, line);
  };
  Labels labels;

  auto line = std::ranges::find(lines, "$H");
  // The distance to the end counts the "$H" line itself, so 25 lines are needed for 24 of intro.
  // It is 0 when "$H" is missing.
  if (lines.end() - line <= std::ssize(labels.intro)) return std::nullopt;
  int number = 0;
  for (LabelEntry& entry : labels.intro) {
    entry.text = LabelText(*++line);
    tell(LabelsPart::kIntro, number++);
  }

  line = std::find(line + 1, lines.end(), "$E");
  if (line == lines.end()) return std::nullopt;

  LabelEntry* last = nullptr;
  LabelsPart part = LabelsPart::kLeftPage;
  number = 0;
  for (std::size_t record = 0; record < labels.entries.size() && ++line != lines.end();) {
    if (*line == "$R") {
      // The right page starts at entry 40 however short the left page was; the entries passed over
      // keep their defaults.
      record = kFirstRightPageEntry;
      part = LabelsPart::kRightPage;
      number = 0;
    } else {
      last = &(labels.entries[record++] = ParseLabelLine(*line));
      tell(part, number++);
    }
  }
  // The last line may end in the bottom right cell, and writing there would scroll the screen.
  if (last && !last->text.empty()) last->text.pop_back();
  return labels;
}

}  // namespace ostrabel::records
