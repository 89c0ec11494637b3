// Prompts for numbers. A comma counts as a decimal point.
//
// Each returns the number, if one was typed, and leaves the outcome in LastKey.
#pragma once

#include <optional>
#include <string>

#include "ui/console.h"

namespace ostrabel::ui {

inline constexpr char kNumberTaken = '#';
inline constexpr char kNotANumber = '\\';
inline constexpr char kNothingTyped = '\0';

/// Edits a field that starts with `current`, or empty without one. Escape gives `current` back.
std::optional<double> InputReal(Console& console, int row, int col, int width, int decimals,
                                std::optional<double> current);

/// The same, rounded to even. It asks again for a number that does not fit 16 bits.
std::optional<int> InputInteger(Console& console, int row, int col, int width, std::optional<int> current);

enum class Entry {
  kKeyed,  ///< A first key that cannot start a number ends the prompt and stays in LastKey: it is a command.
  kLine,   ///< A whole line is read, and empty lines are skipped.
};

/// Reads at the cursor. The first key of a keyed entry blanks `echo_width` cells there.
std::optional<double> ReadReal(Console& console, Entry entry, int echo_width = 0);

/// The same, rounded to even. It asks again for a number beyond +-32767.
std::optional<int> ReadInteger(Console& console, Entry entry);

// The pieces of a keyed entry, for forms that have their own rules for it.

[[nodiscard]] bool StartsNumber(char key);
/// Echoes LastKey and the keys after it at the cursor, up to `end_key`. Returns their text.
std::string EchoNumberKeys(Console& console, char end_key);
[[nodiscard]] std::optional<double> ParseTypedNumber(std::string text);

}  // namespace ostrabel::ui
