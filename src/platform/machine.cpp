/*
 * Sends each wait of a program through the private Sleep, which checks for a break, lets the host
 * sleep on the devices' descriptors, services those that are readable and checks again. Wait,
 * Delay, Poll and Sound all rest on it, so each of them can throw ProgramStop. Host, files,
 * printer and attached sources are held by reference or pointer, and must outlive their use here.
 */
#include "platform/machine.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/host/host.h"
#include "platform/host/readiness.h"
#include "platform/program_stop.h"

namespace ostrabel::platform {
namespace {

/// How often a device wakes a program that leaves its data unread.
constexpr Duration kReminderInterval = std::chrono::milliseconds(10);

// Empty means no deadline, so it gives way to a real one.
std::optional<Instant> Earlier(std::optional<Instant> a, std::optional<Instant> b) {
  return a && b ? std::min(a, b) : a ? a : b;
}

}  // namespace

Machine::Machine(Host& host, FileSystem& files, Printer& printer, bool has_mouse)
    : host_(host), files_(files), printer_(printer), mouse_(has_mouse) {}

const Clock& Machine::clock() const { return host_.clock(); }

void Machine::ShowBitmap(const Bitmap* bitmap) {
  bitmap_ = bitmap;
  ++mode_changes_;
}

void Machine::Wait(WakeOn wake, std::optional<Instant> deadline) {
  const bool on_device = wake == WakeOn::kInputOrDevice;
  // Compared with the count on entry, so keys left in the queue from before do not end the wait.
  const std::uint64_t events = input_events();
  for (bool woken = false; !woken;) {
    // Worked out afresh on each pass, since servicing a device may change its next event.
    const auto until = on_device ? Earlier(deadline, NextDeviceEvent()) : deadline;
    const bool serviced = Sleep({.wants_input = true, .until = until});
    woken = input_events() != events || (on_device && serviced) || (until && clock().Now() >= *until);
  }
  if (on_device) last_device_wake_ = clock().Now();
}

void Machine::Delay(Duration duration) {
  const Instant end = clock().Now() + duration;
  // Sleeps at least once, so that even a zero duration services the devices and notices a break.
  // It loops because the host may return early.
  do {
    Sleep({.until = end});
  } while (clock().Now() < end);
}

void Machine::Poll() { Delay(Duration::zero()); }

void Machine::Present() { host_.Present(*this); }

void Machine::Sound(int hertz, Duration duration) {
  host_.Tone(hertz, duration);
  // Tone does not wait for the sound to end, so the program is held here.
  Delay(duration);
}

void Machine::Bell() { host_.Bell(); }

void Machine::Attach(WaitSource& source) { sources_.push_back(&source); }

void Machine::Detach(WaitSource& source) { std::erase(sources_, &source); }

void Machine::WithScreenReleased(const std::function<void()>& action) { host_.WithScreenReleased(action); }

void Machine::LeaveMessage(std::string line) { messages_.push_back(std::move(line)); }

void Machine::TakeKey(Key key) {
  if (key.character == kCtrlC) {
    RequestBreak();
  } else {
    keyboard_.Push(key);
  }
}

void Machine::EnableBreak(bool enabled) {
  // Drops a request made while breaks were off; enabling them when already on keeps a pending one.
  if (enabled && !break_enabled_) break_requested_ = false;
  break_enabled_ = enabled;
}

bool Machine::BreakDue() const {
  // A destructor may wait for the reader while another stop is on its way out.
  return break_requested_ && break_enabled_ && std::uncaught_exceptions() == 0;
}

bool Machine::Sleep(Pause pause) {
  StopIfBreakDue();
  for (const WaitSource* source : sources_) {
    if (source->descriptor() >= 0) pause.descriptors.push_back(source->descriptor());
  }
  host_.Sleep(*this, std::move(pause));
  const bool serviced = ServiceSources();
  StopIfBreakDue();
  return serviced;
}

std::optional<Instant> Machine::NextDeviceEvent() const {
  std::optional<Instant> next;
  for (const WaitSource* source : sources_) {
    // With the last wake at 503 ms, an event due at 500 ms is put off to 513 ms, while one due at
    // 504 ms stands.
    std::optional<Instant> event = source->NextEvent();
    // The program was woken for this one before. To end the wait at once would make its loop spin.
    if (event && *event <= last_device_wake_) event = last_device_wake_ + kReminderInterval;
    next = Earlier(next, event);
  }
  return next;
}

bool Machine::ServiceSources() {
  bool serviced = false;
  // Service must not attach or detach a source, since that would change the vector under this
  // loop.
  for (WaitSource* source : sources_) {
    if (!Readable(source->descriptor())) continue;
    source->Service();
    serviced = true;
  }
  return serviced;
}

void Machine::StopIfBreakDue() {
  if (!BreakDue()) return;
  // Turned off before the throw, so that waits during the cleanup afterwards are not stopped by
  // the same request.
  EnableBreak(false);
  throw ProgramStop::Halt(kBreakExitCode);
}

}  // namespace ostrabel::platform
