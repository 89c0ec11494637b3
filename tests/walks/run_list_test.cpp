// The run list that take data keeps while it measures, and shows again under "List file contents".
#include <gtest/gtest.h>

#include "support/carousel_pc.h"

namespace ostrabel::test {
namespace {

TEST(RunList, TakeDataListsEachNewRunAndLShowsTheListAgainWithAnAlteredRunAnew) {
  CarouselPc pc;
  pc.Compile(Script("LOOP DISKS #2\nIRRAD(5,0,0,2)\nTL(5,160,10,450,0,0)\nTLBGD(5,450,0)\nEND LOOP"));
  pc.Go().Answer("ramp on", "P").Answer(kReaderPanel, "E");
  pc.AwaitMenu().Press("A").Answer("SYNOPSIS OF T.DAT", "0 Enter").Await("OLD INFO: Run#=  0   Disk#=  1");
  pc.Press("B \"0.25\" Enter U E");
  pc.AwaitMenu().Press("G").Answer(kReaderPanel, "G");

  // The program has ended its file, whose list is still kept.
  pc.AwaitMenu().Press("L").Await("SYNOPSIS OF T.DAT");
  EXPECT_FALSE(pc.Shows("C(ontinue")) << "the synopsis, which pages, in place of the list:\n" << pc.Picture();
  for (const auto& [row, line] : {std::pair{3, " 0 N+5.0000gB"},
                                  {4, " 1 BG"},
                                  {5, " 2 N+2.0000gB"},
                                  {6, " 3 BG"},
                                  {7, "            "}}) {
    EXPECT_TRUE(pc.ShowsAt(row, 2, line)) << pc.Picture();
  }
  pc.Press("Space");
  pc.AwaitMenu();
}

}  // namespace
}  // namespace ostrabel::test
