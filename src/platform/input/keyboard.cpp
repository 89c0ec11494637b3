/*
 * A first-in, first-out queue of keys, with a count of arrivals that taking or flushing keys does
 * not lower.
 */
#include "platform/input/keyboard.h"

namespace ostrabel::platform {

std::optional<Key> Keyboard::Peek() const {
  if (keys_.empty()) return std::nullopt;
  return keys_.front();
}

std::optional<Key> Keyboard::Take() {
  const std::optional<Key> key = Peek();
  if (key) keys_.pop_front();
  return key;
}

void Keyboard::Push(Key key) {
  keys_.push_back(key);
  ++events_;
}

}  // namespace ostrabel::platform
