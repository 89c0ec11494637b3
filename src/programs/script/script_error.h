// Why a script gives no program, and the limit on the work that a script may ask for.
#pragma once

#include <cstddef>
#include <string>

namespace ostrabel::programs {

/// Inside the compiler this is thrown; CompileScript hands it back as a value.
struct ScriptError {
  enum class Kind {
    kSyntax,   ///< The text names the parts of the compiler that gave up, innermost first.
    kRefused,  ///< The script can be read but not run; the text says why.
    kAborted,  ///< By the operator, who needs no message.
  };

  Kind kind = Kind::kSyntax;
  std::string text;
};

/// For a file that cannot be read, is too long or is no text.
[[nodiscard]] inline ScriptError UnreadableScript() { return {ScriptError::Kind::kSyntax, " sc_Text.Init"}; }

[[noreturn]] void Refuse(std::string reason);

/// Nested loops and sequences multiply, so a few lines can ask for more commands than any memory holds.
class WorkBudget {
 public:
  /// Pays for one command of this many characters, or one turn of a loop; refuses the script when nothing is
  /// left.
  void Spend(std::size_t characters = 0);

 private:
  /// Enough for some hundred times the commands of the longest program.
  std::size_t left_ = 20'000'000;
};

}  // namespace ostrabel::programs
