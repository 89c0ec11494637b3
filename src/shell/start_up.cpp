/*
 * Brings the program from its first line of output to a ready main menu. The parameters are loaded
 * first, because the welcome screen, the empty curve record and the reader link depend on them. If
 * they can't be loaded, a ProgramStop is thrown and nothing after that step runs.
 */
#include "shell/start_up.h"

#include <fmt/core.h>

#include "graphics/setup/graphics_choice.h"
#include "records/sources.h"
#include "records/version.h"
#include "ui/frames.h"

namespace ostrabel::shell {
namespace {

constexpr int kNoParametersExitCode = 2;
// V is the 22nd letter, and Ctrl with a letter gives its place in the alphabet.
constexpr char kCtrlV = 22;

void LoadParameters(Laboratory& lab) {
  if (const platform::IoCode code = lab.store.LoadSystemRecord(); Failed(code)) {
    // A read error means that the file is there but can't be read through, and stops with that
    // error's own code. Any other failure counts as a file that can't be opened, and halts with 2.
    const bool damaged = code == platform::IoCode::kDiskReadError;
    const std::string message = fmt::format("Can't {} file {}", damaged ? "read" : "open", files::kInfoFile);
    lab.console.WriteLine("\n\r" + message);
    lab.console.machine().LeaveMessage(message);
    if (damaged) throw platform::ProgramStop::RunTimeError(Number(code));
    throw platform::ProgramStop::Halt(kNoParametersExitCode);
  }
  const records::PackedDate today = records::PackDate(lab.console.clock().Calendar().date);
  // Built from the parameters just loaded, so it can't move above the check.
  lab.data.current_curve() = records::NewCurveRecord(lab.parameters(), today);
  lab.mode.osl_data = lab.parameters().osl_data_mode;
}

void ShowWelcomeLine(ui::Console& console, int col, std::string_view text) {
  // On 80 columns a line from column 6 is cleared over 74 columns, up to 79, which spares the
  // frame's right edge.
  ui::ClearRect(console, {col, 17, platform::kColumns - col, 1});
  console.WriteAttrAt(text, 17, col, ui::kReverse);
}

void ShowWelcome(Laboratory& lab) {
  ui::Console& console = lab.console;
  const records::SystemParameters& parameters = lab.parameters();
  console.CursorOff();
  ui::DrawFrame(console, {1, 1, 80, 20}, " WELCOME! ");
  console.WriteAt("Welcome, " + parameters.greeting, 6, 6);
  console.WriteAt(fmt::format("to OSTRABEL version {} for DOS protected mode", records::kProgramVersion), 7,
                  6);
  console.WriteAt("Spacing = 5     99 points", 14, 6);
  console.WriteAt("Today's date is " + lab.TodayString(), 15, 6);
  console.WriteAttrAt(fmt::format(" {} ", parameters.profile_name), 20, 3, ui::kReverse);
  console.GotoXY(1, 24);
  console.WriteLine(records::kStartupBanner);

  // Asks only once: after the key the program goes on, whether the printer is ready or not.
  if (!console.printer().PrinterReady()) {
    ShowWelcomeLine(console, 6, " Turn on printer, HIT KEY or CLICK to continue ");
    console.WaitClickOrKey();
  }
  if (parameters.lamp_power_switch) {
    ShowWelcomeLine(console, 6, " This system controls OSL halogen lamp ");
    console.WaitClickOrKey();
  }
}

void SetUpGraphics(Laboratory& lab) {
  ui::Console& console = lab.console;
  graphics::GraphicsChoice choice = graphics::LoadGraphicsChoice(console.files());
  ShowWelcomeLine(console, 4, " Press Ctrl-V to setup graphic screen resolution; any other key continues ");
  // Any other key keeps the choice that was loaded above.
  if (console.WaitClickOrKey().key == platform::Key{kCtrlV}) choice = ChooseGraphicsMode(console, choice);
  ui::ClearRect(console, {1, 25, platform::kColumns, 1});
  // An empty string padded to 26 stands on both sides of the 22 characters of text, 74 in all, so
  // the reverse bar spans the line.
  ShowWelcomeLine(console, 4, fmt::format("{0:26}Loading... please wait{0:26}", ""));
  InitScreenGraphics(lab.graphics, choice);
}

}  // namespace

void StartUp(Laboratory& lab) {
  ui::Console& console = lab.console;
  console.Write(records::kStartupBanner);
  reader::ReaderLink& link = lab.instruments.link;
  // Opened before the ports, so that the log is ready for their first traffic.
  if (lab.switches.debug_com_mode) link.traffic_log().Open(console.files());
  LoadParameters(lab);
  link.OpenReaderPorts(lab.switches.ports);
  ShowWelcome(lab);
  SetUpGraphics(lab);
  // Comes after the welcome screen, whose question about the printer is thus asked before the
  // output goes to a file.
  if (lab.switches.debug_com_mode) console.printer().RedirectTo(console.files().Create("PRINTER.TXT"));
  link.FollowParameters();
}

}  // namespace ostrabel::shell
