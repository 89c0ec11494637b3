/*
 * Drives the menu loop that the carousel take-data modes share, with the ModeScreen callbacks
 * supplying what differs between them. On each pass NextKey either makes up a 'G' for a
 * normalization or file that is pending, or draws the menu and asks the operator; Act then carries
 * the key out. Go reports the mode over once the finish hook has run, and otherwise control comes
 * back to the menu. abort_take is the shared stop signal that ends the loop. However the loop
 * ends, the reader is shut down afterwards.
 */
#include "acquisition/automated/automated_mode.h"

#include "acquisition/automated/norm_dialogs.h"
#include "acquisition/data_file/alter_record.h"
#include "acquisition/data_file/file_commands.h"
#include "acquisition/data_file/preparation.h"
#include "acquisition/dialogs/reader_utilities.h"
#include "acquisition/osl/osl_background.h"
#include "acquisition/program/start_and_end.h"
#include "platform/process.h"
#include "reader/operations/carousel.h"
#include "reader/operations/switches.h"
#include "ui/frames.h"
#include "ui/messages.h"
#include "ui/number_prompts.h"

namespace ostrabel::acquisition {
namespace {

constexpr std::string_view kFinishHook = "FINISH.BAT";

// The disk is both the default offered and the result, so the caller's variable remembers it for
// the next prompt. An empty answer or a number that is no carousel position leaves it empty, and
// nothing is measured.
void MeasureDiskBackground(Station& station, std::optional<int>& disk) {
  ui::Console& console = station.console;
  ui::DrawFrame(console, {8, 12, 34, 8}, "Measure OSL BG for");
  console.WriteAt("Enter valid disk number:", 14, 11);
  console.WriteAt("Empty string to exit", 16, 11);
  disk = ui::InputInteger(console, 14, 36, 3, disk);
  if (disk && !IsCarouselPosition(station.system_type(), *disk)) disk.reset();
  if (disk) MeasureOslBackground(station, disk);
}

void OslBackgroundMenu(Station& station, std::optional<int>& last_disk) {
  ui::DrawFrame(station.console, {8, 12, 34, 8}, "Measure OSL BG for");
  const char key = ui::RunMenu(
      station.console,
      {.col = 11,
       .row = 14,
       .items = {{'P', "Empty p(late"},
                 {'D', "Annealed d(isk"},
                 {'L', station.use_last_channel ? "Don't use l(ast channel" : "Use l(ast channel (10s)"},
                 {},
                 {'E', "E)xit"}},
       .space_key = 'E'});
  if (key == 'P') MeasureOslBackground(station, std::nullopt);
  if (key == 'D') MeasureDiskBackground(station, last_disk);
  if (key == 'L') station.use_last_channel = !station.use_last_channel;
}

void OpenFileForProgram(Station& station) {
  if (!station.table.program_loaded) return;
  if (station.parameters().irradiator_in_place && !station.mode.regenerative()) ConfirmAutonorm(station);
  station.table.program_run_index = 0;
  // A program that does not fit ends the whole mode, not just this command, because the loop tests
  // abort_take.
  if (!CheckProgramFits(station, OpenFile::kNow)) station.abort_take = true;
}

void RunFinishHook(Station& station) {
  station.auto_open_pending = false;
  // The data file is ended before the hook gets its path and that of its companion.
  EndFileWithEof(station);
  platform::IoCode code = platform::IoCode::kOk;
  station.console.machine().WithScreenReleased([&] {
    code = RunBatchHook(station.console.files(), kFinishHook,
                        {station.data.path(), station.data.companion_path()})
               .code();
  });
  ui::ShowErrorText(station.console, code);
}

/// Returns whether the mode is over.
bool Go(Station& station, const ModeScreen& screen) {
  if (!station.table.program_loaded) return false;
  const bool measured = GoWithProgram(station, screen.run, [&] { screen.draw(); });
  // The hook is for a program that has measured and was not aborted; in other cases the operator
  // returns to the menu.
  if (!measured || !station.finish_hook || station.abort_take) return false;
  RunFinishHook(station);
  return true;
}

/// The operator's key, or Go for a program that runs on by itself.
char NextKey(Station& station, const ModeScreen& screen) {
  // Normalization goes ahead of a pending file. StartNormProgram clears norm_pending before
  // anything can fail, so a refusal gives kNoKey once and the next pass moves on.
  if (station.norm_pending && station.parameters().normalize_after_batch && !station.norm_started) {
    screen.draw();
    return StartNormProgram(station) ? 'G' : ui::kNoKey;
  }
  if (station.auto_open_pending) return OpenPendingFile(station) ? 'G' : ui::kNoKey;
  // Without an open file there is no run to resume, so the program starts over from index 0.
  if (!station.data.is_open()) station.table.program_run_index = 0;
  return ui::RunMenu(station.console, screen.draw());
}

/// Returns whether the operator leaves.
bool Act(Station& station, const ModeScreen& screen, char key) {
  switch (key) {
    case 'G':
      return Go(station, screen);
    case 'E':
      return AskExitWithEof(station, 6, "Exit with Eof?");
    case 'D':
      DestroyCurrentFile(station, 6, "TakeQX50.TakeData");
      break;
    case 'F':
      ShowFileDirectory(station);
      break;
    case 'L':
      ListFileContents(station);
      break;
    case 'M':
      OslBackgroundMenu(station, screen.background_disk);
      break;
    case 'O':
      OpenFileForProgram(station);
      break;
    case 'P':
      EditProgram(station);
      break;
    case 'R':
      ReaderUtilitiesMenu(station);
      break;
    case 'T':
      TogglePrintMode(station);
      break;
    case ui::kBackOutKey:
      station.instruments.reader_console.RunReaderConsole();
      break;
    default:
      // 'A' has two meanings: with a file open it alters a record, and otherwise the mode's own
      // handler gets it. 'B' also lands here, and ends the mode through the loop condition in
      // RunAutomatedMode.
      key == 'A' && station.data.is_open()
          ? AlterRecord(station.workspace(), station.setup.store, &station.run_list)
          : screen.act(key);
  }
  return false;
}

void ReturnCarousel(Station& station) {
  station.console.ClearScreen();
  // Only a QX80 keeps this on the screen, and only a silent one for long.
  station.console.WriteAt("Waiting for reader... ('A' - Aborts)", 12, 22);
  reader::JumpTo(station.link(), 0, {.interrupted = reader::AbortKey(station.console)});
}

}  // namespace

ModeEnd RunAutomatedMode(Station& station, const ModeScreen& screen) {
  reader::ReaderLink& link = station.link();
  if (station.parameters().lamp_power_switch) station.instruments.lamp.ResetLampPort();
  station.print_mode = PrintMode::kNone;
  station.auto_open_pending = false;
  station.auto_program.test_dose_position = station.parameters().sar_block.beta_position;
  link.FlushPort();
  station.console.FlushKeys();
  station.abort_take = false;
  // A program that does not fit keeps the loop from starting, yet the shutdown below still runs.
  station.abort_take = !CheckProgramFits(station, OpenFile::kLater);

  char key = ui::kNoKey;
  bool leaving = false;
  while (!leaving && key != 'B' && !station.abort_take && HasCarousel(station.system_type())) {
    key = NextKey(station, screen);
    // NextKey can itself set abort_take, for instance when no normalization file was named; its
    // key is then not carried out.
    leaving = !station.abort_take && Act(station, screen, key);
    link.FlushPort();
  }
  if (key == 'B') PrintFormFeed(station);
  reader::ShutDownReader(link);
  // A break to Compute skips this, so the program's file name is still there when the mode is
  // resumed.
  if (leaving && !station.abort_take) {
    station.table.program_file_name = " ";
    ReturnCarousel(station);
  }
  return key == 'B' ? ModeEnd::kBreakToCompute : ModeEnd::kExit;
}

void ResetOslBackground(Station& station) {
  records::OslParameterBlock& block = station.osl_block();
  const double rate = block.background_rate();
  station.osl_background.known = false;
  station.osl_background.rates[0] = rate;
  // A stored rate of zero or less leaves the rate in the time bases as it was.
  if (rate > 0) block.time_bases.set_background_rate(rate);
}

}  // namespace ostrabel::acquisition
