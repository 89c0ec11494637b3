/*
 * Checks the link to the reader from both ends. The Link fixture feeds it raw bytes through a fake
 * cable, to see how the stream is cut into lines, how busy cycles are followed and which ports are
 * opened. The switch and parking tests use the simulated reader instead and look at what it
 * receives. The last test compares command texts character by character, spaces included.
 */
#include <gmock/gmock.h>

#include <utility>

#include "reader/operations/switches.h"
#include "support/simulated_bench.h"

namespace ostrabel::reader {
namespace {

using records::SystemType;
using testing::ElementsAre;

// A full line of 44 hex digits. The byte at place 36 is F7; changing it to D7 clears one bit, and
// a cleared bit there means busy.
const std::string kLine = "00012C01050000207D19803C321964A0FFDDF7FF0064";

/// Ports on which bytes arrive in whatever pieces the test likes, as on a real cable.
struct Cables : platform::SerialPorts {
  // A cable keeps no bytes of its own: every open port shares the buffer and the jam flag of the
  // Cables that made it, which must therefore outlive it.
  struct Cable : platform::SerialPort {
    explicit Cable(Cables& owner) : cables(owner) {}
    bool Send(std::string_view) override { return !cables.jammed; }
    // Hands over all that has arrived and leaves the buffer empty, so no byte is delivered twice.
    std::string Receive() override { return std::exchange(cables.arrived, {}); }
    void DiscardReceived() override { cables.arrived.clear(); }
    Cables& cables;
  };

  std::unique_ptr<platform::SerialPort> Open(int number, const platform::LineSettings& line) override {
    opened.emplace_back(number, line.baud);
    return std::make_unique<Cable>(*this);
  }

  std::vector<std::pair<int, int>> opened;
  std::string arrived;
  bool jammed = false;
};

// The link is declared last because it is built from the other members, and so it is also
// destroyed first. It sees later changes to the parameters, which the scanner test relies on.
struct Link : testing::Test {
  Link() { link.OpenReaderPorts({.reader_port = 3, .device_port = 1}); }

  test::TestPc pc;
  records::SystemParameters parameters{.system_type = SystemType::kQX50};
  Cables cables;
  ReaderLink link{pc.machine(), cables, parameters};
};

TEST(PortNumbers, ComeFromTheFirstSwitch) {
  // The results are the reader's port and then the device's. In /C33 the second number repeats the
  // first and gives way to 2; in /C54 the 5 is no usable port and becomes 1; /C341 has a digit too
  // many and keeps just the 3. DEBUGCOM has no slash and is no switch.
  const std::pair<std::vector<std::string>, PortNumbers> cases[] = {
      {{"DEBUGCOM"}, {1, 2}}, {{"/c3", "/C4"}, {3, 2}}, {{"/C21"}, {2, 1}}, {{"/C33"}, {3, 2}},
      {{"/C54"}, {1, 4}},     {{"/C341"}, {3, 2}},      {{"/C"}, {1, 2}}};
  for (const auto& [arguments, numbers] : cases)
    EXPECT_EQ(ParsePortNumbers(arguments), numbers) << arguments[0];
}

TEST_F(Link, CutsTheStreamIntoLinesAndLogsThoseOfTheRightLength) {
  link.traffic_log().Open(pc.machine().files());
  link.SendCommand("M");
  cables.arrived = kLine.substr(0, 20);
  EXPECT_FALSE(link.StatusLineWaiting());
  // Four lines come out of this. The first ends at its carriage return; the line feed after it
  // stays in front of the second, which is then 45 characters long and fails. The 255 x's are cut
  // off as a line of their own without any line end, so the fourth decodes again. The log holds
  // the first and the fourth.
  cables.arrived = kLine.substr(20) + "\r\n" + kLine + "\r" + std::string(255, 'x') + kLine + "\r";
  // The loop asks twice before each read, so asking again must not lose or replace the line that
  // waits.
  std::vector<bool> decoded;
  while (link.StatusLineWaiting() && link.StatusLineWaiting()) decoded.push_back(link.ReadStatus());
  EXPECT_THAT(decoded, ElementsAre(true, false, false, true));
  EXPECT_EQ(pc.ReadText("morvanel.txt"), "M\r\n" + kLine + "\r\n" + kLine + "\r\n");
}

TEST_F(Link, SeesEveryStateOfABurst) {
  const std::string busy = std::string(kLine).replace(36, 2, "D7");
  // Idle, busy, idle, busy arrive in one piece. The cycle is over at the third line, so the fourth
  // must still be waiting; reading on to the newest line would miss the cycle.
  cables.arrived = kLine + "\r" + busy + "\r" + kLine + "\r" + busy + "\r";
  EXPECT_TRUE(WaitBusyCycle(link, {}));
  EXPECT_TRUE(link.StatusLineWaiting());
  link.FlushPort();
  EXPECT_FALSE(link.StatusLineWaiting());
}

TEST_F(Link, ABusyCycleAlreadyUnderWayEndsAtTheFirstIdleLine) {
  cables.arrived = std::string(kLine).replace(36, 2, "D7") + "\r";
  // Reading this line makes busy the current status before the wait starts, so that the fall alone
  // completes the cycle.
  ASSERT_TRUE(link.StatusLineWaiting() && link.ReadStatus() && link.status().busy());
  cables.arrived = kLine + "\r" + kLine + "\r";
  // Waiting for another rise would outlast the lines.
  EXPECT_TRUE(WaitBusyCycle(link, {.interrupted = [this] { return !link.StatusLineWaiting(); }}));
}

TEST_F(Link, OpensTheScannersPortWhenItsOptionComesOn) {
  link.SendLine("]0");
  // The fixture has opened the reader's port 3. Without the scanner option the line opens no
  // second port.
  EXPECT_THAT(cables.opened, ElementsAre(std::pair(3, 9600)));
  parameters.has_scanner = true;
  link.SendLine("]0");
  EXPECT_THAT(cables.opened, ElementsAre(std::pair(3, 9600), std::pair(1, 19200)));
  // When both numbers are the same, the last opening is the reader's at 9600; the device does not
  // reopen that port at its own 19200.
  link.OpenReaderPorts({.reader_port = 2, .device_port = 2});
  EXPECT_EQ(cables.opened.back(), std::pair(2, 9600));
}

TEST_F(Link, ReportsATransmitterTimeOut) {
  cables.jammed = true;
  link.SendCommand("G0 ");
  EXPECT_TRUE(pc.Shows("Timeout writing port #3"));
}

TEST(Switches, SendTheOppositeOfWhatTheReaderShows) {
  test::ReaderBench pc;
  for (int round = 0; round < 2; ++round) {
    for (const auto toggle : {ToggleHighVoltage, ToggleCooling, TogglePurge, ToggleVacuum}) toggle(pc.link());
    // The switches go by the last status. The pause lets a new one arrive, so that the second
    // round sees everything on and sends the zeros.
    WaitSeconds(pc.link(), 1);
  }
  EXPECT_EQ(pc.reader().received(), "H1 C1 P1 V1 H0 C0 P0 V0 ");
}

TEST(Switches, ParkingLeavesAQX80WithFullLinesForTheNextStart) {
  test::ReaderBench pc(SystemType::kQX80);
  pc.link().SwitchShortData(true);
  ParkReader(pc.link());
  // The first command comes from SwitchShortData. Parking takes it back before it switches
  // anything off, and J0 comes last.
  EXPECT_THAT(pc.Sent(), ElementsAre("T23 1 ", "T23 0 ", "V0 ", "O0 P0 C0 M ", "J0 "));
}

TEST(Commands, KeepTheirOddSpacing) {
  using namespace command;
  const Heating heating{.rate = 5, .end_temperature = 450, .hold_time = 10, .low_temperature = 40};
  // A glow program ends with a hold of 0 and leaves out the 10 seconds, while the preheat programs
  // below keep them as E450 10.
  EXPECT_EQ(GlowProgram(heating, {'S', 160, 12}), " @0 O1 L40 D5 R5 S160 12 E450 0 ");
  EXPECT_THAT(PreheatOnlyProgram(heating, 'W'), ElementsAre(" @0 O1 L40 ", "D5 R5 W0 0 E450 10 "));
  EXPECT_THAT(Preheat(heating, Spacing::kWide), ElementsAre("L40 ", "@0 O1 C0 P1 D5 R5 W0 0 E450 10 G1    "));
  EXPECT_THAT(QX40Ramp(heating), ElementsAre("D5 R5 E450 0 ", "L40 G1 "));
  // A power of 0 to 255 is spread over 0 to 4095: 204 / 255 * 4095 = 3276. The ramped shine below
  // sends its 4 unscaled.
  EXPECT_EQ(Shine(PowerLevel(204), Light::kInfrared), "U3276 1 1 ");
  EXPECT_EQ(Shine(PowerLevel(255), Light::kOther, Spacing::kWide), "U4095 2 1   ");
  EXPECT_EQ(RampedShine(4, Light::kInfrared), "U4 5 1 ");
  EXPECT_EQ(Channels({0, 20, 10, 0}), "X0 20 10 0 ");
  // Wide spacing pads each number to two places before its space, so 0 becomes a blank and a 0.
  EXPECT_EQ(Channels({0, 0, 12, 0}, Spacing::kWide), "X 0  0 12  0 ");
}

}  // namespace
}  // namespace ostrabel::reader
