/*
 * Runs the annealing of one disk from a text dialog. The menu edits the caller's settings until Go
 * or Exit; Go then notes the reader's state, turns the purge on, fetches the disk, heats it and
 * sends the carousel back. Each stage waits on status lines from the link and can be ended by the
 * operator, and the waits leave the key or click in the queue so that the code after them can tell
 * which it was. WatchHeating holds no state between calls and serves other heatings as well.
 */
#include "reader/operations/anneal.h"

#include <fmt/core.h>

#include <tuple>

#include "records/text.h"
#include "ui/frames.h"
#include "ui/menu.h"
#include "ui/number_prompts.h"

namespace ostrabel::reader {
namespace {

constexpr ui::Rect kFrame{.col = 10, .row = 8, .width = 40, .height = 10};
// The frame without its border of one cell, so that clearing it leaves the border standing.
constexpr ui::Rect kInside{.col = 11, .row = 9, .width = 38, .height = 8};
constexpr int kTextCol = 13;
constexpr int kFirstRow = 10;
constexpr int kProgressRow = 13;
constexpr int kFieldWidth = 5;

// Temperatures from 1 to this limit are accepted; a time may also be 0.
constexpr int kHottestAnneal = 500;
constexpr int kLongestAnneal = 255;

constexpr std::string_view kDiskLabel = "Anneal d(isk #";
constexpr std::string_view kTemperatureLabel = "Annealing t(emp ";
constexpr std::string_view kTimeLabel = "Annealing tim(e ";

// Edits a value in place, directly behind its menu label. An entry that is abandoned or not valid
// leaves the value as it was.
void EditField(ui::Console& console, int row, std::string_view label, int& value,
               const std::function<bool(int)>& valid) {
  const int col = kTextCol + static_cast<int>(label.size());
  // Clears twice the field's width, because the old value stands there with its unit: "255 sec"
  // takes seven cells, the field only five.
  ui::ClearRect(console, {.col = col, .row = row, .width = 2 * kFieldWidth, .height = 1});
  const std::optional<int> typed = ui::InputInteger(console, row, col, kFieldWidth, value);
  if (typed && valid(*typed)) value = *typed;
}

/// True for Go.
bool AskSettings(ui::Console& console, records::SystemType type, AnnealSettings& settings) {
  while (true) {
    // Drawn anew on each round, so that a refused entry gives way to the value still in force.
    ui::DrawFrame(console, kFrame, "Anneal disk");
    const ui::Menu menu{.col = kTextCol,
                        .row = kFirstRow,
                        .items = {{'D', fmt::format("{}{}", kDiskLabel, settings.disk)},
                                  {'T', fmt::format("{}{}C", kTemperatureLabel, settings.temperature)},
                                  {'M', fmt::format("{}{} sec", kTimeLabel, settings.time)},
                                  {},
                                  {'G', "G(o"},
                                  {'E', "E)xit"}},
                        .space_key = 'E'};
    switch (ui::RunMenu(console, menu)) {
      case 'D':
        // The row must match the place of the item in the menu above: disk first, then
        // temperature, then time.
        EditField(console, kFirstRow, kDiskLabel, settings.disk,
                  [type](int disk) { return records::IsValidPosition(type, disk); });
        break;
      case 'T':
        EditField(console, kFirstRow + 1, kTemperatureLabel, settings.temperature,
                  [](int temperature) { return temperature > 0 && temperature <= kHottestAnneal; });
        break;
      case 'M':
        EditField(console, kFirstRow + 2, kTimeLabel, settings.time,
                  [](int time) { return time >= 0 && time <= kLongestAnneal; });
        break;
      case 'G':
        return true;
      case 'E':
        return false;
      default:
        break;
    }
  }
}

/// A key cancels; a click only ends the wait, and is dropped so that the next wait does not end at once.
bool KeyCancels(ui::Console& console) {
  if (console.KeyWaiting()) return true;
  console.mouse().FlushClicks();
  return false;
}

/// Ends at the arrival, at the end of the move, or at the operator's key or click.
void FetchDisk(ui::Console& console, ReaderLink& link, int disk) {
  const Watch watch{.interrupted = AnyInput(console)};
  link.SendCommand(command::Advance(disk));
  console.WriteAt("advancing", kProgressRow, kTextCol);
  const ReaderStatus& status = link.status();
  // Until a line shows Busy, the status may date from before the command, and the test for the end
  // of the move would pass at once.
  if (!WaitForStatus(link, watch, &ReaderStatus::busy)) return;
  std::ignore = WaitUntil(
      link, [&] { return status.position == disk || !status.busy(); }, watch);
}

void Anneal(ui::Console& console, ReaderLink& link, const AnnealSettings& settings) {
  ui::ClearRect(console, kInside);
  console.WriteAt(fmt::format("Annealing disk {} purge-on", settings.disk), kFirstRow, kTextCol);
  console.WriteAt("Hit any key to abort!", kFirstRow + 1, kTextCol);
  // Drops the key that chose Go, which would otherwise cancel the run.
  console.FlushInput();
  link.FlushPort();
  link.FlushDevicePort();
  const auto key = [&console] { return console.KeyWaiting(); };
  if (!WaitForStatus(link, {.interrupted = key})) return;
  // A copy, because the link's own status changes with each line, and the purge and position found
  // here are needed at the end.
  const ReaderStatus before = link.status();
  std::ignore = WaitWhileBusy(link, {.interrupted = AnyInput(console)});
  // Nothing has been switched or moved yet, so there is nothing to put back.
  if (KeyCancels(console)) return;

  link.SendCommand(command::Purge(true));
  FetchDisk(console, link, settings.disk);
  if (!KeyCancels(console)) {
    // The move can also end elsewhere, and another disk must not be heated.
    if (link.status().position == settings.disk) {
      link.SendCommand(
          command::Anneal(settings.temperature, settings.time, link.parameters().cool_temperature));
      WatchHeating(console, link, kProgressRow, kTextCol, 11);
      // Sent after a heating that was broken off as well as after one that ran to its end.
      link.SendCommand(command::kEndAnneal);
    }
    if (!before.Has(StatusFlag::kPurge)) link.SendCommand(command::Purge(false));
  }
  // The key has done its work; the carousel is now waited for.
  console.FlushInput();

  // The trailing blanks wipe out what WatchHeating left on this row: 5 cells of temperature and 11
  // of state.
  console.WriteAt("quitting             ", kProgressRow, kTextCol);
  std::ignore = WaitForStatus(link, {.interrupted = AbortKey(console)}, std::not_fn(&ReaderStatus::busy));
  // With the carousel found at 3 and disk 7 annealed, this returns it to 3. It is also reached
  // after a cancelled move.
  if (link.status().position != before.position) link.SendCommand(command::UnloadAndJump(before.position));
}

}  // namespace

// The settings are edited in the caller's object, so changes made before Exit are kept too.
void AnnealDisk(ui::Console& console, ReaderLink& link, AnnealSettings& settings) {
  if (!AskSettings(console, link.system_type(), settings)) return;
  Anneal(console, link, settings);
  console.FlushInput();
}

// Works through the line callback of WaitUntil: `show` notes and displays the state of each
// decoded line, and `done` is tested right after it.
void WatchHeating(ui::Console& console, ReaderLink& link, int row, int col, int state_width) {
  bool ramped = false;
  const auto show = [&](bool decoded) {
    if (!decoded) return;
    const ReaderState state = link.status().state;
    // Only the ramp counts as the start: the plate may still be cooling from an earlier heating.
    ramped = ramped || IsRamping(state);
    console.WriteAt(fmt::format("{:3}C ", link.status().temperature()), row, col);
    const std::string_view text = state == ReaderState::kIdle      ? "idle"
                                  : IsRamping(state)               ? "ramp on"
                                  : state == ReaderState::kCooling ? "cooling"
                                                                   : "";
    // A state without a text leaves the previous one on the screen.
    if (!text.empty()) console.WriteAt(records::PadRight(text, state_width), row, col + 5);
  };
  // The reader may still report idle when the wait begins, so idle counts only once a ramp has
  // been seen.
  const auto done = [&] { return ramped && link.status().state == ReaderState::kIdle; };
  std::ignore = WaitUntil(link, done, {.on_line = show, .interrupted = AnyInput(console)});
}

}  // namespace ostrabel::reader
