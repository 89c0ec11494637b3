// The one wait for the reader, "poll until a condition holds or the operator breaks in", and its common uses.
//
// There are no time-outs: a reader may take all night. So every wait needs a way out for the operator.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "reader/link/reader_link.h"
#include "ui/console.h"

namespace ostrabel::reader {

/// What the caller's screen does during a wait. Either part may be left out.
struct Watch {
  /// Called after each line was read into the link's status: takes its curve point, updates the panel.
  std::function<void(bool decoded)> on_line;
  /// Called after each line, key and click: handles the operator's input, and returns true to end the wait.
  std::function<bool()> interrupted;
};

/// Any key or click ends the wait, and is left waiting.
[[nodiscard]] std::function<bool()> AnyInput(ui::Console& console);
/// A or Escape ends the wait, and leaves 'A' in LastKey. Other keys are dropped.
[[nodiscard]] std::function<bool()> AbortKey(ui::Console& console);

enum class WaitEnd { kReached, kInterrupted, kTimedOut };

/// Reads the lines as they come, and tests `done` first and after each one, so that a burst hides no state.
[[nodiscard]] WaitEnd WaitUntil(ReaderLink& link, const std::function<bool()>& done, const Watch& watch,
                                std::optional<platform::Duration> limit = std::nullopt);

/// Waits until a line is waiting, and leaves it unread: for the reply to a request for a point.
[[nodiscard]] WaitEnd WaitForLine(ReaderLink& link, const std::function<bool()>& interrupted,
                                  std::optional<platform::Duration> limit = std::nullopt);

// The rest return false when the operator broke in.

/// Reads the lines that are waiting and looks at the operator's input once. It does not wait.
[[nodiscard]] bool PollOnce(ReaderLink& link, const Watch& watch);

/// Waits for a new sound line, which must also pass the test if there is one.
[[nodiscard]] bool WaitForStatus(ReaderLink& link, const Watch& watch,
                                 const std::function<bool(const ReaderStatus&)>& test = {});

/// Keeps the status current while the time passes.
bool WaitSeconds(ReaderLink& link, int seconds, const Watch& watch = {});

[[nodiscard]] bool WaitWhileBusy(ReaderLink& link, const Watch& watch);
/// Waits until Busy has risen and fallen again; a Busy that is on already counts as risen.
bool WaitBusyCycle(ReaderLink& link, const Watch& watch);
/// Waits for a new line that shows the carousel at rest at the position.
[[nodiscard]] bool WaitForArrival(ReaderLink& link, int position, const Watch& watch);
/// Waits until the heating that was just started has been seen, and the reader is idle again.
[[nodiscard]] bool WaitForHeatingEnd(ReaderLink& link, const Watch& watch);
/// Waits for a new line with the plate within half a degree of its set point.
[[nodiscard]] bool WaitForSteadyTemperature(ReaderLink& link, const Watch& watch);

/// Flushes the port. With `until_input` it then waits for a key, a click or a line; without, it drops the
/// typed-ahead keys and waits only while a mouse button is held. A line that is there is decoded.
void FlushAndWait(ui::Console& console, ReaderLink& link, bool until_input);

/// Sends a command to the scanner and waits for its "!". Every line from the scanner goes to `on_reply`.
[[nodiscard]] WaitEnd CommandScanner(ReaderLink& link, std::string_view command, platform::Duration limit,
                                     const Watch& watch,
                                     const std::function<void(std::string_view)>& on_reply);

}  // namespace ostrabel::reader
