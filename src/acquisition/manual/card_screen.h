// What the two modes of the modular system have in common: the plot with its "DATA ACQ" bar, and the menu.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "acquisition/station.h"
#include "graphics/command_bar.h"
#include "ui/menu.h"

namespace ostrabel::acquisition {

/// The time base on which the card counts while no curve is being taken.
inline constexpr int kOneSecondBase = 2;

/// The items of the TL menu. The OSL menu has one more.
[[nodiscard]] std::vector<ui::MenuItem> ModularMenuItems();

/// At column 51 of the row, while the short form is chosen.
void ShowShortFormPrinting(Station& station, int row);

/// The top row of the bar, which starts the ramp or switches the light on.
struct StartCommand {
  char key = ui::kNoKey;
  std::string row;
  std::string prompt;
  std::function<void()> action;
};

class CardScreen {
 public:
  /// Shows the empty plot for the current curve record.
  CardScreen(Station& station, StartCommand start);

  /// Polls the card with `done` and obeys the bar meanwhile. False when the operator aborted.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& done);

  [[nodiscard]] bool started() const { return started_; }

  /// The start row is highlighted from the one to the other.
  void BeginCurve();
  void EndCurve();

  /// Shows the stored curve until the operator goes on, and then the net curve, if one is due.
  void Review();

 private:
  [[nodiscard]] bool Aborted();

  Station& station_;
  StartCommand start_;
  graphics::CommandBar bar_;
  bool started_ = false;
};

/// Runs an action at the end of its scope, so that not even a break leaves the light or the heating on.
class SwitchOff {
 public:
  explicit SwitchOff(std::function<void()> action) : action_(std::move(action)) {}
  SwitchOff(const SwitchOff&) = delete;
  SwitchOff& operator=(const SwitchOff&) = delete;
  ~SwitchOff() { action_(); }

 private:
  std::function<void()> action_;
};

}  // namespace ostrabel::acquisition
