// The screen and the questions that the subtraction of OSL curves and of short shines have in common.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "processing/subtraction/passes.h"
#include "ui/console.h"

namespace ostrabel::processing {

struct ShineScreen {
  std::string menu_title;
  std::string stored_item;    ///< R: with the rate that the records hold.
  std::string measured_item;  ///< S: with a rate found from the data. Empty when that cannot be done.
  std::string parms_title;
  std::string count_line;
  std::string background_line;
  records::OslTimeBaseGroup time_bases;
  int light_source = 0;
  double power = 0;  ///< Per cent.
};

/// Returns 'R', 'M', 'S' or 'E'.
char ChooseShineSubtraction(ui::Console& console, const ShineScreen& screen,
                            const records::SystemParameters& parameters);

/// What a pass is to cover.
struct PassScope {
  std::optional<int> single;  ///< A run or disk; nothing for the whole file.
};

// An empty answer abandons these.

/// In counts per second.
std::optional<double> EnterManualBg(ui::Console& console);
/// `noun` is "run" or "disk".
std::optional<PassScope> AskPassScope(ui::Console& console, std::string_view noun,
                                      const std::function<bool(int)>& exists);
/// Asks again until the number is acceptable.
std::optional<int> AskNumber(ui::Console& console, const ui::Rect& field,
                             const std::function<bool(int)>& acceptable);

/// The dot of the `count`th run done in a pass, counted from 0, shown while the pass goes on.
void ShowPassDot(ui::Console& console, int count);
/// The failure, or a notice of the runs or disks that were skipped. Returns whether the pass went to its end.
bool ShowPass(ui::Console& console, const PassResult& result, std::string_view noun);

}  // namespace ostrabel::processing
