// The variables and value lists of a script, and the numbers that its arguments stand for.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "programs/script/script_operator.h"

namespace ostrabel::programs {

inline constexpr std::string_view kDiskListName = "DISKS";

struct Variable {
  std::string name;  ///< For a value of a list, the name of the list.
  std::string text;
  int index = -1;         ///< The n of "value#n": how many disks get this value.
  bool declined = false;  ///< The operator was asked for it and gave nothing.

  [[nodiscard]] bool has_value() const { return text.find('?') == std::string::npos; }
};

struct ValueList {
  std::vector<Variable> values;
  std::size_t current = 0;  ///< The value that "&name" stands for.
};

class ScriptValues {
 public:
  /// `asked` must outlive this.
  explicit ScriptValues(const ScriptOperator& asked) : operator_(asked) {}

  /// False when the name is taken.
  [[nodiscard]] bool DeclareVariable(std::string_view name, std::string_view text);
  /// Of two lists with one name the first holds.
  void DeclareList(std::string_view name, std::string_view values);

  [[nodiscard]] bool IsVariable(std::string_view name) const { return variables_.contains(name); }
  [[nodiscard]] bool IsList(std::string_view name) const {
    return name == kDiskListName || lists_.contains(name);
  }
  /// Null when there is no such list of values.
  [[nodiscard]] ValueList* FindList(std::string_view name);

  // The functions below ask the operator for each open value when they first meet it.

  /// The arguments with the value texts in place of variables and list references.
  [[nodiscard]] std::string SubstituteVariables(std::string_view arguments);

  /// The value of a number, a variable, or a product a*b of these.
  [[nodiscard]] std::optional<double> EvalArgument(std::string_view token) { return Evaluate(token, 0); }
  [[nodiscard]] std::optional<double> ValueOf(Variable& variable);

 private:
  [[nodiscard]] Variable* Find(std::string_view token);
  [[nodiscard]] bool Settle(Variable& variable);
  [[nodiscard]] std::optional<double> Evaluate(std::string_view token, int depth);

  const ScriptOperator& operator_;
  std::map<std::string, Variable, std::less<>> variables_;
  std::map<std::string, ValueList, std::less<>> lists_;
};

/// The n of "#n", when that is a whole number.
[[nodiscard]] std::optional<int> ParseCount(std::string_view token);

}  // namespace ostrabel::programs
