/*
 * Turns the text of a script into its options and loops in one forward pass. The first METHOD line
 * gives the name; after it, sections are read as their keywords turn up, until a later METHOD line
 * has opened the method and END METHOD has closed it. Declarations go into the shared ScriptValues
 * and sequences into a map, and commands are checked against both while being read, so a name must
 * be declared before its use. Failures leave as exceptions, and syntax errors gather the names of
 * the enclosing parts on the way out.
 */
#include "programs/script/script_parser.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "programs/script/script_text.h"
#include "records/text.h"

namespace ostrabel::programs {
namespace {

using records::Trimmed;

constexpr auto kNotFound = std::string_view::npos;
constexpr std::size_t kLongestName = 20;
constexpr int kDeepestLoop = 50;

constexpr std::array<std::string_view, 20> kSectionKeywords = {
    "END",        "METHOD",     "DEFINITION",   "TEMPLATE",    "GLOBAL",         "LOOP",
    "SEQUENCE",   "LIST",       "DATA",         "DISKS",       "SINGLE_ALIQUOT", "MULTIPLE_ALIQUOT",
    "OPEN",       "NO_SORT",    "SORT_BY_DOSE", "RANDOM_SORT", "POSITIONS",      "DISK_MODE",
    "BATCH_MODE", "USE_SCANNER"};

/// Starts the error trace, with `word` unless the enclosing parts say enough.
[[noreturn]] void Fail(const std::string& word = {}) {
  throw ScriptError{ScriptError::Kind::kSyntax, word.empty() ? word : ' ' + word};
}

/// Does `work`, and adds `word` to the trace of a syntax error in it.
template <typename Work>
auto Within(std::string_view word, Work work) {
  try {
    return work();
  } catch (ScriptError& error) {
    // A refusal is a message for the operator and keeps its text. A bad line in a sequence section
    // ends up as " GetSeqName MakeSequenceList ProcessKeyWord".
    if (error.kind == ScriptError::Kind::kSyntax) error.text += fmt::format(" {}", word);
    throw;
  }
}

/// What stands before the "=" of a declaration.
std::string_view DeclaredName(std::string_view line) {
  line = Trimmed(line);
  // Without an "=" the position is npos, and the cut falls at 20 characters. The word LIST counts
  // too, so behind "LIST " a list name keeps 15.
  return Trimmed(line.substr(0, std::min(line.find('='), kLongestName)));
}

bool DeclaresOneWord(std::string_view line) {
  const std::string_view name = DeclaredName(line);
  return line.find('=') != kNotFound && !name.empty() && name.find_first_of(" \t") == kNotFound;
}

/// Where the parenthesis at `open` is closed.
std::size_t ClosingParenthesis(std::string_view text, std::size_t open) {
  // An open of npos skips the loop, so a missing parenthesis and an unclosed one give the same
  // result. For "(A(1) B(2))" the depth runs 1, 2, 1, 2, 1, 0, and the last one is returned.
  int depth = 0;
  for (std::size_t at = open; at < text.size(); ++at) {
    if (text[at] == '(') ++depth;
    if (text[at] == ')' && --depth == 0) return at;
  }
  return kNotFound;
}

/// Takes the first pair of parentheses, and all before it, off the line.
std::string_view TakeArguments(std::string_view& line) {
  const std::size_t open = line.find('(');
  // Searching from npos finds nothing either, so a line without a pair stays whole. From "
  // (200,10) B(1)" this takes "(200,10)" and leaves " B(1)".
  const std::size_t close = line.find(')', open);
  if (close == kNotFound) return {};
  const std::string_view arguments = line.substr(open, close + 1 - open);
  line.remove_prefix(close + 1);
  return arguments;
}

class Parser {
 public:
  Parser(std::string_view text, ScriptValues& values, WorkBudget& budget)
      : text_(text), values_(values), budget_(budget) {}

  // Moves the script out, so a parser serves for one call. A text with no METHOD line gives a
  // script without loops, not an error.
  Script Parse() && {
    ReadHeader();
    while (!method_done_ && !text_.ended()) {
      const std::string_view line = text_.NextLine();
      const std::string_view keyword = FirstToken(line);
      // Any other line between the sections is commentary.
      if (std::ranges::count(kSectionKeywords, keyword) == 0) continue;
      Within("ProcessKeyWord", [&] { ProcessKeyWord(keyword, line); });
    }
    return std::move(script_);
  }

 private:
  void ReadHeader() {
    while (!text_.ended()) {
      const std::string_view line = text_.NextLine();
      if (FirstToken(line) != "METHOD") continue;
      script_.options.is_template = line.find("TEMPLATE") != kNotFound;
      script_.options.name = QuotedText(line);
      return;
    }
  }

  void ProcessKeyWord(std::string_view keyword, std::string_view line) {
    if (keyword == "METHOD") {
      Within("MakeMethod", [&] { MakeMethod(line); });
    } else if (keyword == "GLOBAL") {
      Within("MakeGlobalLists", [&] { MakeGlobalLists(); });
    } else if (keyword == "SEQUENCE") {
      Within("MakeSequenceList", [&] { MakeSequenceList(); });
    } else if (keyword == "OPEN") {
      script_.options.open_file_name = QuotedText(line);
    } else if (keyword != "END") {
      Fail();
    }
  }

  void MakeGlobalLists() {
    for (;;) {
      const std::string_view line = text_.NextLine();
      const bool last = WholeWord("END GLOBAL", line);
      if (!last) Declare(line);
      // A text that stops right at END GLOBAL is as much an error as one that lacks it, since the
      // method has yet to come.
      if (text_.ended()) Fail();
      if (last) return;
    }
  }

  void Declare(std::string_view line) {
    const std::size_t equals = line.find('=');
    const std::string_view value = equals == kNotFound ? "" : Trimmed(line.substr(equals + 1));
    std::string_view name = DeclaredName(line);
    if (DeclaresOneWord(line)) {
      if (!values_.DeclareVariable(name, value)) Fail();
    } else if (equals != kNotFound && TakeToken(name) == "LIST") {
      values_.DeclareList(Trimmed(name), value);
    } else {
      Fail(fmt::format("GetVarName({})", Trimmed(line)));
    }
  }

  void MakeSequenceList() {
    while (!text_.ended()) {
      const std::string_view line = text_.NextLine();
      if (Trimmed(line).empty()) continue;
      if (!DeclaresOneWord(line)) {
        if (!WholeWord("END SEQUENCE", line)) Fail("GetSeqName");
        // A script that stops here has no method to measure.
        if (text_.ended()) Fail();
        return;
      }
      if (sequences_.contains(DeclaredName(line))) Fail();
      Within("MakeNewSequence", [&] { MakeNewSequence(DeclaredName(line)); });
    }
    Fail();
  }

  void MakeNewSequence(std::string_view name) {
    // Starts again from the beginning of the line and not from the cursor, because a definition
    // may run over several lines.
    const std::string_view definition = text_.FromLineStart();
    const std::size_t open = definition.find('(');
    const std::size_t close = ClosingParenthesis(definition, open);
    if (close == kNotFound) Fail();
    // Done before the test of the name, so that reading goes on behind the definition even when an
    // "=" beyond position 20 causes it to be skipped.
    text_.ResumeAt(close + 1);
    if (definition.find('=') > kLongestName) return;

    std::vector<Command> commands;
    // With its two parentheses, so that neither the first line nor the last is taken for a line of blanks.
    ScriptText items(definition.substr(open, close + 1 - open));
    while (!items.ended()) {
      std::string_view line = items.NextLine();
      if (Trimmed(line).empty()) Fail();
      while (!FirstToken(line).empty()) {
        if (!TakeItem(line, commands)) Fail();
      }
    }
    // Stored once it is complete, so a sequence can contain earlier ones but not itself, and
    // expansion ends.
    sequences_.emplace(name, std::move(commands));
  }

  /// Takes a command or the name of a sequence, with its modifier, off the line. False when it is neither.
  template <typename Commands>
  bool TakeItem(std::string_view& line, Commands& commands) {
    std::string_view modifier;
    std::string_view word = TakeToken(line);
    // A modifier with nothing behind it is treated as an ordinary word.
    if (IsModifier(word) && !FirstToken(line).empty()) modifier = std::exchange(word, TakeToken(line));

    const auto add = [&](const Command& command) {
      // Paid before the copy is made, so the limit stops the growth before memory does. A command
      // of 20 characters costs 220 of the 20,000,000.
      budget_.Spend(command.name.size() + command.arguments.size());
      commands.push_back(WithModifier(modifier, command));
    };
    // No word at all, as on a blank line in a loop, passes as a command with the default syntax.
    if (const auto syntax = word.empty() ? CommandSyntax() : FindCommand(word)) {
      add(CheckedCommand(*syntax, TakeArguments(line)));
    } else if (const auto sequence = sequences_.find(word); sequence != sequences_.end()) {
      std::ranges::for_each(sequence->second, add);
    } else {
      return false;
    }
    return true;
  }

  // Checks the number and the names of the arguments but keeps their text; no value is worked out
  // here, and the operator is not asked.
  Command CheckedCommand(const CommandSyntax& syntax, std::string_view arguments) const {
    const auto tokens = Tokens(arguments);
    if (std::ssize(tokens) != syntax.argument_count) {
      Fail(fmt::format("{}(too {} arguments)", syntax.word,
                       std::ssize(tokens) > syntax.argument_count ? "many" : "few"));
    }
    for (const std::string_view token : tokens) {
      const Argument argument = SplitArgument(token);
      const bool known = values_.IsVariable(argument.name) || records::StrToReal(argument.name) ||
                         (argument.list_reference && values_.IsList(argument.name));
      if (!known) Fail(fmt::format("InsertCommand({}{})", syntax.word, arguments));
    }
    return {syntax.operation, std::string(syntax.word), std::string(arguments)};
  }

  void MakeMethod(std::string_view first_line) {
    script_.options.single_aliquot = first_line.find("SINGLE_ALIQUOT") != kNotFound;
    while (!method_done_) {
      if (text_.ended()) Fail();
      const std::string_view line = Trimmed(text_.NextLine());
      if (!line.empty()) ReadBodyLine(line);
      // Tested before the next check for the end of the text, so END METHOD may be the last line.
      method_done_ = WholeWord("END METHOD", line);
    }
  }

  void ReadBodyLine(std::string_view line) {
    ScriptOptions& options = script_.options;
    const std::string_view keyword = FirstToken(line);
    if (keyword == "LOOP") {
      // Looks ahead first, so a missing END LOOP is reported as such and not as an error in the
      // lines that follow.
      if (!LoopIsClosed()) Fail("ReadLoopBuffer");
      script_.loops.push_back(MakeLoop(line, 1));
    } else if (keyword == "OPEN") {
      options.open_file_name = QuotedText(line);
    } else if (keyword == "NO_SORT") {
      options.sort_mode = SortMode::kNoSort;
    } else if (keyword == "SORT_BY_DOSE") {
      options.sort_mode = SortMode::kByDose;
    } else if (keyword == "RANDOM_SORT") {
      options.sort_mode = SortMode::kRandom;
    } else if (keyword == "DISK_MODE" || keyword == "BATCH_MODE") {
      options.disk_mode = keyword == "DISK_MODE";
    } else if (keyword == "USE_SCANNER") {
      options.use_scanner = true;
    } else if (keyword != "END") {
      Fail();
    }
  }

  /// Whether the loop that starts on the line last read has its END LOOP.
  bool LoopIsClosed() const {
    int depth = 0;
    for (ScriptText ahead(text_.FromLineStart()); !ahead.ended();) {
      const std::string_view line = ahead.NextLine();
      // LOOP is found in "END LOOP" too, hence the second test. One loop within another counts 1,
      // 2, 1, 0.
      if (WholeWord("LOOP", line)) depth += WholeWord("END LOOP", line) ? -1 : 1;
      if (depth == 0) return true;
    }
    return false;
  }

  Loop MakeLoop(std::string_view first_line, int depth) {
    // Each level is a recursion through ReadLoopBody; the outermost is 1, so the 51st is refused.
    if (depth > kDeepestLoop) Refuse("The loops are nested too deeply");
    TakeToken(first_line);
    // "LOOP Doses #3" gives the list Doses and a count of 3. Braces evaluate their members from
    // left to right, which the two TakeToken calls rely on.
    Loop loop{.list = std::string(TakeToken(first_line)), .disk_count = ParseCount(TakeToken(first_line))};
    if (!values_.IsList(loop.list)) Fail("MakeLoop");
    Within(fmt::format("MakeLoop({})", loop.list), [&] { ReadLoopBody(loop, depth); });
    return loop;
  }

  void ReadLoopBody(Loop& loop, int depth) {
    for (bool last = false; !last;) {
      if (text_.ended()) Fail();
      std::string_view line = text_.NextLine();
      if (FirstToken(line) == "LOOP") {
        loop.body.emplace_back(MakeLoop(line, depth + 1));
        continue;
      }
      // Decided before TakeItem shortens the line. A command in front of END LOOP is still added,
      // and a bare END LOOP is excused for being no item.
      last = WholeWord("END LOOP", line);
      if (!TakeItem(line, loop.body) && !last) Fail();
      // The rest of the line is commentary; a second command there would be lost without a word.
      if (!last && StartsWithItem(line)) Refuse(fmt::format("{} needs a line of its own", Trimmed(line)));
    }
  }

  bool StartsWithItem(std::string_view line) const {
    std::string_view word = TakeToken(line);
    if (IsModifier(word)) word = TakeToken(line);
    // Tells a second item from commentary: a command needs "(" right behind it, and a sequence
    // name must be the last word.
    return FindCommand(word) ? line.starts_with('(') : sequences_.contains(word) && FirstToken(line).empty();
  }

  ScriptText text_;
  ScriptValues& values_;
  WorkBudget& budget_;
  std::map<std::string, std::vector<Command>, std::less<>> sequences_;
  Script script_;
  // Set by END METHOD; it ends both MakeMethod and Parse, so text behind the method is not read.
  bool method_done_ = false;
};

}  // namespace

Script ParseMethod(std::string_view text, ScriptValues& values, WorkBudget& budget) {
  return Parser(text, values, budget).Parse();
}

}  // namespace ostrabel::programs
