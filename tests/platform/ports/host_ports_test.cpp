/*
 * Drives the serial ports over a pseudo terminal, whose far end plays the instrument, and the I/O
 * ports over an ordinary file. In the serial tests, port 2 is the cable and port 1 names a device
 * that does not exist. Time in the waits is that of the test machine, which the ports are attached
 * to.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <termios.h>

#include "platform/ports/host_io_ports.h"
#include "platform/ports/host_serial_ports.h"
#include "support/pseudo_terminal.h"
#include "support/scratch_directory.h"
#include "support/test_pc.h"

namespace ostrabel::platform {
namespace {

using namespace std::chrono_literals;

constexpr LineSettings kLine{.baud = 9600, .data_bits = 7, .stop_bits = 2};

struct HostSerial : testing::Test {
  // Each line is 44 digits and a carriage return, 45 bytes, so a cut inside a line would show.
  std::string NumberedLines(int count) const {
    std::string lines;
    for (int number = 0; number < count; ++number) lines += fmt::format("{:044}\r", number);
    return lines;
  }

  test::TestPc pc;
  test::PseudoTerminal cable;
  HostSerialPorts ports{pc.machine(), {"/no/such/device", cable.device()}};
};

TEST_F(HostSerial, CarriesBytesUnchangedAtTheLineSettingsAskedFor) {
  const auto port = ports.Open(2, kLine);
  termios mode{};
  tcgetattr(cable.descriptor(), &mode);
  EXPECT_EQ(cfgetospeed(&mode), B9600);
  EXPECT_NE(mode.c_cflag & CSTOPB, 0u);

  EXPECT_TRUE(port->Send("]5 7\r\n"));
  EXPECT_EQ(cable.Read(5s), "]5 7\r\n");
  cable.Write("old\r");
  port->DiscardReceived();
  // A terminal in its usual mode would turn Ctrl-C into a signal, take 0x11 as flow control and
  // change the carriage return, so these bytes arrive intact only in raw mode.
  cable.Write("\x03\x11new\r\n");
  EXPECT_EQ(port->Receive(), "\x03\x11new\r\n");
}

TEST_F(HostSerial, DropsTheOldestWholeLinesOnlyWhenNobodyReads) {
  const auto port = ports.Open(2, kLine);
  const std::string lines = NumberedLines(40);
  cable.Write(lines);
  pc.machine().Delay(1s);
  EXPECT_EQ(port->Receive(), lines);

  for (int round = 0; round < 3; ++round) {
    cable.Write(lines);
    pc.machine().Delay(10s);
  }
  // Of 120 unread lines the last 5 remain: 35 * 45 = 1575 bytes of the final round are gone too,
  // and the rest starts at a line boundary.
  EXPECT_EQ(port->Receive(), lines.substr(35 * 45));
}

TEST_F(HostSerial, IsSilentWhenAbsentTakenOrUnplugged) {
  auto owner = ports.Open(2, kLine);
  for (const int number : {1, 2}) EXPECT_TRUE(ports.Open(number, kLine)->Send("G1 "));
  EXPECT_EQ(cable.Read(0ms), "");

  // Must come before Open: in the assignment alone, the new port would be opened while the old one
  // still holds the device.
  owner.reset();
  owner = ports.Open(2, kLine);
  EXPECT_TRUE(owner->Send("G0 "));
  EXPECT_EQ(cable.Read(5s), "G0 ");

  cable.Unplug();
  EXPECT_EQ(owner->Receive(), "");
  EXPECT_TRUE(owner->Send("G0 "));
  const Instant deadline = pc.machine().clock().Now() + 1min;
  // A hung-up descriptor keeps reporting itself ready, which must not end the wait before its
  // deadline.
  pc.machine().Wait(WakeOn::kInputOrDevice, deadline);
  EXPECT_EQ(pc.machine().clock().Now(), deadline);
}

TEST_F(HostSerial, ReportsATransmitterThatNeverGetsReady) {
  EXPECT_FALSE(ports.Open(2, kLine)->Send(std::string(1 << 20, 'M')));
}

TEST(HostIo, ReachesTheDeviceAtTheAddressAndOtherwiseAnEmptyBus) {
  const test::ScratchDirectory scratch;
  test::TestPc pc;
  test::WriteHostFile(scratch.path() / "port", "abcd");
  HostIoPorts ports(pc.machine().clock(), scratch.path() / "port");
  // The address is the offset in the file: writing at 1 turns "abcd" into "aXcd".
  ports.Out(1, 'X');
  EXPECT_EQ(ports.In(2), 'c');
  EXPECT_EQ(test::ReadHostFile(scratch.path() / "port"), "aXcd");

  HostIoPorts none(pc.machine().clock(), {});
  none.Out(1, 0);
  EXPECT_EQ(none.In(1), 0xFF);
}

}  // namespace
}  // namespace ostrabel::platform
