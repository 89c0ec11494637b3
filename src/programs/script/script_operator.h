// The two things that the script compiler may have to ask of the operator.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace ostrabel::programs {

enum class WarningAnswer { kAbort, kIgnore, kIgnoreAll };

/// The defaults are those of nobody being there: no value is given, and a warning ends the compile.
struct ScriptOperator {
  /// The value of a variable that the script leaves open with "?"; nothing when the operator declines.
  std::function<std::optional<double>(std::string_view name, std::string_view present_text)> ask_value =
      [](std::string_view, std::string_view) { return std::nullopt; };

  /// `more_may_follow` says whether it makes sense to offer kIgnoreAll.
  std::function<WarningAnswer(std::string_view text, bool more_may_follow)> warn =
      [](std::string_view, bool) { return WarningAnswer::kAbort; };
};

}  // namespace ostrabel::programs
