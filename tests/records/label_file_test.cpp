// The texts of the age form as an author writes them, and the label file that the form reads.
#include "records/label_file.h"

#include <gtest/gtest.h>

#include <string>

namespace ostrabel::records {
namespace {

/// A comment, the help, the left page and the right page, with the line ends given.
std::string LabelsText(std::string_view end) {
  // The line end is appended through data(), which needs a terminating zero. Pass a literal, not a
  // part of a longer text.
  std::string text = std::string("Any words of the author") + end.data() + "$H" + end.data();
  for (int line = 1; line <= 24; ++line) text += "01Help line " + std::to_string(line) + end.data();
  // Words between the help and $E are skipped, like those before $H.
  text += std::string("more words") + end.data() + "$E" + end.data();
  text += std::string("00Sample id:                              12           0") + end.data();
  // After the two digits come 40 characters of text, then up to four columns, then up to four
  // field numbers. The blanks up to the 5 are the two unused columns.
  text += std::string("01Equiv. dose (rad)             +-        19 32        5  6") + end.data();
  text += std::string("$R") + end.data();
  text += std::string("40  Age (years)            +-             14 28       57 58") + end.data();
  // This line has no end in either variant.
  text += "41  Total";
  return text;
}

TEST(LabelsText, IsReadByColumnsWhateverTheLineEnds) {
  const std::optional<Labels> labels = ParseLabelsText(LabelsText("\n"));
  ASSERT_TRUE(labels);
  EXPECT_EQ(ParseLabelsText(LabelsText("\r\n")), labels);

  EXPECT_EQ(labels->intro[0].text, "Help line 1");
  EXPECT_EQ(labels->intro[23].text, "Help line 24");
  const LabelEntry& dose = labels->entries[1];
  EXPECT_EQ(dose.text, "Equiv. dose (rad)             +-        ");
  EXPECT_EQ(dose.field_column, (std::array{19, 32, kNoField, kNoField}));
  EXPECT_EQ(dose.field_number, (std::array{5, 6, kNoField, kNoField}));
  // Field number 0 is a real one here, so an unused place needs its own value, kNoField.
  EXPECT_EQ(labels->entries[0].field_number, (std::array{0, kNoField, kNoField, kNoField}));

  EXPECT_EQ(labels->entries[2], LabelEntry{}) << "the right page starts at record 40";
  EXPECT_EQ(labels->entries[40].field_number, (std::array{57, 58, kNoField, kNoField}));
  EXPECT_EQ(labels->entries[41].text, "  Tota") << "the last line read loses its last character";
}

TEST(LabelsText, NeedsTheHelpAndTheLeftPage) {
  const std::string text = LabelsText("\n");
  // Cut before $E, the text still has all its help but no left page. The right page is not part of
  // this check.
  EXPECT_FALSE(ParseLabelsText(text.substr(0, text.find("$E"))));
  const std::size_t help_end = text.find("more words");
  const std::size_t line_21 = text.find("01Help line 21");
  EXPECT_FALSE(ParseLabelsText(text.substr(0, line_21) + text.substr(help_end))) << "20 lines of help";
  EXPECT_FALSE(ParseLabelsText(text.substr(text.find("01Help line 1\n")))) << "no $H";
  EXPECT_FALSE(ParseLabelsText(""));
}

TEST(LabelFile, KeepsTextsFieldsAndConstantsInItsRecords) {
  LabelFile file{.labels = *ParseLabelsText(LabelsText("\r\n")),
                 .constants = {1.5, 1.25, 1.14, 1808, 121.1, 93.7, 1752, 78.3, 136.5, 64.9, 20.2}};
  const std::vector<std::uint8_t> bytes = EncodeLabelFile(file);
  ASSERT_EQ(bytes.size(), kLabelFileSize);
  EXPECT_EQ(DecodeLabelFile(bytes), file);
  // Record 1: its length, 40 text bytes, then the columns and field numbers as little-endian int16.
  EXPECT_EQ(bytes[57], 40);
  // A record is 57 bytes: 1 for the length, 40 of text, four columns from byte 41 and four field
  // numbers from byte 49. Record 1 therefore starts at 57, and its first column is 19.
  EXPECT_EQ(bytes[57 + 41], 19);
  EXPECT_EQ(bytes[57 + 49], 5);
  // The third field number is unused. 9D FF is -99, the stored form of kNoField.
  EXPECT_EQ(bytes[57 + 53], 0x9D);
  EXPECT_EQ(bytes[57 + 54], 0xFF);

  std::vector<std::uint8_t> damaged = bytes;
  damaged[57] = 41;
  EXPECT_FALSE(DecodeLabelFile(damaged)) << "a text longer than its room";
  EXPECT_EQ(DecodeAgeConstants(damaged), file.constants) << "but the constants can be rescued";
  // One byte too few spoils the constants as well, since their decoder also insists on the full
  // size.
  damaged.pop_back();
  EXPECT_FALSE(DecodeLabelFile(damaged));
  EXPECT_FALSE(DecodeAgeConstants(damaged));
}

}  // namespace
}  // namespace ostrabel::records
