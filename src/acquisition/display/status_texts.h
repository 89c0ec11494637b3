// The places where a run screen tells the operator what is going on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "acquisition/station.h"

namespace ostrabel::acquisition {

/// On the third line of the status panel, in either of its forms.
void ShowStatusText(Station& station, std::string_view text);
/// The same for the panel itself: the text does not count as covering the state.
void DrawStatusText(Station& station, std::string_view text);

/// Under the plot; on the text screen of the additive method, on row 25 from column 19. An empty text clears
/// the line.
void ShowBottomMessage(Station& station, std::string_view text);

/// A measured background rate that was more than a record keeps, and the rate that it was limited to.
[[nodiscard]] std::string LimitedBackgroundText(double measured, double kept);

/// A box over the plot, which stays until the plot is cleared.
void ShowRunMessage(Station& station, std::string_view text);

/// Above the command bar of the graphics screen, such as "Auto BG >>>". An empty text clears the line.
void ShowPanelNote(Station& station, std::string_view text);

/// Sets pause_requested and says "Will PAUSE>>>".
void RequestPause(Station& station);

/// Says on the text screen why the program cannot go on, waits for a key, and sets abort_run.
void StopRunWithMessage(Station& station, std::string_view reason);

/// A list of commands on the text screen.
struct PickListBox {
  std::string title;
  int col = 1;
  int row = 24;  ///< Of the frame's bottom line.
  std::vector<std::string> items;
};

void ShowPickListBox(ui::Console& console, const PickListBox& box);

}  // namespace ostrabel::acquisition
