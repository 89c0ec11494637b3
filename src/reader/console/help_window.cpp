/*
 * Shows either the list of letters or one page of a topic, and topic_ decides which. The
 * constructor puts up a waiting message, then reads and parses the file once; after a failed read
 * there are no topics, and the list carries the error. HandleKey only moves topic_ and page_, so a
 * call of Draw must follow to show the change. Pages are written with the text screen's cursor,
 * which tabs and line breaks need, while everything else goes through kWindow.
 */
#include "reader/console/help_window.h"

#include <fmt/core.h>

#include <algorithm>

#include "reader/console/console_window.h"
#include "records/file_names.h"
#include "records/text.h"

namespace ostrabel::reader {
namespace {

using platform::ScanCode;

constexpr ConsoleWindow kWindow{.area = {1, 1, 40, 22}, .framed = true};
constexpr std::string_view kTitle = " HELP ";
constexpr std::string_view kFileName = "COMMAND.INF";

constexpr char kFirstLetter = '@';
constexpr char kLastLetter = '_';
constexpr int kLettersPerColumn = 16;
constexpr int kColumnWidth = 19;
constexpr int kFirstTextRow = 4;

/// Rows and columns count from inside the frame.
void WriteInside(ui::Console& console, std::string_view text, int row, int col) {
  // Stops one column before the window would, to spare the right border: from column 21 there is
  // room for 38 - 21 + 1 = 18 characters.
  kWindow.Write(console, text.substr(0, kWindow.inside().width - col + 1), row + 1, col + 1);
}

}  // namespace

HelpWindow::HelpWindow(ui::Console& console)
    : console_(console),
      path_(records::WithBackslash(console.files().start_directory()) + std::string(kFileName)) {
  kWindow.Draw(console_, kTitle);
  WriteInside(console_, "Loading and processing help file...", 1, 1);
  WriteInside(console_, "Please wait a while.", 2, 1);
  const platform::IoResult<std::string> bytes = console_.files().ReadText(path_);
  file_missing_ = !bytes;
  if (bytes) help_ = ParseHelpFile(*bytes);
}

void HelpWindow::BackToCommandList() {
  topic_.reset();
  page_ = 0;
}

void HelpWindow::Draw() {
  kWindow.Draw(console_, kTitle);
  topic_ ? ShowHelpTopic(help_.topics[*topic_]) : ShowCommandList();
}

bool HelpWindow::HandleKey(platform::Key key) {
  // The page starts at 0 with each turn, as the old number may be beyond the new topic's last
  // page.
  const auto turn_to = [this](std::optional<int> topic) {
    topic_ = topic;
    page_ = 0;
  };
  // The list counts as topic -1, so Page Down leads from it to topic 0, and Page Up from topic 0
  // back to it.
  const int topic = topic_.value_or(-1);
  if (key.character == '+' || key.scan_code == ScanCode::kDown) {
    if (topic_ && page_ + 1 < std::ssize(help_.topics[topic].pages)) ++page_;
  } else if (key.character == '-' || key.scan_code == ScanCode::kUp) {
    page_ = std::max(page_ - 1, 0);
  } else if (key.scan_code == ScanCode::kPageDown) {
    if (topic + 1 < std::ssize(help_.topics)) turn_to(topic + 1);
  } else if (key.scan_code == ScanCode::kPageUp) {
    turn_to(topic > 0 ? std::optional(topic - 1) : std::nullopt);
  } else {
    // Enter closes the topic here but is not used up, so the caller can still finish the command
    // line with it.
    if (key.character == ui::kEnter) turn_to(std::nullopt);
    if (const std::optional<int> found = FindTopic(records::UpperChar(key.character))) turn_to(found);
    return false;
  }
  return true;
}

void HelpWindow::ShowCommandList() {
  if (file_missing_) {
    // The name seldom fits beside the words: then it stands below the heading, above the letters.
    const std::string message = fmt::format("Can't open help file {}", path_);
    // The words and their space take 21 of the 38 columns, which leaves 17 for the path.
    const bool fits = std::ssize(message) <= kWindow.inside().width;
    WriteInside(console_, fits ? message : "Can't open help file", 1, 1);
    if (!fits) WriteInside(console_, path_, 3, 1);
  }
  WriteInside(console_, "     List of string commands", 2, 1);
  for (char letter = kFirstLetter; letter <= kLastLetter; ++letter) {
    const std::optional<int> topic = FindTopic(letter);
    const int index = letter - kFirstLetter;
    // Two columns of sixteen: Q has index 17 and stands in row 17 % 16 + 4 = 5, column 1 * 19 + 2
    // = 21.
    WriteInside(console_, fmt::format("{} {}", letter, topic ? help_.topics[*topic].title : "- reserved"),
                index % kLettersPerColumn + kFirstTextRow, index / kLettersPerColumn * kColumnWidth + 2);
  }
}

void HelpWindow::ShowHelpTopic(const HelpTopic& topic) {
  // Cannot wrap below 0, since ParseTopic gives at least one page.
  const std::size_t sub_topics = topic.pages.size() - 1;
  if (sub_topics > 1) {
    WriteInside(console_, fmt::format("There are {} more sub-topics available", sub_topics), 1, 1);
    WriteInside(console_, "press + or - (U/D arrow) to show them", 2, 1);
  } else if (sub_topics == 1) {
    WriteInside(console_, "There is 1 more sub-topic available", 1, 1);
    WriteInside(console_, "press + or - (U/D arrow) to show it", 2, 1);
  }
  WritePage(topic.pages[page_]);
}

void HelpWindow::WritePage(std::string_view page) {
  platform::TextScreen& screen = console_.text();
  screen.SetWindow(kWindow.inside());
  screen.SetAttribute(kWindow.colours);
  screen.GotoXY(1, kFirstTextRow);
  char previous = 0;
  for (const char character : page) {
    if (character == '\t') {
      const auto stop =
          std::ranges::find_if(help_.tab_stops, [&](int col) { return col > screen.cursor().col; });
      if (stop != help_.tab_stops.end()) screen.GotoXY(*stop, screen.cursor().row);
    } else if (character == '\r' || (character == '\n' && previous != '\r')) {
      screen.Write("\r\n");
    } else if (character != '\n') {
      screen.Write({&character, 1});
    }
    previous = character;
  }
  // The window and attribute belong to the shared text screen, so they are put back for whoever
  // writes next.
  screen.SetWindow({});
  screen.SetAttribute(ui::kNormal);
}

std::optional<int> HelpWindow::FindTopic(char key) const {
  const auto topic = std::ranges::find(help_.topics, key, &HelpTopic::key);
  // With two topics on one letter the first is found. A key outside the listed letters finds
  // nothing, even if the file has a topic for it.
  if (topic == help_.topics.end() || key < kFirstLetter || key > kLastLetter) return std::nullopt;
  return static_cast<int>(topic - help_.topics.begin());
}

}  // namespace ostrabel::reader
