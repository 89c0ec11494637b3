/*
 * Shows a failure's operation and code on one screen row and waits for the operator; reading and
 * writing differ only in the word shown, which ShowFailure chooses by the failure's flag.
 */
#include "processing/file_errors.h"

#include <fmt/core.h>

namespace ostrabel::processing {
namespace {

constexpr int kErrorRow = 24;

void ShowError(ui::Console& console, std::string_view operation, platform::IoCode code) {
  const std::string error = fmt::format(" {} ERR#{} ", operation, Number(code));
  console.WriteAttrAt(error, kErrorRow, 1, ui::kReverse);
  console.WriteAttrAt(" hit key or Click", kErrorRow, 1 + static_cast<int>(error.size()), ui::kNormal);
  // Keys typed before the message appeared are dropped, or one of them could dismiss it unread.
  console.FlushKeys();
  console.WaitClickOrKey();
}

}  // namespace

std::optional<PassFailure> WriteFailure(platform::IoCode code) {
  if (!Failed(code)) return std::nullopt;
  return PassFailure{code, true};
}

void ShowReadError(ui::Console& console, platform::IoCode code) { ShowError(console, "READ", code); }

void ShowWriteError(ui::Console& console, platform::IoCode code) { ShowError(console, "WRITE", code); }

bool ShowFailure(ui::Console& console, const std::optional<PassFailure>& failure) {
  if (failure) (failure->writing ? ShowWriteError : ShowReadError)(console, failure->code);
  return failure.has_value();
}

}  // namespace ostrabel::processing
