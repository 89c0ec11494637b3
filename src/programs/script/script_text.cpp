/*
 * Walks a text line by line and splits lines into words. The results are views into the caller's
 * text, so nothing is copied and that text must stay alive. NextLine records where its line began,
 * which FromLineStart and ResumeAt need.
 */
#include "programs/script/script_text.h"

#include <algorithm>

namespace ostrabel::programs {
namespace {

constexpr std::size_t kLongestLine = 255;
constexpr std::string_view kLineEnds = "\r\n";

bool IsDelimiter(char character) { return kDelimiters.find(character) != std::string_view::npos; }

/// The number of leading characters that are among `characters`.
std::size_t Span(std::string_view text, std::string_view characters) {
  return std::min(text.find_first_not_of(characters), text.size());
}

}  // namespace

std::string_view ScriptText::NextLine() {
  line_start_ = cursor_;
  std::string_view line = text_.substr(cursor_, kLongestLine);
  line = line.substr(0, line.find_first_of(kLineEnds));
  cursor_ += line.size();
  // Takes a CR LF pair and the empty lines behind it in one go; after a cut inside a longer line
  // there is nothing to skip.
  Skip(kLineEnds);
  return line;
}

void ScriptText::ResumeAt(std::size_t length) {
  // Measured from the start of the line, not the cursor; a sum beyond the text would make substr
  // throw.
  cursor_ = line_start_ + length;
  Skip(" \t\r\n,");
}

void ScriptText::Skip(std::string_view characters) { cursor_ += Span(text_.substr(cursor_), characters); }

std::string_view TakeToken(std::string_view& text) {
  text.remove_prefix(Span(text, kDelimiters));
  const std::string_view token = text.substr(0, text.find_first_of(kDelimiters));
  text.remove_prefix(token.size());
  return token;
}

std::string_view FirstToken(std::string_view text) { return TakeToken(text); }

std::vector<std::string_view> Tokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  for (auto token = TakeToken(text); !token.empty(); token = TakeToken(text)) tokens.push_back(token);
  return tokens;
}

bool WholeWord(std::string_view word, std::string_view line) {
  const std::size_t start = line.find(word);
  if (start == std::string_view::npos) return false;
  const std::size_t end = start + word.size();
  // At the start of the line what follows is not tested, so "LOOPS" matches LOOP there but not
  // further on.
  return start == 0 || (IsDelimiter(line[start - 1]) && (end == line.size() || IsDelimiter(line[end])));
}

std::string_view QuotedText(std::string_view line) {
  const std::size_t open = line.find('"');
  if (open == std::string_view::npos) return {};
  const std::size_t close = line.find('"', open + 1);
  return close == std::string_view::npos ? std::string_view() : line.substr(open + 1, close - open - 1);
}

Argument SplitArgument(std::string_view token) {
  const std::string_view signs = token.substr(0, Span(token, "#&*-=?"));
  // "-&Dose" gives the name Dose, negative and a list reference; in "--5" the two minus signs
  // cancel.
  return {.name = token.substr(signs.size()),
          .negative = std::ranges::count(signs, '-') % 2 == 1,
          .list_reference = signs.find('&') != std::string_view::npos};
}

}  // namespace ostrabel::programs
