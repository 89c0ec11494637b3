// The lines and words of a measurement script.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace ostrabel::programs {

/// What separates the words of a line.
inline constexpr std::string_view kDelimiters = "\t (),";

/// A cursor in a text that must outlive it.
class ScriptText {
 public:
  explicit ScriptText(std::string_view text) : text_(text) {}

  [[nodiscard]] bool ended() const { return cursor_ == text_.size(); }

  /// Empty lines are passed over. What lies beyond 255 characters is the next line.
  std::string_view NextLine();

  /// All the text from the start of the line last read.
  [[nodiscard]] std::string_view FromLineStart() const { return text_.substr(line_start_); }
  /// Goes on `length` characters into FromLineStart, behind any white space and commas there.
  void ResumeAt(std::size_t length);

 private:
  void Skip(std::string_view characters);

  std::string_view text_;
  std::size_t cursor_ = 0;
  std::size_t line_start_ = 0;
};

/// Takes the first word off `text`; what ended the word stays. Empty when there is none.
std::string_view TakeToken(std::string_view& text);
[[nodiscard]] std::string_view FirstToken(std::string_view text);
[[nodiscard]] std::vector<std::string_view> Tokens(std::string_view text);

/// Whether the first occurrence of `word` begins the line or stands between delimiters.
[[nodiscard]] bool WholeWord(std::string_view word, std::string_view line);

/// What stands between the first two double quotes.
[[nodiscard]] std::string_view QuotedText(std::string_view line);

/// An argument of a command, less the signs in front of it.
struct Argument {
  std::string_view name;  ///< A number, a variable or a list.
  bool negative = false;
  bool list_reference = false;
};

[[nodiscard]] Argument SplitArgument(std::string_view token);

}  // namespace ostrabel::programs
