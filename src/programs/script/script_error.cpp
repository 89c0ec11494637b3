/*
 * Throws the refusals that end a compile, among them the one for too much work.
 */
#include "programs/script/script_error.h"

#include <utility>

namespace ostrabel::programs {

void Refuse(std::string reason) { throw ScriptError{ScriptError::Kind::kRefused, std::move(reason)}; }

void WorkBudget::Spend(std::size_t characters) {
  constexpr std::size_t kCostOfAStep = 200;
  const std::size_t cost = kCostOfAStep + characters;
  // Compared before subtracting, since the unsigned remainder would wrap.
  if (cost > left_) Refuse("The loops and sequences make too many commands");
  left_ -= cost;
}

}  // namespace ostrabel::programs
