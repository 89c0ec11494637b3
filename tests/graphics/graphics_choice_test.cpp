/*
 * Runs the start-up dialog that picks a graphics mode, and checks what it stores, which screen it
 * opens and when it ends the program. Each test starts in text mode, answers the dialog with keys
 * and reads the exit code from Finish. The stored choice carries over from one run to the next
 * within a test, so the order of the runs matters.
 */
#include "graphics/setup/graphics_choice.h"

#include "support/graphics_test.h"

namespace ostrabel::graphics {
namespace {

class GraphicsChoiceTest : public test::GraphicsTest {
 protected:
  GraphicsChoiceTest() { graphics_.LeaveGraphics(); }

  void StartWithDialog() {
    pc_.Start([&] {
      InitScreenGraphics(graphics_, ChooseGraphicsMode(console_, LoadGraphicsChoice(console_.files())));
    });
  }
  // Makes every later write fail. A run that still ends with 0 has therefore not depended on
  // storing anything.
  void ForbidWrites() {
    console_.files().SetWriteFault([] { return platform::IoCode::kWriteProtected; });
  }
};

TEST_F(GraphicsChoiceTest, TheDetectedAdapterIsStoredOnce) {
  // A file that cannot be read as a choice counts as none, and the dialog offers to detect the
  // adapter.
  pc_.WriteFile(kGraphicsChoiceFile, "\xFF garbled");
  StartWithDialog();
  EXPECT_EQ(pc_.Answer("Current selection is : program detect", "Space").Finish(), 0);
  EXPECT_EQ(LoadGraphicsChoice(console_.files()), (GraphicsChoice{"VGA", 2}));

  ForbidWrites();
  StartWithDialog();
  EXPECT_EQ(pc_.Answer("Current selection is : VGA 640x480 ", "S 1 E").Finish(), 0);
  EXPECT_EQ(plot_.bitmap().width(), 640);
  EXPECT_TRUE(graphics_.TextModeActive());
}

TEST_F(GraphicsChoiceTest, AnSvgaModeIsKeptAndALowerOneLastsForOneRun) {
  StartWithDialog();
  pc_.Press("V 6 Y").Finish();
  EXPECT_EQ(LoadGraphicsChoice(console_.files()), (GraphicsChoice{"VESA", 0x86}));
  EXPECT_EQ(plot_.bitmap().width(), 1024);
  EXPECT_EQ(graphics_.layout().max_y, 767 - 15);

  ForbidWrites();
  // The first run drops to 640 pixels, yet the second is offered the 1024 mode again: the lower
  // mode was never stored.
  for (const auto& [keys, width] : {std::pair{"L", 640}, {"V 6 Y", 1024}}) {
    StartWithDialog();
    EXPECT_EQ(pc_.Answer("VESA 1024x768  256 colors (SVGA mouse driver)", keys).Finish(), 0);
    EXPECT_EQ(plot_.bitmap().width(), width);
  }
}

TEST_F(GraphicsChoiceTest, AnUnknownModeOrAnUnwritableStoreEndsTheProgram) {
  pc_.WriteFile(kGraphicsChoiceFile, "SVGA 9");
  StartWithDialog();
  pc_.Answer("SVGAundefined", "E").Answer("Can't initialize graphic mode 9 for SVGA", "Space");
  EXPECT_EQ(pc_.Finish(), 1);

  ForbidWrites();
  // This choice is new and has to be written, so the write fault ends the program with 1.
  StartWithDialog();
  EXPECT_EQ(pc_.Press("S 0 N").Finish(), 1);
  EXPECT_TRUE(pc_.ShowsAt(25, 1, "Cann't find myself... quitting."));
}

}  // namespace
}  // namespace ostrabel::graphics
