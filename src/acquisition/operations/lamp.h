// The external OSL lamp, which is switched off when it would idle for long, and needs time to steady again.
#pragma once

#include "acquisition/station.h"

namespace ostrabel::acquisition {

// Both do nothing unless the profile has the lamp on the power relay.

void SwitchLampOff(Station& station);

/// Before something that takes so many seconds.
void RestLampFor(Station& station, int seconds);

}  // namespace ostrabel::acquisition
