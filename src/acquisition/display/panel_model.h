// What the status panel shows of the reader, apart from how it is drawn.
#pragma once

#include <array>

#include "reader/link/reader_status.h"

namespace ostrabel::acquisition {

/// The switches that are highlighted among the reader commands: vacuum, purge, cool, high voltage and
/// calibrate.
inline constexpr int kIndicatorCount = 5;
using Indicators = std::array<bool, kIndicatorCount>;

struct ShownValues {
  int position = 0;
  int point = 0;  ///< 0 for any above 99.
  /// While a preheat runs, its ramp and hold count as kPreheat and kPreheatHold.
  reader::ReaderState state = reader::ReaderState::kIdle;
  int time = 0;       ///< During an irradiation, the seconds of all its chunks so far.
  double counts = 0;  ///< Of detector 1.
  // The analog bytes.
  int temperature = 0;
  int temperature_error = 0;
  int vacuum = 0;
  int high_voltage = 0;
  int errors = 0;
  Indicators indicators{};
};

/// The items that a view has to draw anew.
struct PanelChanges {
  bool position = false;
  bool point = false;
  bool state = false;
  bool time = false;
  bool counts = false;
  bool temperature = false;
  bool temperature_error = false;
  bool vacuum = false;
  bool high_voltage = false;
  bool errors = false;
  /// The highlights to toggle. A full redraw starts from none.
  Indicators indicators{};
};

class PanelModel {
 public:
  /// Takes in the reader's latest report, and clears full_redraw.
  PanelChanges Follow(const reader::ReaderStatus& status);

  [[nodiscard]] const ShownValues& shown() const { return shown_; }
  /// A status text has taken the place of the state's label, which is drawn again when it next may be.
  void CoverState() { state_covered_ = true; }
  /// The operator may not start a move, an irradiation or a calibration now.
  [[nodiscard]] bool occupied() const { return advancing || irradiating || batch_irradiation; }
  /// Before a run screen: whatever an abort cut short is over.
  void ResetActivity();

  /// Set by whoever has drawn the empty panel, or the reader commands.
  bool full_redraw = true;
  /// The reader commands are on the screen. Only then are the indicators kept.
  bool idle_panel_mode = true;

  // While a move or an irradiation is under way, its status text stands in place of the state.
  bool advancing = false;
  bool irradiating = false;
  int irradiation_chunk = 1;
  bool batch_irradiation = false;
  bool preheat_running = false;

 private:
  ShownValues shown_;
  bool state_covered_ = false;
};

}  // namespace ostrabel::acquisition
