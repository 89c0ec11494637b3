// The test screen of the modular system's interface card.
#pragma once

#include "reader/card/interface_card.h"
#include "ui/console.h"

namespace ostrabel::reader {

/// Any key or click ends a wait for the card.
void RunInterfaceExerciser(ui::Console& console, InterfaceCard& card);

}  // namespace ostrabel::reader
