// Annealing a disk from the utilities of a take-data menu.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/lab_pc.h"

namespace ostrabel {
namespace {

TEST(ReaderUtilities, AnnealADiskAndLeaveTheReaderAsItWas) {
  test::LabPc pc([](records::SystemParameters& p) { p.cool_temperature = 40; });
  // The reader starts at position 2, and the "M J2 " among the last commands must bring it back
  // there.
  pc.reader().mechanism().PlaceAt(2);
  pc.Launch({"DEBUGCOM"}).Press("T E").Answer("SET IRRAD DATE!", "C").Answer("READER utilities", "R A");
  // Disk 20 and 501C are refused, so disk #0 and 500C still stand.
  pc.Type("D20\rT501\r");
  EXPECT_TRUE(pc.Shows("Anneal d(isk #0") && pc.Shows("Annealing t(emp 500C") &&
              pc.Shows("Annealing tim(e 30 sec"));
  pc.Type("D7\rT400\rM10\rG").Await("Annealing disk 7 purge-on").Await("ramp on    ").Await("cooling    ");
  pc.Answer("Exit TAKE DATA", "E");
  EXPECT_EQ(pc.Exit(), 0);
  // The complete exchange in order; the L40 is the cool_temperature set above.
  EXPECT_THAT(pc.Sent(), testing::ElementsAre("P1 ", "A7 ", "@0 O1 L40 ", "D5 R20 W0 0 E400 10 G1 ", "G0 C0 ",
                                              "P0 ", "M J2 ", "O0 C0 P0 ", "J0 "));
}

}  // namespace
}  // namespace ostrabel
