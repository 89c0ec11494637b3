/*
 * Opens both ends of a pseudo-terminal, turns its echo off, and then moves bytes through the far
 * end, which never blocks.
 */
#include "support/pseudo_terminal.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <tuple>

#include "platform/host/readiness.h"

namespace ostrabel::test {

PseudoTerminal::PseudoTerminal() : far_end_(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)) {
  // The near end can be opened only once it is unlocked.
  if (!far_end_ || unlockpt(descriptor()) != 0) throw std::runtime_error("There is no pseudo-terminal.");
  device_ = ptsname(descriptor());
  near_end_ = platform::Descriptor(open(device_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
  // A cable has no echo, even before the program has set the port up.
  termios mode{};
  tcgetattr(descriptor(), &mode);
  mode.c_lflag &= ~ECHO;
  tcsetattr(descriptor(), TCSANOW, &mode);
}

void PseudoTerminal::Write(std::string_view bytes) const {
  std::ignore = write(descriptor(), bytes.data(), bytes.size());
}

// Makes a single read of at most 4096 bytes, so a longer message may take several calls. When
// nothing arrives in time, the non-blocking read fails and the result is empty.
std::string PseudoTerminal::Read(std::chrono::milliseconds patience) const {
  const int far_end = descriptor();
  platform::SleepUntilReadable({&far_end, 1}, platform::RealClock::now() + patience);
  char bytes[4096];
  const ssize_t count = read(far_end, bytes, sizeof bytes);
  return {bytes, count > 0 ? static_cast<std::size_t>(count) : 0};
}

}  // namespace ostrabel::test
