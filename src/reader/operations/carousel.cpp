/*
 * Sends the carousel to a position and, on the QX80, first gets it ready to turn. Move is the
 * common path: it lowers raised lifts, recovers a lost position if need be, and only then sends
 * the command, without waiting for the arrival. The other readers get the command at once. The
 * helpers pass on false as soon as a wait is interrupted, which keeps the later commands of a
 * sequence from being sent.
 */
#include "reader/operations/carousel.h"

#include <fmt/core.h>

#include "records/text.h"

namespace ostrabel::reader {
namespace {

using records::SystemType;

constexpr int kDeckPositions = 20;
constexpr int kStatusTextWidth = 15;
/// A service move that has nothing to do may never show Busy.
constexpr int kLinesToShowBusy = 3;

// For commands sure to show Busy: with one that does not, the wait lasts until the operator ends
// it.
bool SendAndWait(ReaderLink& link, std::string_view text, const Watch& watch) {
  link.SendCommand(text);
  return WaitBusyCycle(link, watch);
}

bool SendAndWaitBriefly(ReaderLink& link, std::string_view text, const Watch& watch) {
  link.SendCommand(text);
  int lines = 0;
  const auto started = [&](const ReaderStatus& status) {
    // Counts sound lines only. Idle, idle, busy goes on to wait for the end of the move; three
    // idle lines are taken as nothing to do.
    return status.busy() || ++lines == kLinesToShowBusy;
  };
  return WaitForStatus(link, watch, started) && WaitWhileBusy(link, watch);
}

// Starts with a fresh line, since the lift flags decide what is sent. A lift that is down is
// passed over, and each one sent is waited for before the next.
bool PrepareMove(ReaderLink& link, const Watch& watch) {
  const auto lower = [&](StatusFlag raised, std::string_view text) {
    return !link.status().Has(raised) || SendAndWait(link, text, watch);
  };
  return WaitForStatus(link, watch) && lower(StatusFlag::kSampleUp, command::kLowerSample) &&
         lower(StatusFlag::kIrradUp, command::kLowerIrradiator);
}

void ClearSyncError(ReaderLink& link) {
  if (link.status().Has(ErrorBit::kPositionSync)) link.SendCommand(command::kClearErrors);
}

bool RecoverPosition(ReaderLink& link, const Watch& watch, const StatusText& show) {
  if (show) show("Recover pos.");
  if (!SendAndWaitBriefly(link, command::kStepPlatter, watch)) return false;
  if (!SendAndWaitBriefly(link, command::kSeekPosition, watch)) return false;
  ClearSyncError(link);
  // Recovery ends at position 0, and the error is looked at again because this move can raise it
  // anew.
  if (!SendAndWait(link, command::Jump(0), watch)) return false;
  ClearSyncError(link);
  return true;
}

bool Move(ReaderLink& link, const std::string& text, const std::string& status_text, const Watch& watch,
          const StatusText& show) {
  if (link.system_type() == SystemType::kQX80) {
    if (!PrepareMove(link, watch)) return false;
    if (!link.status().Has(StatusFlag::kPlatOk) && !RecoverPosition(link, watch, show)) return false;
  }
  link.SendCommand(text);
  if (show) show(records::PadRight(status_text, kStatusTextWidth));
  return true;
}

bool SeekPosition(ReaderLink& link, const Watch& watch) {
  if (!SendAndWait(link, command::kSeekPosition, watch)) return false;
  link.SendCommand(command::kTakePosition);
  link.SendCommand(command::kClearErrors);
  return true;
}

}  // namespace

int IrradiationPosition(SystemType type, int sample) {
  // The irradiator sits a quarter turn from the photomultiplier on the QX80, and half a turn on the others.
  if (type == SystemType::kQX80) return (sample + records::kMaxPositions / 4) % records::kMaxPositions;
  // Sample 15 gives (15 + 10) % 20 = 5.
  return (sample + kDeckPositions / 2) % kDeckPositions;
}

bool AdvanceTo(ReaderLink& link, int position, const Watch& watch, const StatusText& show) {
  return Move(link, command::Advance(position), fmt::format("Advance to {}", position), watch, show);
}

bool JumpTo(ReaderLink& link, int position, const Watch& watch, const StatusText& show) {
  return Move(link, command::Jump(position), fmt::format("Jumping to {}", position), watch, show);
}

bool RecoverPositionAtStart(ui::Console& console, ReaderLink& link, const Watch& watch) {
  if (link.system_type() != SystemType::kQX80) return true;
  console.FlushKeys();
  link.FlushPort();
  if (!WaitForStatus(link, watch) || !WaitWhileBusy(link, watch)) return false;
  // A reference, so the tests below see each new line that the waits read.
  const ReaderStatus& status = link.status();
  if (status.Has(StatusFlag::kPlatOk)) return true;

  console.Beep();
  if (!SeekPosition(link, watch)) return false;
  // Looks before each step, and allows one step more than a full turn. Leaving early takes both
  // flags, although at the start kPlatOk alone was enough.
  for (int step = 0; step <= records::kMaxPositions; ++step) {
    if (status.Has(StatusFlag::kPlatOk) && status.Has(StatusFlag::kPlatHome)) return true;
    console.Beep();
    if (!SendAndWait(link, command::kStepPlatter, watch)) return false;
    link.SendCommand(command::kClearErrors);
  }
  // Without kPlatOk one last seek is made. True then means that nobody broke in, not that the
  // position was found.
  return status.Has(StatusFlag::kPlatOk) || SeekPosition(link, watch);
}

}  // namespace ostrabel::reader
