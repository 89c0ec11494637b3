// The OSL settings of the modular system, with the panel that shows them and the dialogs that change them.
#pragma once

#include <optional>

#include "acquisition/station.h"

namespace ostrabel::acquisition {

/// They live in the first OSL parameter block, whose power is here the LED current.
class LedSettings {
 public:
  /// Heats the sample to its temperature. The stored background rate is shown, but does not count as known.
  explicit LedSettings(Station& station);

  /// In mA.
  [[nodiscard]] double led_current() const;
  [[nodiscard]] const records::OslTimeBaseGroup& time_bases() const { return block().time_bases; }

  /// After a file or another profile may have brought other settings.
  void FollowBlock();

  void ShowPanel() const;
  void ChangeOslParameters();
  /// The "20 Second BG" dialog.
  void MeasureBackground();

 private:
  [[nodiscard]] records::OslParameterBlock& block() const { return station_.osl_block(); }
  /// The block has a background rate for each light source. The LEDs use the last.
  [[nodiscard]] int& stored_background() const { return block().background[records::kInfraredSource]; }

  void SetLedCurrent(double milliamperes);
  void HoldTemperature();

  Station& station_;
  /// The block keeps only tenths of it.
  double typed_current_ = 0;
  std::optional<int> held_temperature_;
};

}  // namespace ostrabel::acquisition
