/*
 * Keeps the variables and lists of a script and turns argument words into text or numbers. Find
 * looks up the entry for a word, and Settle asks the operator when its text still holds a "?". The
 * answer is written back into the entry, so SubstituteVariables and Evaluate share it and the
 * question is put once.
 */
#include "programs/script/script_values.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "programs/script/script_error.h"
#include "programs/script/script_text.h"
#include "records/text.h"

namespace ostrabel::programs {
namespace {

using records::Trimmed;

/// Variables may be defined by one another, and so in a circle.
constexpr int kDeepestValue = 6;

Variable MakeVariable(std::string_view name, std::string_view text) {
  Variable variable{.name = std::string(name), .text = std::string(text)};
  // "200#3" becomes the text 200 with index 3; a count that cannot be read leaves -1.
  if (const std::size_t mark = text.find('#'); mark != std::string_view::npos) {
    variable.text = Trimmed(text.substr(0, mark));
    variable.index = ParseCount(text.substr(mark)).value_or(-1);
  }
  return variable;
}

/// A value such as 2,5 would become two arguments and push those behind it out of their places.
void RequireOneNumber(const Variable& variable) {
  std::string_view rest = variable.text;
  TakeToken(rest);
  if (records::StrToReal(FirstToken(rest))) {
    Refuse(fmt::format("{} = {} is more than one value", variable.name, variable.text));
  }
}

}  // namespace

std::optional<int> ParseCount(std::string_view token) {
  if (!token.starts_with('#')) return std::nullopt;
  const auto count = records::StrToReal(token.substr(1));
  if (!count || *count < 0 || *count != std::floor(*count)) return std::nullopt;
  // Capped while still a double, because converting one beyond the range of int is undefined.
  return static_cast<int>(std::min<double>(*count, std::numeric_limits<int>::max()));
}

bool ScriptValues::DeclareVariable(std::string_view name, std::string_view text) {
  return variables_.emplace(name, MakeVariable(name, text.empty() ? "?" : text)).second;
}

void ScriptValues::DeclareList(std::string_view name, std::string_view values) {
  // This name is built in: IsList knows it, but FindList returns null for it.
  if (name == kDiskListName) return;
  ValueList list;
  for (const std::string_view value : Tokens(values)) list.values.push_back(MakeVariable(name, value));
  lists_.emplace(name, std::move(list));
}

ValueList* ScriptValues::FindList(std::string_view name) {
  const auto found = lists_.find(name);
  return found == lists_.end() ? nullptr : &found->second;
}

std::string ScriptValues::SubstituteVariables(std::string_view arguments) {
  std::string result;
  while (!arguments.empty()) {
    const std::string_view before = arguments;
    const std::string_view token = TakeToken(arguments);
    // Copies the parentheses, commas and blanks in front of the word, so that the argument list
    // keeps its shape.
    result += before.substr(0, before.size() - arguments.size() - token.size());
    Variable* variable = Find(token);
    if (variable != nullptr && Settle(*variable)) {
      RequireOneNumber(*variable);
      // For -X with X holding -5 this gives "--5", which SplitArgument reads as plus 5.
      if (SplitArgument(token).negative) result += '-';
      result += variable->text;
    } else {
      result += token;
    }
  }
  return result;
}

std::optional<double> ScriptValues::ValueOf(Variable& variable) {
  return Settle(variable) ? EvalArgument(variable.text) : std::nullopt;
}

Variable* ScriptValues::Find(std::string_view token) {
  const Argument argument = SplitArgument(token);
  if (const auto found = variables_.find(argument.name); found != variables_.end()) return &found->second;
  ValueList* list = argument.list_reference ? FindList(argument.name) : nullptr;
  // The index is not checked here, so current must stay below the number of values.
  return list == nullptr || list->values.empty() ? nullptr : &list->values[list->current];
}

bool ScriptValues::Settle(Variable& variable) {
  if (!variable.has_value() && !variable.declined) {
    const auto answer = operator_.ask_value(variable.name, variable.text);
    if (answer) variable.text = fmt::format("{:.0f}", *answer);
    // Remembers that the operator declined, so that the next use does not ask again.
    variable.declined = !answer;
  }
  return variable.has_value();
}

std::optional<double> ScriptValues::Evaluate(std::string_view token, int depth) {
  // Ends a circle such as A = B and B = A after depths 0 to 6, with no value.
  if (depth > kDeepestValue) return std::nullopt;
  const Argument argument = SplitArgument(token);
  std::optional<double> value;
  if (const std::size_t times = argument.name.find('*'); times != std::string_view::npos) {
    const auto left = Evaluate(argument.name.substr(0, times), depth + 1);
    // Without a left value the right is not tried. What follows the first "*" may hold another, so
    // 2*3*4 is worked out as 2*(3*4).
    const auto right = left ? Evaluate(argument.name.substr(times + 1), depth + 1) : std::nullopt;
    if (right && std::isfinite(*left * *right)) value = *left * *right;
  } else if (Variable* variable = Find(token)) {
    if (Settle(*variable)) value = Evaluate(variable->text, depth + 1);
  } else {
    value = records::StrToReal(argument.name);
  }
  // Neither the lookup nor the product has used the sign of this word, so it is applied here,
  // once.
  return value && argument.negative ? -*value : value;
}

}  // namespace ostrabel::programs
