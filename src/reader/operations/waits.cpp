/*
 * Builds the waits for the reader on a single loop, Poll. It alternates between one piece of work,
 * such as reading a status line, and a look at the operator's input, and sleeps when both are
 * quiet. WaitForStatus adds the demand for a new sound line, and the waits for moves and heatings
 * are made from it and from WaitWhileBusy, which also accepts the status already held. The
 * caller's Watch is passed down through them, so its screen and keys stay alive during longer
 * sequences.
 */
#include "reader/operations/waits.h"

#include <cmath>
#include <tuple>

namespace ostrabel::reader {
namespace {

constexpr double kSteadyWithinCelsius = 0.5;

/// `advance` does one piece of work if there is any; the program sleeps only when there was none.
WaitEnd Poll(platform::Machine& machine, const std::function<bool()>& done,
             const std::function<bool()>& advance, const std::function<bool()>& interrupted,
             std::optional<platform::Duration> limit) {
  std::optional<platform::Instant> deadline;
  if (limit) deadline = machine.clock().Now() + *limit;
  while (!done()) {
    const bool advanced = advance && advance();
    // Asked after each piece of work, so a steady stream of lines cannot shut the operator out. An
    // interruption wins even if the same line has just met the condition.
    if (interrupted && interrupted()) return WaitEnd::kInterrupted;
    // Back to `done` before another line is read. The limit is not looked at until a pass finds no
    // work.
    if (advanced) continue;
    // The operator's key may have settled the matter, as a cancelled irradiation does.
    if (done()) break;
    if (deadline && machine.clock().Now() >= *deadline) return WaitEnd::kTimedOut;
    machine.Wait(platform::WakeOn::kInputOrDevice, deadline);
  }
  return WaitEnd::kReached;
}

// True means that a line was taken, even one that did not decode; the callback is told which.
bool TakeLine(ReaderLink& link, const Watch& watch) {
  if (!link.StatusLineWaiting()) return false;
  const bool decoded = link.ReadStatus();
  if (watch.on_line) watch.on_line(decoded);
  return true;
}

bool Reached(WaitEnd end) { return end == WaitEnd::kReached; }

bool ButtonHeld(ui::Console& console) {
  const platform::Mouse& mouse = console.mouse();
  return mouse.IsDown(platform::MouseButton::kLeft) || mouse.IsDown(platform::MouseButton::kRight);
}

}  // namespace

std::function<bool()> AnyInput(ui::Console& console) {
  return [&console] { return console.KeyOrClickWaiting(); };
}

std::function<bool()> AbortKey(ui::Console& console) {
  return [&console] {
    // Reads up to the first A or Escape; keys typed after it stay in the queue.
    while (console.KeyWaiting()) {
      const char key = ui::FoldKey(console.ReadKey());
      if (key != 'A' && key != ui::kEscape) continue;
      console.SetLastKey('A');
      return true;
    }
    return false;
  };
}

WaitEnd WaitUntil(ReaderLink& link, const std::function<bool()>& done, const Watch& watch,
                  std::optional<platform::Duration> limit) {
  const auto take_line = [&] { return TakeLine(link, watch); };
  return Poll(link.machine(), done, take_line, watch.interrupted, limit);
}

WaitEnd WaitForLine(ReaderLink& link, const std::function<bool()>& interrupted,
                    std::optional<platform::Duration> limit) {
  const auto waiting = [&] { return link.StatusLineWaiting(); };
  // No work is passed in, so nothing reads the line that ends the wait.
  return Poll(link.machine(), waiting, {}, interrupted, limit);
}

bool PollOnce(ReaderLink& link, const Watch& watch) {
  while (TakeLine(link, watch)) continue;
  return !watch.interrupted || !watch.interrupted();
}

bool WaitForStatus(ReaderLink& link, const Watch& watch,
                   const std::function<bool(const ReaderStatus&)>& test) {
  bool passed = false;
  const auto on_line = [&](bool decoded) {
    if (watch.on_line) watch.on_line(decoded);
    // Set anew by each line and false at the start, so the status from before the call cannot
    // pass.
    passed = decoded && (!test || test(link.status()));
  };
  return Reached(WaitUntil(link, [&] { return passed; }, {on_line, watch.interrupted}));
}

bool WaitSeconds(ReaderLink& link, int seconds, const Watch& watch) {
  if (seconds <= 0) return true;
  // The condition is never met, so running out of time is the success here and an interruption the
  // only failure.
  const auto never = [] { return false; };
  return WaitUntil(link, never, watch, std::chrono::seconds(seconds)) == WaitEnd::kTimedOut;
}

bool WaitWhileBusy(ReaderLink& link, const Watch& watch) {
  // Met at once if the last status shows no Busy. Straight after a command that status may be old,
  // which is why WaitBusyCycle looks for the rise first.
  const auto at_rest = [&] { return !link.status().busy(); };
  return Reached(WaitUntil(link, at_rest, watch));
}

bool WaitBusyCycle(ReaderLink& link, const Watch& watch) {
  // A move that is already under way has risen: waiting for another rise would wait for ever.
  if (!link.status().busy() && !WaitForStatus(link, watch, &ReaderStatus::busy)) return false;
  return WaitWhileBusy(link, watch);
}

bool WaitForArrival(ReaderLink& link, int position, const Watch& watch) {
  return WaitForStatus(link, watch, [position](const ReaderStatus& status) {
    // Both must hold in one line: passing the position while still turning is no arrival.
    return status.position == position && !status.busy();
  });
}

bool WaitForHeatingEnd(ReaderLink& link, const Watch& watch) {
  const auto heating = [](const ReaderStatus& status) {
    return status.state == ReaderState::kPreheat || IsRamping(status.state);
  };
  const auto idle = [](const ReaderStatus& status) { return status.state == ReaderState::kIdle; };
  // Two waits in this order, as the idle state from before the heating would otherwise end it.
  return WaitForStatus(link, watch, heating) && WaitForStatus(link, watch, idle);
}

bool WaitForSteadyTemperature(ReaderLink& link, const Watch& watch) {
  return WaitForStatus(link, watch, [](const ReaderStatus& status) {
    // Counts on either side of the set point: -0.4 is steady, 0.5 is not.
    return std::abs(status.temperature_error()) < kSteadyWithinCelsius;
  });
}

void FlushAndWait(ui::Console& console, ReaderLink& link, bool until_input) {
  link.FlushPort();
  if (until_input) {
    std::ignore = WaitForLine(link, AnyInput(console));
  } else {
    console.FlushKeys();
    // The interruption is used the other way round here: it ends the wait once no button is down.
    std::ignore = WaitForLine(link, [&console] { return !ButtonHeld(console); });
  }
  TakeLine(link, {});
}

WaitEnd CommandScanner(ReaderLink& link, std::string_view command, platform::Duration limit,
                       const Watch& watch, const std::function<void(std::string_view)>& on_reply) {
  // Drops old replies, so that a late "!" from an earlier command cannot confirm this one.
  link.FlushDevicePort();
  link.SendDeviceCommand(command);
  // Called by Poll as its condition, it also reads the replies, while status lines are still taken
  // in between. It stops at the confirming reply and leaves later ones unread.
  const auto confirmed = [&] {
    while (const std::optional<std::string> reply = link.ReadDeviceLine()) {
      if (on_reply) on_reply(*reply);
      // A "!" alone does not confirm; at least one more character must follow it.
      if (reply->size() > 1 && reply->front() == '!') return true;
    }
    return false;
  };
  return WaitUntil(link, confirmed, watch, limit);
}

}  // namespace ostrabel::reader
