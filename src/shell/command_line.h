// The switches of the main program.
#pragma once

#include <span>
#include <string>

#include "platform/files/file_system.h"
#include "reader/link/port_numbers.h"

namespace ostrabel::shell {

struct Switches {
  /// The reader's traffic is logged, and reports go to PRINTER.TXT.
  bool debug_com_mode = false;
  /// FINISH.BAT is to be run after a batch program.
  bool finish_hook = false;
  reader::PortNumbers ports;
};

/// The words count only in capitals, and a hook only when its file is there. Other words are ignored.
[[nodiscard]] Switches ParseCommandLine(std::span<const std::string> arguments,
                                        const platform::FileSystem& files);

}  // namespace ostrabel::shell
