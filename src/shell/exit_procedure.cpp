#include "shell/exit_procedure.h"

#include <fmt/core.h>

#include <array>
#include <string>

#include "files/data/open_data_file.h"
#include "reader/operations/switches.h"
#include "records/dates.h"

namespace ostrabel::shell {
namespace {

using Report = std::array<std::string, 2>;

std::string Cause(const platform::ProgramStop& stop) {
  if (!stop.address().empty()) return fmt::format("Run-time error: {} at {}", stop.code(), stop.address());
  return fmt::format("Program {}; exit code: {}", stop.code() == 0 ? "stopped" : "halted", stop.code());
}

std::string When(const platform::CalendarTime& now) {
  const auto day = static_cast<unsigned>(now.date.day());
  const auto month = static_cast<int>(static_cast<unsigned>(now.date.month()));
  return fmt::format("  on {}-{}-{} at {}:{:02}:{:02}", day, records::MonthName(month),
                     static_cast<int>(now.date.year()), now.hour, now.minute, now.second);
}

/// A run may fail in the night, so the report goes on paper where it can. The screen goes with the program,
/// so the report is also left where the program was started.
void ReportFailure(ui::Console& console, const Report& report) {
  for (const std::string& line : report) {
    if (console.printer().PrinterReady()) {
      console.printer().PrintLine(line);
    } else {
      // On the screen the report starts on a line of its own, clear of what the program left there.
      if (&line == &report.front()) console.WriteLine();
      console.WriteLine(line);
    }
    console.machine().LeaveMessage(line);
  }
}

}  // namespace

void ExitProcedure(Laboratory& lab, const platform::ProgramStop& stop) {
  ui::Console& console = lab.console;
  console.machine().EnableBreak(false);
  lab.graphics.LeaveGraphics();

  reader::Instruments& instruments = lab.instruments;
  if (stop.code() != 0) {
    instruments.card.Park();
    if (instruments.link.is_open()) reader::ParkReader(instruments.link);
  }
  // The lamp may have been lit under another profile.
  if (lab.parameters().lamp_power_switch || instruments.lamp.LampIsOn()) instruments.lamp.ResetLampPort();

  const Report report{Cause(stop), When(console.clock().Calendar())};
  if (stop.code() != 0) ReportFailure(console, report);
  for (const std::string& line : report) instruments.link.traffic_log().WriteLine(line);
  if (lab.switches.debug_com_mode) instruments.reader_console.SaveSerialDump();
  console.CursorOn();
  files::TLCloseFile(lab.workspace);
}

}  // namespace ostrabel::shell
