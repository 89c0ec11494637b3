/*
 * Puts the lamp out only if it is on; a wait of exactly lamp_max_idle_time still leaves it
 * burning.
 */
#include "acquisition/operations/lamp.h"

namespace ostrabel::acquisition {

void SwitchLampOff(Station& station) {
  reader::LampPort& lamp = station.instruments.lamp;
  if (station.parameters().lamp_power_switch && lamp.LampIsOn()) lamp.SetLamp(false);
}

void RestLampFor(Station& station, int seconds) {
  if (seconds > station.parameters().lamp_max_idle_time) SwitchLampOff(station);
}

}  // namespace ostrabel::acquisition
