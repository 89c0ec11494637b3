/*
 * Reads a number at a fixed place on the console and leaves in LastKey how it ended: kNumberTaken
 * after a number, otherwise the key that could not start one.
 */
#include "analysis/age/number_field.h"

#include <string>

#include "ui/number_prompts.h"

namespace ostrabel::analysis {

std::optional<double> ReadNumberField(ui::Console& console, const NumberField& field) {
  for (;;) {
    console.GotoXY(field.col, field.row);
    if (!ui::StartsNumber(console.GetKey())) return std::nullopt;

    console.WriteAt(std::string(field.underscores, '_'), field.row, field.col);
    const std::string typed = ui::EchoNumberKeys(console, field.end_key);
    if (const auto number = ui::ParseTypedNumber(typed)) {
      console.SetLastKey(ui::kNumberTaken);
      return number;
    }
    // Enter on an empty text starts over without bell or prompt. With another end key, an empty
    // text is treated like any other that is no number.
    if (typed.empty() && field.end_key == ui::kEnter) continue;
    console.WriteAt(std::string(typed.size(), ' '), field.row, field.col);
    console.WriteAt(field.retry_prompt, field.row, field.col);
    console.Bell();
  }
}

}  // namespace ostrabel::analysis
