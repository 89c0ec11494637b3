/*
 * Puts the questions before a batch program's run and the closing work after it. GoWithProgram
 * leads: it settles the start, calls the caller's run, sends the sample back, checks the file and
 * hands over to EndOfProgram. The steps work on one Station, where program_run_index tells how far
 * the program is and auto_open_pending that a named file is still to be dealt with. Steps that can
 * set abort_take are followed by a test of it, which cuts the sequence short.
 */
#include "acquisition/program/start_and_end.h"

#include <fmt/core.h>

#include "acquisition/batch/continuation.h"
#include "acquisition/data_file/file_commands.h"
#include "acquisition/data_file/preparation.h"
#include "acquisition/program/control_records.h"
#include "programs/batch/data_file_record.h"
#include "records/file_names.h"
#include "ui/frames.h"
#include "ui/messages.h"
#include "ui/number_prompts.h"

namespace ostrabel::acquisition {
namespace {

namespace command = reader::command;

constexpr int kLongestQuestion = 37;

/// The file that the program would open for the run at which it starts.
struct NamedFile {
  int slot = 0;
  std::string directory;
  std::string name;
};

// Empty both when no record governs the start slot and when the governing record names no legal
// file; the callers treat the two alike.
std::optional<NamedFile> AutoOpen(const Station& station) {
  const auto program = station.table.records();
  const std::optional<int> slot = GoverningFileRecord(program, station.table.program_run_index);
  if (!slot) return std::nullopt;
  const auto target = programs::DataFileAt(program, *slot, station.parameters().data_directory);
  if (!target) return std::nullopt;
  return NamedFile{*slot, target->directory,
                   target->name + std::string(DataExtension(station.mode.data_kind()))};
}

std::string AutoOpenQuestion(const NamedFile& file) {
  constexpr std::string_view kQuestion = "AUTO OPEN:{} OK?";
  // The two characters of the placeholder drop out of the finished text, hence the + 2: 37 - 16 +
  // 2 leaves 23 characters for the path.
  constexpr int kPathRoom = kLongestQuestion - static_cast<int>(kQuestion.size()) + 2;
  return fmt::format(kQuestion, records::ShortenPath(file.directory + file.name, kPathRoom));
}

char Ask(ui::Console& console, std::string_view question) {
  ui::DrawFrame(console, {6, 16, 50, 7}, "START WHERE?");
  return ui::NoYesBox(console, 8, 18, question, true, ' ');
}

// There is no way to back out: an entry that is no number, or a slot that the table does not hold,
// brings the prompt again.
int AskStartSlot(ui::Console& console, const programs::BatchTable& table) {
  for (;;) {
    ui::ClearRect(console, {7, 18, 48, 3});
    console.GotoXY(8, 19);
    console.Write(fmt::format("Start at PROGRAM Run# (0 to{:3}) ?=    ", table.last_slot()));
    if (const auto slot = ui::ReadInteger(console, ui::Entry::kLine); slot && table.Holds(*slot))
      return *slot;
  }
}

bool IsOpen(const Station& station, const NamedFile& file) {
  const platform::FileSystem& files = station.console.files();
  // Both sides are made full paths, so that two ways of writing the same place compare equal.
  return station.data.is_open() &&
         files.FullPath(station.data.path()) == files.FullPath(file.directory + file.name);
}

/// A start behind the record that names the file has to open that file itself.
bool SwitchToFile(Station& station, const NamedFile& file) {
  if (IsOpen(station, file)) return true;
  // The old file is ended before the directory and the name change to those of the new one.
  EndFileWithEof(station);
  if (station.abort_take) return false;
  // A start at the naming record itself leaves the opening to the run, which takes that record
  // first.
  if (file.slot == station.table.program_run_index) return true;
  station.parameters().data_directory = file.directory;
  station.data_file_name = file.name;
  station.auto_open_pending = true;
  const bool opened = OpenPendingFile(station);
  // OpenPendingFile leaves the flag set on success. The file is open by now, and EndOfProgram does
  // not take a program for finished while the flag stands.
  station.auto_open_pending = false;
  return opened;
}

void Announce(ui::Console& console, std::string_view what, std::string_view consequence) {
  console.WriteAttrAt(what, 24, 1, ui::kReverse);
  console.WriteAttrAt(consequence, 25, 1, ui::kReverse);
}

// The hint shares row 25 with the second line of Announce, so col must lie beyond that text: 28
// after 26 characters, 34 after 32.
void AwaitOperator(ui::Console& console, int col) {
  console.WriteAttrAt(" Hit key or button ", 25, col, ui::kReverse);
  console.WaitClickOrKey();
}

void EndFinishedProgram(Station& station) {
  const records::SystemParameters& parameters = station.parameters();
  // Set first, because it chooses the announcement and whether the end command is sent.
  station.norm_pending = parameters.normalize_after_batch;
  Announce(station.console, "  END OF BATCH PROGRAM!   ",
           station.norm_pending ? " Ready to start NORM file " : "    WILL END FILE NOW     ");
  if (!station.norm_pending) station.link().SendCommand(command::kEndProgram);
  // With the irradiator in place nobody is waited for, and a pending normalization can follow
  // unattended.
  if (!parameters.irradiator_in_place) AwaitOperator(station.console, 28);
  EndFileWithEof(station);
  if (!station.abort_take) PrintFormFeed(station);
}

void EndTurn(Station& station) {
  Announce(station.console, " TURN COMPLETED! REMOVE PLATTER ", "      WILL CLOSE FILE NOW       ");
  station.link().SendCommand(command::kEndTurn);
  AwaitOperator(station.console, 34);
  EndFileWithEof(station);
}

}  // namespace

bool StartWhere(Station& station) {
  programs::BatchTable& table = station.table;
  const char from_beginning = Ask(station.console, "START FROM BEGINNING OF PROGRAM?");
  if (from_beginning == ui::kBackOutKey) return false;
  if (from_beginning == 'N') table.program_run_index = AskStartSlot(station.console, table);

  // Looked up after the slot is settled, since the file depends on where the program starts.
  const std::optional<NamedFile> file = AutoOpen(station);
  station.program_opens_files = file.has_value();
  if (from_beginning == 'Y' && !file) return true;
  const std::string question =
      file ? AutoOpenQuestion(*file) : fmt::format("Start at PROGRAM Run# {}?", table.program_run_index);
  if (Ask(station.console, question) == 'Y') {
    if (!file || table.program_run_index == 0 || SwitchToFile(station, *file)) return true;
    // Back at 0, the next Go asks again where to start; any other index would resume without a
    // question.
    table.program_run_index = 0;
    return false;
  }
  // Declining keeps the run chosen, and Go resumes there; but not into a file that the program does not name.
  if (file && !IsOpen(station, *file)) table.program_run_index = 0;
  return false;
}

void EndOfProgram(Station& station, const std::function<void()>& draw_menu) {
  station.graphics.LeaveGraphics();
  // The flag is cleared whichever branch follows, so a turn is reported once. If the program is
  // finished as well, its end takes precedence.
  const bool turn_completed = std::exchange(station.stopped_for_external_dose, false);
  // With a last slot of 4, the program is finished when the index reaches 5.
  if (station.table.program_run_index > station.table.last_slot() && !station.auto_open_pending) {
    if (draw_menu) draw_menu();
    EndFinishedProgram(station);
  } else if (turn_completed) {
    EndTurn(station);
  }
}

bool GoWithProgram(Station& station, const std::function<void()>& run,
                   const std::function<void()>& draw_menu) {
  const bool runs_on =
      station.auto_open_pending || (station.norm_started && station.parameters().irradiator_in_place);
  // StartWhere stands last so that its questions appear only for a program at slot 0 with nothing
  // to run on from.
  const bool starts = station.table.program_run_index != 0 || runs_on || StartWhere(station);
  if (starts) {
    // Cleared before the run, so that the test of abort_run after it speaks of this run alone.
    station.abort_run = station.pause_requested = false;
    station.panel.ResetActivity();
    station.data.set_io_failed(false);
    run();
    // After an abort the menu must not start the run again by itself.
    if (station.abort_run) station.auto_open_pending = false;
  }
  station.graphics.LeaveGraphics();
  if (station.abort_take) return false;

  // Noted before CheckWriteError: a file that is open here and closed after the check is the sign
  // of a failed write. The result is likewise fixed before EndOfProgram, which may end the file.
  const bool had_file = starts && station.data.is_open();
  station.link().SendCommand(command::kSampleToPlatter);
  CheckWriteError(station);
  // A night that a failed write has stopped is neither handed on as measured nor announced as ended.
  const bool measured = had_file && station.data.is_open();
  if (had_file && !measured) return false;
  if (!station.abort_take) CheckCurveMaximum(station);
  if (!station.abort_take) EndOfProgram(station, draw_menu);
  return measured;
}

bool OpenPendingFile(Station& station) {
  // The fit of the program is not enough by itself; a data file must also be open.
  station.auto_open_pending = CheckProgramFits(station, OpenFile::kNow) && station.data.is_open();
  return station.auto_open_pending;
}

}  // namespace ostrabel::acquisition
