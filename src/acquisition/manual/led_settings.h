// The OSL settings of the modular system, with the panel that shows them and the dialogs that change them.
#pragma once

#include <optional>

#include "acquisition/station.h"

namespace ostrabel::acquisition {

/// They come from the first OSL parameter block, whose power is here the LED current. The block takes a typed
/// current and sample temperature only with a background that was measured with them, so that its rate always
/// belongs to its current; the channel counts go into it at once.
class LedSettings {
 public:
  /// Heats the sample to its temperature. The stored background rate is shown, but does not count as known.
  explicit LedSettings(Station& station);

  /// In mA.
  [[nodiscard]] double led_current() const { return current_; }
  /// The settings of the next shine.
  [[nodiscard]] const records::OslTimeBaseGroup& time_bases() const { return group_; }

  /// After a file or another profile may have brought other settings into the block.
  void FollowBlock();

  void ShowPanel() const;
  void ChangeOslParameters();
  /// The "20 Second BG" dialog.
  void MeasureBackground();

 private:
  [[nodiscard]] records::OslParameterBlock& block() const { return station_.osl_block(); }
  /// The block has a background rate for each light source. The LEDs use the last.
  [[nodiscard]] int& stored_background() const { return block().background[records::kInfraredSource]; }

  void LoadBlock();
  /// Notes what the block now holds, so that FollowBlock tells another's settings from ours.
  void NoteBlock();
  void HoldTemperature();

  Station& station_;
  double current_ = 0;
  records::OslTimeBaseGroup group_;
  int noted_power_ = 0;
  records::OslTimeBaseGroup noted_group_;
  std::optional<int> held_temperature_;
};

}  // namespace ostrabel::acquisition
