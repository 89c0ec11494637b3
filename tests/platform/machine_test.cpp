/*
 * Checks on the test clock when Machine::Wait and Delay return, with devices attached that are due
 * at a fixed time or have a byte to read, and with Ctrl-Break pressed twice.
 */
#include "platform/machine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/program_stop.h"
#include "support/test_pc.h"

namespace ostrabel::platform {
namespace {

using namespace std::chrono_literals;

TEST(Wait, EndsForADeviceOnlyWhenAskedToAndDoesNotSpinOnUnreadData) {
  struct : WaitSource {
    std::optional<Instant> NextEvent() const override { return 3s; }
  } device;
  test::TestPc pc;
  Machine& machine = pc.machine();
  machine.Attach(device);
  machine.keyboard().Push({'x'});

  machine.Wait(WakeOn::kInputOrDevice, 1s);
  EXPECT_EQ(machine.clock().Now(), 1s);
  machine.Wait(WakeOn::kInput, 5s);
  EXPECT_EQ(machine.clock().Now(), 5s);
  // The event of 3 s is overdue at 5 s, so this wait ends at once. The device stays due, and the
  // next wait must still move the clock a little, or a program that loops on Wait would never see
  // time pass.
  machine.Wait(WakeOn::kInputOrDevice, 9s);
  EXPECT_EQ(machine.clock().Now(), 5s);
  machine.Wait(WakeOn::kInputOrDevice, 9s);
  EXPECT_GT(machine.clock().Now(), 5s);
  EXPECT_LT(machine.clock().Now(), 6s);
}

TEST(Wait, DrainsADeviceEvenDuringADelay) {
  // Service has to take the byte, since the descriptor stays readable until then.
  struct Pipe : WaitSource {
    int descriptor() const override { return ends[0]; }
    void Service() override { EXPECT_EQ(read(ends[0], &received, 1), 1); }
    int ends[2] = {};
    char received = 0;
  } device;
  ASSERT_EQ(pipe(device.ends), 0);
  ASSERT_EQ(write(device.ends[1], "!", 1), 1);
  test::TestPc pc;
  pc.machine().Attach(device);

  pc.machine().Delay(1s);
  EXPECT_EQ(device.received, '!');
  EXPECT_EQ(pc.machine().clock().Now(), 1s);
  for (const int end : device.ends) close(end);
}

TEST(Wait, ASecondBreakDoesNotCutTheExitProcedureShort) {
  test::TestPc pc;
  Machine& machine = pc.machine();
  pc.Start([&] {
    try {
      machine.Wait(WakeOn::kInput);
    } catch (const ProgramStop&) {
      // The first break threw ProgramStop out of the wait above; this wait must last its full 30 s
      // despite the second.
      machine.Wait(WakeOn::kInputOrDevice, 30s);
      throw;
    }
  });

  EXPECT_EQ(pc.CtrlBreak().CtrlBreak().Finish(), kBreakExitCode);
  EXPECT_EQ(machine.clock().Now(), 30s);
}

}  // namespace
}  // namespace ostrabel::platform
