// Everything that the program keeps about its hardware for as long as it runs.
#pragma once

#include <functional>

#include "reader/card/interface_card.h"
#include "reader/card/lamp_port.h"
#include "reader/console/reader_console.h"
#include "reader/link/reader_link.h"
#include "reader/operations/anneal.h"

namespace ostrabel::reader {

struct Instruments {
  /// `parameters` are the live ones, which all of these follow.
  Instruments(ui::Console& console, platform::SerialPorts& serial_ports, platform::IoPorts& io_ports,
              records::SystemParameters& parameters)
      : link(console.machine(), serial_ports, parameters),
        card(console.machine(), io_ports, parameters),
        lamp(io_ports),
        reader_console(console, link) {}

  ReaderLink link;
  InterfaceCard card;
  LampPort lamp;
  ReaderConsole reader_console;
  AnnealSettings anneal_settings;
  /// Told when the operator has answered a program's pause by putting fresh disks on the carousel. A reader
  /// has no means to know that; a simulated one is told through this, and may be left without it.
  std::function<void()> fresh_disks_loaded;
};

}  // namespace ostrabel::reader
