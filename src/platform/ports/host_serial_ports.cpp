#include "platform/ports/host_serial_ports.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace ostrabel::platform {
namespace {

constexpr std::size_t kRingSize = 256;
constexpr auto kUnattendedAfter = std::chrono::seconds(5);
constexpr int kSendTimeoutMilliseconds = 1000;

void SetUpLine(int descriptor, const LineSettings& line) {
  termios mode{};
  if (tcgetattr(descriptor, &mode) != 0) return;
  cfmakeraw(&mode);
  mode.c_iflag &= ~(IXON | IXOFF);
  mode.c_cflag &= ~(CSIZE | CSTOPB | CRTSCTS);
  mode.c_cflag |= CLOCAL | CREAD | (line.data_bits == 7 ? CS7 : CS8) | (line.stop_bits == 2 ? CSTOPB : 0);
  cfsetspeed(&mode, static_cast<speed_t>(line.baud));
  // A pseudo-terminal refuses the word length but takes the rest, so a failure is no reason to give up.
  tcsetattr(descriptor, TCSANOW, &mode);
  tcflush(descriptor, TCIFLUSH);
}

/// The descriptor, or -1 for a device that is absent, is no serial line, or belongs to another program.
int OpenDevice(const std::filesystem::path& device, const LineSettings& line) {
  const int descriptor = open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return -1;
  if (!isatty(descriptor) || flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    close(descriptor);
    return -1;
  }
  ioctl(descriptor, TIOCEXCL);
  SetUpLine(descriptor, line);
  return descriptor;
}

class HostSerialPort : public SerialPort, private WaitSource {
 public:
  HostSerialPort(Machine& machine, int descriptor) : machine_(machine), descriptor_(descriptor) {
    machine_.Attach(*this);
  }
  HostSerialPort(const HostSerialPort&) = delete;
  HostSerialPort& operator=(const HostSerialPort&) = delete;
  ~HostSerialPort() override {
    machine_.Detach(*this);
    Close();
  }

  bool Send(std::string_view bytes) override {
    while (descriptor_ >= 0 && !bytes.empty()) {
      const ssize_t sent = write(descriptor_, bytes.data(), bytes.size());
      if (sent >= 0) {
        bytes.remove_prefix(static_cast<std::size_t>(sent));
      } else if (errno == EAGAIN) {
        pollfd transmitter{.fd = descriptor_, .events = POLLOUT};
        if (poll(&transmitter, 1, kSendTimeoutMilliseconds) == 0) return false;
      } else if (errno != EINTR) {
        Close();
      }
    }
    return true;
  }

  std::string Receive() override {
    TakeIn();
    unread_since_.reset();
    return std::exchange(received_, {});
  }

  void DiscardReceived() override { static_cast<void>(Receive()); }

 private:
  [[nodiscard]] int descriptor() const override { return descriptor_; }

  void Service() override {
    TakeIn();
    const Instant now = machine_.clock().Now();
    if (!unread_since_) unread_since_ = now;
    if (now - *unread_since_ > kUnattendedAfter) DropOldestLines();
  }

  void TakeIn() {
    std::array<char, 4096> block;
    while (descriptor_ >= 0) {
      const ssize_t count = read(descriptor_, block.data(), block.size());
      if (count > 0) {
        received_.append(block.data(), static_cast<std::size_t>(count));
      } else if (count < 0 && (errno == EAGAIN || errno == EINTR)) {
        return;
      } else {
        // An unplugged device would end every wait at once from now on.
        Close();
      }
    }
  }

  void DropOldestLines() {
    if (received_.size() <= kRingSize) return;
    const std::size_t line_end = received_.find_first_of("\r\n", received_.size() - kRingSize - 1);
    received_.erase(0, line_end == std::string::npos ? received_.size() : line_end + 1);
  }

  void Close() {
    if (descriptor_ < 0) return;
    ioctl(descriptor_, TIOCNXCL);
    close(std::exchange(descriptor_, -1));
  }

  Machine& machine_;
  int descriptor_;
  std::string received_;
  std::optional<Instant> unread_since_;
};

}  // namespace

std::unique_ptr<SerialPort> HostSerialPorts::Open(int number, const LineSettings& line) {
  return std::make_unique<HostSerialPort>(machine_, OpenDevice(devices_.at(number - 1), line));
}

}  // namespace ostrabel::platform
