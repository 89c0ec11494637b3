/*
 * Runs the reader console against a simulated reader and checks its help pages, the commands it
 * sends, the status it shows and the dump of serial text. Open starts the console, after which a
 * test types keys, lets the simulated reader answer and looks at the screen. Replies can be queued
 * before the console opens, and they are read once it runs. Changes that the console notices, such
 * as another line format or system type, must also reach the shared parameters.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/simulated_bench.h"
#include "support/starter_lab.h"

namespace ostrabel::reader {
namespace {

using namespace std::literals;
using testing::ElementsAre;

struct ConsoleTest : testing::Test {
  test::TestPc& Open() {
    return pc.Start([this] { pc.instruments.reader_console.RunReaderConsole(); });
  }

  test::ReaderBench pc{records::SystemType::kQX80, {.mouse = true}};
};

TEST(HelpFile, SurvivesAnyBytes) {
  // The sv suffix keeps the length of the literal; a plain C string would end at its first zero
  // byte.
  for (const auto bytes : {""sv, "no end"sv, "\0\0\0"sv}) EXPECT_TRUE(ParseHelpFile(bytes).topics.empty());
  // Tab stops follow the # up to a zero byte. Each topic is a key, a quoted title and pages parted
  // by byte 1, closed by a zero byte. Topic B never closes its quote and gets no title, C has a
  // long run of page breaks and is held to 11 pages, and D lacks its closing zero and is dropped.
  const HelpFile help =
      ParseHelpFile("#\x05\x09\0Ax\"Title\"one\1two\0B\"open\0C\1\1\1\1\1\1\1\1\1\1\1\1\0Dcut"sv);
  EXPECT_THAT(help.tab_stops, ElementsAre(5, 9));
  ASSERT_EQ(help.topics.size(), 3u);
  EXPECT_EQ(help.topics[0].title, "Title");
  EXPECT_THAT(help.topics[0].pages, ElementsAre("one", "two"));
  EXPECT_EQ(help.topics[1].title, "");
  EXPECT_EQ(help.topics[2].pages.size(), 11u);
}

TEST_F(ConsoleTest, TheStarterHelpExplainsEveryCommandWithinItsWindow) {
  test::InstallStarterLab(pc);
  Open();
  std::string letters;
  for (const HelpTopic& topic : ParseHelpFile(pc.ReadText("COMMAND.INF")).topics) {
    letters += topic.key;
    EXPECT_TRUE(pc.Shows(fmt::format("{} {} ", topic.key, topic.title))) << topic.title;
    // The key is a single char without a terminator, so its length has to be passed along.
    pc.Type({&topic.key, 1});
    for (const std::string& page : topic.pages) {
      // A page that is too long scrolls, and a line that is too long wraps.
      const auto last_row = static_cast<int>(4 + std::ranges::count(page, '\n'));
      EXPECT_TRUE(pc.ShowsAt(last_row + 1, 2, std::string(38, ' '))) << pc.Picture();
      // Compared only up to the first tab, since the screen shows tabs as spaces.
      EXPECT_TRUE(pc.ShowsAt(5, 2, page.substr(0, page.find_first_of("\t\r")))) << pc.Picture();
      pc.Press("+");
    }
    pc.Press("Backspace Enter");
  }
  EXPECT_EQ(letters, "@ABCDEGHIJKLMNOPQRSTUVWXZ[]_");
}

TEST_F(ConsoleTest, TurnsThePagesOfTheHelp) {
  pc.WriteFile("COMMAND.INF", "#\x08\0A\"Advance\"first\tpage\1second\0B\"Back\"other\0"sv);
  Open().Press("a");
  EXPECT_TRUE(pc.ShowsAt(2, 2, "There is 1 more sub-topic available"));
  // With a tab stop at 8, two spaces follow the five letters of "first" and "page" starts in
  // column 8.
  EXPECT_TRUE(pc.ShowsAt(5, 2, "first  page"));
  EXPECT_TRUE(pc.Press("+ Down").ShowsAt(5, 2, "second "));
  EXPECT_TRUE(pc.Press("-").ShowsAt(5, 2, "first"));
  EXPECT_TRUE(pc.Press("PgDn PgDn").ShowsAt(5, 2, "other"));
  // PgUp and PgDn step by topic, unlike + and -, so two steps up from B pass A and reach the list
  // of commands.
  EXPECT_TRUE(pc.Press("PgUp PgUp").ShowsAt(6, 3, "A Advance"));
  EXPECT_TRUE(pc.ShowsAt(24, 2, "A "));

  // A reply that is no status line has everything drawn again, from the list of commands.
  pc.Press("Enter b");
  EXPECT_TRUE(pc.ShowsAt(5, 2, "other"));
  pc.reader().SendText("\rOK\r");
  EXPECT_TRUE(pc.LetTimePass(1s).ShowsAt(6, 3, "A Advance"));
}

TEST_F(ConsoleTest, WorksWithoutItsHelpFileAndEndsOnARightClick) {
  Open();
  EXPECT_TRUE(pc.ShowsAt(2, 2, "Can't open help file "));
  EXPECT_TRUE(pc.ShowsAt(4, 2, "C:\\LAB\\COMMAND.INF "));
  EXPECT_TRUE(pc.Shows("A - reserved"));
  EXPECT_TRUE(pc.Click(5, 5).running());
  pc.Click(5, 5, platform::MouseButton::kRight).Finish();
}

TEST_F(ConsoleTest, FollowsTypedChangesOfTheLineFormat) {
  pc.parameters.short_data_enabled = true;
  // Detector 3 counts 70 + 3 = 73. The later script returns 99, so that the second wait cannot be
  // met by a line from before the change.
  pc.reader().script().counts = [](const auto&, int detector) { return 70 + detector; };
  Open().Type("t21 4\r").Await("photon3       73");
  EXPECT_TRUE(pc.parameters.quadruple_detector_option);
  pc.reader().script().counts = [](const auto&, int) { return 99; };
  pc.Type("t23 1\r").Await("photon3       99");
  EXPECT_THAT(pc.Sent(), ElementsAre("T21 4 ", "T23 1 "));
}

TEST_F(ConsoleTest, MovesThroughTheRecoveryAndTalksToTheScanner) {
  pc.reader().mechanism().LosePosition();
  Open().Type("]0\rj9\r").Await("sample#        9");
  // The recovery comes first, ahead of anything that was typed.
  EXPECT_EQ(pc.Sent().front(), "T11 ");
  pc.parameters.has_scanner = true;
  // A detector count that the reader cannot take drops the line, wherever it was going.
  pc.Type("]t21 2\r]6 -1 1\r").Press("Tab").Await("!OK");
  EXPECT_EQ(pc.simulator().scanner().received(), "]6 -1 1\r");
}

TEST_F(ConsoleTest, AShortReplyFromAQX80SwitchesTheProgramToIt) {
  test::ReaderBench qx50{records::SystemType::kQX50, {.mouse = true}};
  // The control characters that the dump drops do not make the reply a long one.
  qx50.reader().SendText(std::string(60, '\1') + "SYSQ8\r");
  qx50.Start([&] { qx50.instruments.reader_console.RunReaderConsole(); }).Await("QX80OSL SYSTEM");
  qx50.Press("^").Finish();
  EXPECT_EQ(qx50.parameters.system_type, records::SystemType::kQX80);
}

TEST_F(ConsoleTest, TheDumpFollowsAndKeepsTheNewestLines) {
  for (int line = 0; line < 510; ++line) pc.reader().SendText(fmt::format("\nline {}\t", line));
  pc.reader().SendText("\1\2");
  Open().Press("Tab").Await("line 509");
  EXPECT_TRUE(pc.ShowsAt(24, 2, "line 509 "));
  pc.reader().SendText("later");
  // Text that arrives while the view is paged back must not pull it down to the newest line.
  EXPECT_TRUE(pc.Press("PgUp").LetTimePass(5s).ShowsAt(24, 2, "line 488 "));

  pc.instruments.reader_console.SaveSerialDump();
  const std::string dump = pc.ReadText("DUMP.TXT");
  EXPECT_THAT(dump, testing::StartsWith("Last 500 lines of serial string dump.\r\n 12: line 12\r\n"));
  EXPECT_THAT(dump, testing::EndsWith("  9: line 509\r\n 10: later\r\n"));
}

}  // namespace
}  // namespace ostrabel::reader
