/*
 * Reads and writes text fields that start with a length byte.
 */
#include "records/bytes.h"

namespace ostrabel::records {

std::string LoadText(ByteView bytes, std::size_t offset, std::size_t capacity) {
  // With a capacity of 7, a stored length of 200 still yields only 7 characters, so a damaged
  // length does not run into the next field.
  const ByteView text = bytes.subspan(offset + 1, std::min<std::size_t>(bytes[offset], capacity));
  return {text.begin(), text.end()};
}

void StoreText(ByteSpan bytes, std::size_t offset, std::size_t capacity, std::string_view text) {
  text = text.substr(0, capacity);
  bytes[offset] = static_cast<std::uint8_t>(text.size());
  std::ranges::copy(text, bytes.subspan(offset + 1, text.size()).begin());
}

}  // namespace ostrabel::records
