/*
 * Queues square waves on an SDL audio device, which the first tone opens. Play returns without
 * waiting for the sound, and moves the closing time on, after which the owner is to call Close. A
 * failed opening is remembered, so later tones return false without another try.
 */
#include "platform/host/speaker.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "platform/files/descriptor.h"

namespace ostrabel::platform {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr int kSampleRate = 44'100;
constexpr std::int16_t kAmplitude = 3000;
/// A sped-up clock would leave only a click of a tone.
constexpr Seconds kShortestTone{0.04};
// Bounds the memory for one tone: 441,000 samples, or 882,000 bytes.
constexpr Seconds kLongestTone{10};
/// Tones that come faster than they can be played are left out from here on.
constexpr std::uint32_t kBacklogBytes = kSampleRate * sizeof(std::int16_t) / 4;
constexpr auto kLinger = std::chrono::seconds(5);

/// The sound libraries complain on standard error, which would land among the terminal's cells.
class QuietStandardError {
 public:
  QuietStandardError() { dup2(Descriptor(open("/dev/null", O_WRONLY | O_CLOEXEC)).number(), STDERR_FILENO); }
  ~QuietStandardError() { dup2(saved_.number(), STDERR_FILENO); }

 private:
  // Initialised before the constructor's body redirects the stream, so it holds the real standard
  // error.
  Descriptor saved_{dup(STDERR_FILENO)};
};

std::vector<std::int16_t> SquareWave(int hertz, Seconds length) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(length.count() * kSampleRate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Counts half periods, the even ones high. At 441 Hz, samples 0 to 49 are high and 50 to 99
    // low. Working from i each time keeps rounding from adding up.
    samples[i] = i * 2 * hertz / kSampleRate % 2 == 0 ? kAmplitude : -kAmplitude;
  }
  return samples;
}

}  // namespace

bool Speaker::Play(int hertz, RealClock::duration duration) {
  if (device_ == 0 && (absent_ || !Open())) return false;
  // The backlog limit is 22,050 bytes, a quarter of a second. A tone left out, or one of 0 hertz,
  // still returns true and keeps the device open.
  if (hertz > 0 && SDL_GetQueuedAudioSize(device_) < kBacklogBytes) {
    const auto wave = SquareWave(hertz, std::clamp<Seconds>(duration, kShortestTone, kLongestTone));
    SDL_QueueAudio(device_, wave.data(), wave.size() * sizeof wave[0]);
  }
  closing_time_ = RealClock::now() + duration + kLinger;
  return true;
}

bool Speaker::Open() {
  const QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    const SDL_AudioSpec wanted{.freq = kSampleRate, .format = AUDIO_S16SYS, .channels = 1, .samples = 1024};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  absent_ = device_ == 0;
  // SDL opens a device paused.
  if (!absent_) SDL_PauseAudioDevice(device_, 0);
  return !absent_;
}

void Speaker::Close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(std::exchange(device_, 0));
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // With nothing open, no sleep needs to wake for the closing.
  closing_time_ = RealTime::max();
}

}  // namespace ostrabel::platform
