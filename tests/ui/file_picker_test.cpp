/*
 * Picks files and directories from a small tree on a PC in memory, by keys and by clicks. Pick
 * starts the picker as a program and returns at its first wait; the test then plays the operator,
 * and after Finish reads the choice, which is empty if the operator backed out.
 */
#include "ui/file_picker.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "support/test_pc.h"
#include "ui/directory_listing.h"

namespace ostrabel::ui {
namespace {

class FilePickerTest : public testing::Test {
 protected:
  FilePickerTest() {
    pc.WriteFile("DATA\\B.DAT", std::string(99000, 'x'));
    pc.WriteFile("DATA\\NOTES.TXT", "");
    pc.WriteFile("DATA\\OLD\\A.DAT", "");
  }

  test::TestPc& Pick(const PickRequest& request = {"DATA", "*.DAT"}) {
    // Captures a copy of the request, because the default argument is a temporary that is gone
    // before the picker ends.
    return pc.Start([=, this] { choice = PickFile(console, request); });
  }

  test::TestPc pc{{.mouse = true}};
  Console console{pc.machine()};
  std::optional<std::string> choice;
};

TEST_F(FilePickerTest, ListsDirectoriesThenMatchingFilesWithTheirRecordCounts) {
  Pick();
  EXPECT_TRUE(pc.ShowsAt(10, 3, "OLD\\"));
  EXPECT_TRUE(pc.ShowsAt(11, 3, "B       .DAT       100"));
  EXPECT_FALSE(pc.Shows("NOTES"));
  pc.Press("Esc").Finish();
  EXPECT_EQ(choice, std::nullopt);
  EXPECT_EQ(FormatEntrySize(12345, 1), " 12.3k");
}

TEST_F(FilePickerTest, KeysChooseAFile) {
  // In the third case neither "n*" nor ".DAT" lets C end the picker, since more keys are taken
  // after each. The names NEW and Z.DAT belong to no file: a typed name need not exist, and it
  // comes back in capitals.
  const std::pair<const char*, const char*> cases[] = {
      {"C End C", "C:\\LAB\\DATA\\B.DAT"},
      {"Down Down Enter Down Down C", "C:\\LAB\\DATA\\OLD\\A.DAT"},
      {R"(F "n*" Enter C F ".DAT" Enter C F "..\new" Enter C)", "C:\\LAB\\DATA\\NEW"},
      {R"(D "OLD" Enter F "Z.DAT" Enter C)", "C:\\LAB\\DATA\\OLD\\Z.DAT"},
  };
  for (const auto& [keys, path] : cases) {
    Pick().Press(keys).Finish();
    EXPECT_EQ(choice, path) << keys;
  }
}

TEST_F(FilePickerTest, SaysWhyANameWillNotDo) {
  Pick().Press(R"(F "DUNE 1" Enter C)").Answer("Illegal char in name", "Esc").Finish();
  EXPECT_EQ(choice, std::nullopt);
}

TEST_F(FilePickerTest, ClicksChooseAFile) {
  // The entries stand from row 8: ".\", "..\", "OLD\" and B.DAT; C(ontinue is on row 4.
  const struct {
    int row, col;
    const char* path;
  } cases[] = {
      {10, 4, "C:\\LAB\\DATA\\OLD\\A.DAT"}, {20, 4, "C:\\LAB\\DATA\\B.DAT"}, {9, 50, "C:\\LAB\\DATA\\B.DAT"}};
  for (const auto& c : cases) {
    Pick().Click(c.row, c.col).Click(c.row, c.col).Click(4, 5).Finish();
    EXPECT_EQ(choice, c.path) << c.row << ", " << c.col;
  }
}

TEST_F(FilePickerTest, OffersToMakeAMissingDirectory) {
  Pick({"DATA", "*.DAT", PickMode::kDirectory});
  // After N the directory is still missing, so C must not end the picker. Once Y has made it, C
  // does, and the choice ends in a backslash.
  pc.Press(R"(D "NEW" Enter)").Answer("Try to make it?", "N C");
  EXPECT_TRUE(pc.running());
  pc.Press(R"(D "NEW" Enter Y C)").Finish();
  EXPECT_EQ(choice, "C:\\LAB\\DATA\\NEW\\");
  EXPECT_TRUE(console.files().DirectoryExists(*choice));
}

TEST_F(FilePickerTest, PagesThroughTheFilesThatPassTheFilter) {
  for (int i = 0; i < 80; ++i) pc.WriteFile(fmt::format("MANY\\F{:02}.DAT", i), "");
  // Drops the eight names that end in 0, F00 to F70, and leaves 72. F52 is the 47th of these, so a
  // page that counted the dropped names would land elsewhere.
  Pick({"MANY", "*.DAT", PickMode::kFile, [](const std::string& path) { return !path.ends_with("0.DAT"); }});
  pc.Press("M Right C").Finish();
  EXPECT_EQ(choice, "C:\\LAB\\MANY\\F52.DAT");
}

}  // namespace
}  // namespace ostrabel::ui
