/*
 * Builds the command list that is offered between runs and carries out the reader utilities.
 * ReaderCommandsBar makes the rows, which ShowReaderCommandsPanel puts on the graphics or the text
 * screen according to the mode. ReaderUtilitiesMenu runs one choice and returns; of these, plate
 * cleaning sends several reader commands in a fixed order.
 */
#include "acquisition/dialogs/reader_utilities.h"

#include "acquisition/display/status_texts.h"
#include "programs/editor/batch_editor.h"
#include "reader/operations/waits.h"
#include "ui/frames.h"
#include "ui/menu.h"

namespace ostrabel::acquisition {
namespace {

namespace command = reader::command;
using records::SystemType;

// Used by two steps of the cleaning in turn: the sample transfer, which clears it when done, and
// then WatchHeating.
constexpr ui::Rect kProgressArea{.col = 16, .row = 15, .width = 18, .height = 2};

/// False when the operator broke in, so that the sample may still be on the plate.
bool SampleToPlatter(ui::Console& console, reader::ReaderLink& link) {
  link.SendCommand(command::kSampleToPlatter);
  console.WriteAt("Sample >> platter", kProgressArea.row, kProgressArea.col);
  console.WriteAt("Click to escape  ", kProgressArea.row + 1, kProgressArea.col);
  const bool moved = reader::WaitBusyCycle(link, {.interrupted = reader::AnyInput(console)});
  ui::ClearRect(console, kProgressArea);
  return moved;
}

// The plate is heated only when the sample transfer ran to its end, since an interrupted one may
// have left the sample there. A key or click before the purge skips everything but the closing
// command, which is sent in either case.
void CleanHeatingPlate(ui::Console& console, reader::ReaderLink& link) {
  console.WriteAt("Cleaning heating plate-purge on", 12, 11);
  console.WriteAt("Hit any key to abort!", 13, 11);
  reader::FlushAndWait(console, link, true);
  if (!console.KeyOrClickWaiting()) {
    link.SendCommand(command::Purge(true));
    if (SampleToPlatter(console, link)) {
      link.SendCommand(command::kCleanPlate);
      reader::WatchHeating(console, link, kProgressArea.row, kProgressArea.col, 7);
    }
  }
  link.SendCommand(command::kEndPlateCleaning);
  // The key or click that aborted may still be waiting, and would otherwise reach the next menu.
  console.FlushInput();
}

}  // namespace

graphics::CommandBar ReaderCommandsBar(const Station& station) {
  const SystemType type = station.system_type();
  const std::string model(type == SystemType::kQX55 ? "QX60" : records::NamesOf(type).capitals);
  // The rows stand in the order of kReaderCommandKeys, eleven of each. A command that is not
  // offered leaves an empty row, so that those below keep their keys: without Vacuum, Purge is
  // still the second row, as 'P' is the second key.
  return {.title = model + " CMDS",
          .rows = {type == SystemType::kQX80 ? "" : "Vacuum", "Purge", "Cool", "HV", "Go/continue",
                   "Advance dsk", "Irradiate", "Light calib", "First disk",
                   station.mode.additive() ? "" : "BPreheat/go", "Exit"},
          .x = station.graphics.layout().char_width,
          .y = station.graphics.layout().text_height};
}

void ShowReaderCommandsPanel(Station& station) {
  const graphics::CommandBar bar = ReaderCommandsBar(station);
  if (station.mode.additive()) {
    ShowPickListBox(station.console, {.title = bar.title, .items = bar.rows});
  } else {
    graphics::DrawCommandBar(station.graphics, bar);
  }
  // The new rows have no highlights yet.
  station.panel.idle_panel_mode = true;
  station.panel.full_redraw = true;
}

void ReaderUtilitiesMenu(Station& station) {
  ui::Console& console = station.console;
  reader::ReaderLink& link = station.link();
  ui::DrawFrame(console, {6, 4, 40, 19}, "QX50/QX80 Utilities");
  const ui::Menu menu{.col = 11,
                      .row = 6,
                      .items = {{'Z', "Zero READER"},
                                {'C', "Clean heating plate"},
                                {'A', "Anneal disk"},
                                {'R', "Reset serial port"},
                                {},
                                {'E', "Exit"}}};
  switch (ui::RunMenu(console, menu)) {
    case 'Z':
      link.FlushPort();
      return link.SendCommand(command::kZero);
    case 'C':
      return CleanHeatingPlate(console, link);
    case 'A':
      return reader::AnnealDisk(console, link, station.instruments.anneal_settings);
    case 'R':
      return link.ResetSerialPort();
    default:
      return;
  }
}

void EditProgram(Station& station) {
  programs::EditBatchProgram(station.program_context(), station.use_last_channel);
  // With no program loaded, the name of an earlier one must not stay behind.
  if (!station.table.program_loaded) station.table.program_file_name = " ";
}

}  // namespace ostrabel::acquisition
