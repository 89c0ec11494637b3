/*
 * Opens serial devices and keeps what they send until the program asks for it. Open locks the
 * device, sets up the line and wraps it in a port, which attaches itself to the machine. From then
 * on Service reads during the machine's waits, and Receive reads once more before it hands the
 * bytes over. A device that fails or hangs up is closed, and the port goes on as a silent one.
 */
#include "platform/ports/host_serial_ports.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/files/descriptor.h"
#include "platform/host/readiness.h"

namespace ostrabel::platform {
namespace {

constexpr std::size_t kRingSize = 256;
constexpr auto kUnattendedAfter = std::chrono::seconds(5);
constexpr auto kSendTimeout = std::chrono::seconds(1);

void SetUpLine(int descriptor, const LineSettings& line) {
  termios mode{};
  if (tcgetattr(descriptor, &mode) != 0) return;
  cfmakeraw(&mode);
  // cfmakeraw clears IXON but not IXOFF, with which the driver could put stop and start bytes of
  // its own into the data.
  mode.c_iflag &= ~(IXON | IXOFF);
  // cfmakeraw has set CS8, and on Linux CS7 added to its bits would still mean eight, so the size
  // is cleared first.
  mode.c_cflag &= ~(CSIZE | CSTOPB | CRTSCTS);
  mode.c_cflag |= CLOCAL | CREAD | (line.data_bits == 7 ? CS7 : CS8) | (line.stop_bits == 2 ? CSTOPB : 0);
  cfsetspeed(&mode, static_cast<speed_t>(line.baud));
  // A pseudo-terminal refuses the word length but takes the rest, so a failure is no reason to give up.
  tcsetattr(descriptor, TCSANOW, &mode);
  // Bytes that came in before these settings are dropped, so that a port opens with nothing
  // received.
  tcflush(descriptor, TCIFLUSH);
}

/// Closed for a device that is absent, is no serial line, or belongs to another program.
Descriptor OpenDevice(const std::filesystem::path& device, const LineSettings& line) {
  // Without O_NONBLOCK, opening could wait for a carrier, and TakeIn would hang once the line is
  // empty.
  Descriptor port(open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  // A failed open ends here too, as isatty is false for -1. The lock goes away with the
  // descriptor.
  if (!isatty(port.number()) || flock(port.number(), LOCK_EX | LOCK_NB) != 0) return Descriptor();
  ioctl(port.number(), TIOCEXCL);
  SetUpLine(port.number(), line);
  return port;
}

class HostSerialPort : public SerialPort, private WaitSource {
 public:
  HostSerialPort(Machine& machine, Descriptor device) : machine_(machine), device_(std::move(device)) {
    machine_.Attach(*this);
  }
  HostSerialPort(const HostSerialPort&) = delete;
  HostSerialPort& operator=(const HostSerialPort&) = delete;
  ~HostSerialPort() override {
    machine_.Detach(*this);
    Close();
  }

  bool Send(std::string_view bytes) override {
    while (device_ && !bytes.empty()) {
      const ssize_t sent = write(descriptor(), bytes.data(), bytes.size());
      if (sent >= 0) {
        bytes.remove_prefix(static_cast<std::size_t>(sent));
      } else if (errno == EAGAIN) {
        // The second counts anew at each stall, so a long text on a slow line may take longer in
        // all.
        if (!WritableWithin(descriptor(), kSendTimeout)) return false;
      } else if (errno != EINTR) {
        Close();
      }
    }
    return true;
  }

  std::string Receive() override {
    TakeIn();
    // The five seconds start again with the next Service, not with this call.
    unread_since_.reset();
    return std::exchange(received_, {});
  }

  void DiscardReceived() override { static_cast<void>(Receive()); }

 private:
  [[nodiscard]] int descriptor() const override { return device_.number(); }

  void Service() override {
    TakeIn();
    const Instant now = machine_.clock().Now();
    if (!unread_since_) unread_since_ = now;
    if (now - *unread_since_ > kUnattendedAfter) DropOldestLines();
  }

  void TakeIn() {
    std::array<char, 4096> block;
    while (device_) {
      // cfmakeraw sets VMIN to 1, so a quiet line gives EAGAIN, and 0 means that the device has
      // hung up.
      const ssize_t count = read(descriptor(), block.data(), block.size());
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
    // With 300 bytes the search starts at index 43. A line end there leaves exactly 256 bytes, a
    // later one leaves fewer, and without one everything goes.
    const std::size_t line_end = received_.find_first_of("\r\n", received_.size() - kRingSize - 1);
    received_.erase(0, line_end == std::string::npos ? received_.size() : line_end + 1);
  }

  void Close() {
    if (!device_) return;
    // Exclusive mode belongs to the terminal rather than to the descriptor, so it is lifted before
    // closing.
    ioctl(device_.number(), TIOCNXCL);
    device_ = Descriptor();
  }

  Machine& machine_;
  Descriptor device_;
  std::string received_;
  std::optional<Instant> unread_since_;
};

}  // namespace

std::unique_ptr<SerialPort> HostSerialPorts::Open(int number, const LineSettings& line) {
  // COM1 is element 0. A number outside 1 to 4 makes at() throw std::out_of_range.
  return std::make_unique<HostSerialPort>(machine_, OpenDevice(devices_.at(number - 1), line));
}

}  // namespace ostrabel::platform
