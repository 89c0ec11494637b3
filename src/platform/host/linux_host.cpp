#include "platform/host/linux_host.h"

#include <algorithm>

#include "platform/screen/bitmap.h"

namespace ostrabel::platform {
namespace {

using namespace std::chrono_literals;

constexpr auto kFrameInterval = 40ms;
/// So many frames may come at once after a quiet spell, so that the message before a long computation shows.
constexpr int kFrameBurst = 4;

constexpr int kBellHertz = 880;
constexpr auto kBellLength = 200ms;
constexpr auto kBellInterval = 500ms;

}  // namespace

void LinuxHost::Sleep(Machine& machine, Pause pause) {
  RealTime wake = PresentChanges(machine);
  wake = std::min({wake, display_.next_attendance(), speaker_.closing_time()});
  if (pause.until) wake = std::min(wake, RealClock::now() + clock_.RealDuration(*pause.until - clock_.Now()));

  pause.descriptors.push_back(signals_.descriptor());
  pause.descriptors.push_back(display_.descriptor());
  const bool roused = SleepUntilReadable(pause.descriptors, wake);

  const RealTime now = RealClock::now();
  if (roused && signals_.TakeBreak()) machine.RequestBreak();
  if ((roused || now >= display_.next_attendance()) && display_.Attend(machine)) shown_.reset();
  if (now >= speaker_.closing_time()) speaker_.Close();
}

void LinuxHost::Present(const Machine& machine) {
  // Progress comes in far more often than frames. A mark costs a look at the clock, and the burst after a
  // quiet spell is left to the message that comes before the work.
  const RealTime now = RealClock::now();
  if (now < next_frame_ || now < last_frame_ + kFrameInterval) return;
  PresentChanges(machine);
}

void LinuxHost::Tone(int hertz, Duration duration) { Play(hertz, clock_.RealDuration(duration)); }

void LinuxHost::Bell() { Play(kBellHertz, kBellLength); }

void LinuxHost::WithScreenReleased(const std::function<void()>& action) {
  shown_.reset();
  display_.WithScreenReleased(action);
}

LinuxHost::Look LinuxHost::LookOf(const Machine& machine) {
  Look look{machine.text().page(), machine.text().ScreenCursor(), machine.mode_changes()};
  if (machine.bitmap() != nullptr) look.bitmap_revision = machine.bitmap()->revision();
  if (machine.mouse().visible()) look.pointer = {machine.mouse().x(), machine.mouse().y()};
  return look;
}

RealTime LinuxHost::PresentChanges(const Machine& machine) {
  const Look look = LookOf(machine);
  if (look == shown_) return RealTime::max();
  const RealTime now = RealClock::now();
  if (now < next_frame_) return next_frame_;

  display_.Present(machine);
  shown_ = look;
  last_frame_ = now;
  // On a slow line the drawing itself takes time, which the measurement must not be starved of.
  const auto cost = std::max<RealClock::duration>(kFrameInterval, 2 * (RealClock::now() - now));
  next_frame_ = std::max(next_frame_, now - kFrameBurst * kFrameInterval) + cost;
  return RealTime::max();
}

void LinuxHost::Play(int hertz, RealClock::duration duration) {
  if (speaker_.Play(hertz, duration) || RealClock::now() < next_bell_) return;
  display_.Bell();
  next_bell_ = RealClock::now() + kBellInterval;
}

}  // namespace ostrabel::platform
