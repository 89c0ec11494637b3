// Which instrument stands on the bench, and how it is connected.
#pragma once

namespace ostrabel::simulator {

/// In the order of the system types.
enum class Model { kModular, kQX40, kQX50, kQX55, kQX80 };

struct Profile {
  Model model = Model::kQX50;
  int card_address = 768;
  /// The card's ramps are started at the ramp generator, not by the program.
  bool external_ramp_start = false;
  /// The lamp gets its power through the relay of the output board.
  bool lamp_on_relay = false;
};

}  // namespace ostrabel::simulator
