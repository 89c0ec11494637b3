/*
 * Translates between the tests' key notation and key codes, using one table for both directions.
 * ParseKeys cuts a script into quoted texts and words, and KeyNamed turns a word into its key;
 * KeyName goes the other way. Words must match in case.
 */
#include "support/key_script.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace ostrabel::test {
namespace {

using platform::Key;
using enum platform::ScanCode;

constexpr std::pair<std::string_view, Key> kNamedKeys[] = {
    {"Enter", {platform::kEnter}},
    {"Esc", {platform::kEscape}},
    {"Space", {' '}},
    {"Tab", {platform::kTab}},
    {"Backspace", {platform::kBackspace}},
    {"ShiftTab", {0, kShiftTab}},
    {"Up", {0, kUp}},
    {"Down", {0, kDown}},
    {"Left", {0, kLeft}},
    {"Right", {0, kRight}},
    {"Home", {0, kHome}},
    {"End", {0, kEnd}},
    {"PgUp", {0, kPageUp}},
    {"PgDn", {0, kPageDown}},
    {"Ins", {0, kInsert}},
    {"Del", {0, kDelete}},
    {"F1", {0, kF1}},
    {"F2", {0, kF2}},
    {"F3", {0, kF3}},
    {"F4", {0, kF4}},
    {"F5", {0, kF5}},
    {"F6", {0, kF6}},
    {"F7", {0, kF7}},
    {"F8", {0, kF8}},
    {"F9", {0, kF9}},
    {"F10", {0, kF10}},
};

Key KeyNamed(std::string_view word) {
  if (word.size() == 1) return {word[0]};
  if (word.substr(0, word.size() - 1) == "Ctrl-" && word.back() >= 'A' && word.back() <= 'Z') {
    // Control characters count from 1 at A, so Ctrl-V is 86 - 65 + 1 = 22.
    return {static_cast<char>(word.back() - 'A' + 1)};
  }
  for (const auto& [name, key] : kNamedKeys) {
    if (name == word) return key;
  }
  throw std::invalid_argument("No key is called " + std::string(word) + "; a text goes in double quotes.");
}

}  // namespace

std::vector<Key> ParseKeys(std::string_view script) {
  std::vector<Key> keys;
  while (!script.empty()) {
    // The default length steps over a single space.
    std::size_t length = 1;
    const std::size_t closing_quote = script.find('"', 1);
    // T "12.5" Enter gives six keys: T, the four characters of the text, and Enter. A quote with
    // no partner is read as part of a word.
    if (script[0] == '"' && closing_quote != std::string_view::npos) {
      for (const char character : script.substr(1, closing_quote - 1)) keys.push_back({character});
      length = closing_quote + 1;
    } else if (script[0] != ' ') {
      // The last word has no space after it; find then returns npos, which min cuts to the
      // remaining size.
      length = std::min(script.find(' '), script.size());
      keys.push_back(KeyNamed(script.substr(0, length)));
    }
    script.remove_prefix(length);
  }
  return keys;
}

std::string KeyName(Key key) {
  // The table goes first because Enter, Tab and Backspace are control characters as well: Enter,
  // 13, would otherwise come out as Ctrl-M.
  for (const auto& [name, named] : kNamedKeys) {
    if (named == key) return std::string(name);
  }
  if (key.character >= 1 && key.character <= 'Z' - 'A' + 1) {
    return "Ctrl-" + std::string(1, static_cast<char>(key.character - 1 + 'A'));
  }
  return {key.character};
}

}  // namespace ostrabel::test
