/*
 * Runs the take-data mode of the additive method as a loop of menu commands. TakeSingleAliquotData
 * prepares the station, and then NextCommand gives a key, from the menu or from a pending file,
 * and Obey carries it out. The loop lasts until a key ends the mode, abort_take is set or the
 * reader type has no carousel. The reader is shut down on each way out of the loop.
 */
#include "acquisition/additive/take_data.h"

#include <optional>

#include "acquisition/additive/run_screen.h"
#include "acquisition/additive/take_data_menu.h"
#include "acquisition/data_file/file_commands.h"
#include "acquisition/data_file/preparation.h"
#include "acquisition/dialogs/reader_utilities.h"
#include "acquisition/osl/osl_background.h"
#include "acquisition/osl/osl_dialogs.h"
#include "acquisition/program/start_and_end.h"
#include "files/data/synopsis.h"
#include "programs/automatic/generation_menu.h"
#include "reader/operations/switches.h"
#include "ui/frames.h"

namespace ostrabel::acquisition {
namespace {

constexpr int kQuestionCol = 6;
// This is the inside of the menu frame in the row where the excitation label stands. It is cleared
// for the question, and the next drawing of the menu brings the label back.
constexpr ui::Rect kQuestionLine{.col = 5, .row = 19, .width = 38, .height = 1};

// Clears what an earlier mode may have left in the station, so it has to run before the program is
// checked and before the first menu.
void Enter(Station& station) {
  records::SystemParameters& parameters = station.parameters();
  station.auto_program.saa_file_id.clear();
  station.data_file_name.clear();
  station.abort_take = station.auto_open_pending = false;
  station.print_mode = PrintMode::kNone;
  parameters.irradiator_in_place = false;
  parameters.osl_data_mode = true;
  parameters.ramp_mode = records::RampMode::kAutomaticOslBackground;
  parameters.beta_position = 'X';
  // Only counter 0 starts with the rate from the OSL settings. Whether the background counts as
  // known is worked out from that rate before each menu.
  station.osl_background = {.rates = {station.osl_block().background_rate()}};
  station.console.FlushKeys();
}

// Does nothing without a loaded program. The current file is ended before the check opens the new
// one, and the program starts again from its first run even if the check fails.
void OpenFileForProgram(Station& station) {
  if (!station.table.program_loaded) return;
  EndFileWithEof(station);
  if (!CheckProgramFits(station, OpenFile::kNow)) station.abort_take = true;
  station.table.program_run_index = 0;
}

char NextCommand(Station& station) {
  // A pending file is opened without showing the menu, and Go then resumes the program in it. If
  // the opening fails, the key is one that Obey ignores.
  if (station.auto_open_pending) return OpenPendingFile(station) ? 'G' : ui::kNoKey;
  if (!station.data.is_open()) station.table.program_run_index = 0;
  // Worked out afresh each time, since the commands can change the rate. A rate of 0 counts as not
  // measured.
  station.osl_background.known = station.osl_background.rates[0] > 0;
  return SaaTakeDataMenu(station);
}

/// Says how the mode ends, if this key ends it.
std::optional<ModeEnd> Obey(Station& station, char key) {
  if (key == 'E' || key == 'D') ui::ClearRect(station.console, kQuestionLine);
  switch (key) {
    case 'G':
      GoWithProgram(station, [&] { RunSaaProgram(station); }, {});
      break;
    case 'P':
      EditProgram(station);
      break;
    case 'A':
      programs::GenerateAutoProgram(station.program_context(), station.auto_program);
      break;
    case 'C':
      ChangeSaaOslParameters(station);
      break;
    case 'T':
      TogglePrintMode(station);
      break;
    case 'L':
      // The synopsis pages through every run of the method's file.
      if (station.data.is_open()) files::ShowSynopsisList(station.workspace());
      break;
    case 'F':
      ShowFileDirectory(station);
      break;
    case 'U':
      ReaderUtilitiesMenu(station);
      break;
    case 'M':
      MeasureOslBackground(station, std::nullopt);
      break;
    case 'O':
      OpenFileForProgram(station);
      break;
    case 'D':
      DestroyCurrentFile(station, kQuestionCol, "TakeQX50.TakeData");
      break;
    case 'B':
      PrintFormFeed(station);
      return ModeEnd::kBreakToCompute;
    case 'E':
      // If the question is not answered with yes, the mode goes on with the menu.
      if (!AskExitWithEof(station, kQuestionCol)) break;
      station.table.program_file_name = " ";
      return ModeEnd::kExit;
    case ui::kBackOutKey:
      station.instruments.reader_console.RunReaderConsole();
      station.console.CursorOff();
      break;
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace

ModeEnd TakeSingleAliquotData(Station& station) {
  reader::ReaderLink& link = station.link();
  Enter(station);
  // A program that does not fit ends the mode before the loop. Only the oven is switched off then,
  // without the shutdown below.
  if (!CheckProgramFits(station, OpenFile::kLater)) {
    link.SendCommand(reader::command::kOvenOff);
    return ModeEnd::kExit;
  }
  std::optional<ModeEnd> end;
  // The parameter editor can turn the reader into one without a carousel.
  while (!end && !station.abort_take && HasCarousel(station.system_type())) {
    end = Obey(station, NextCommand(station));
    link.FlushPort();
  }
  if (end == ModeEnd::kBreakToCompute) {
    link.SendCommand(reader::command::kShutDown);
  } else {
    reader::ShutDownReader(link);
  }
  // Without a value the loop was ended by abort_take or by a reader type without a carousel; both
  // count as a normal exit.
  return end.value_or(ModeEnd::kExit);
}

}  // namespace ostrabel::acquisition
