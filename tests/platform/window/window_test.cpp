#include "platform/window/window.h"

#include <gtest/gtest.h>

namespace ostrabel::platform {
namespace {

TEST(WindowZoom, IsTheLargestThatLeavesRoomForThePanelsAndForThePlots) {
  struct Case {
    int width;
    int height;
    int zoom;
  };
  // Free parts of desktops, with or without a panel; the plots are 480 rows high.
  const Case cases[] = {{1920, 1080, 2}, {1920, 1048, 2}, {1366, 728, 1},  {1280, 770, 1}, {2560, 1408, 2},
                        {2560, 1600, 3}, {3840, 2128, 4}, {1080, 1880, 1}, {0, 0, 1}};
  for (const auto& [width, height, zoom] : cases) {
    EXPECT_EQ(WindowZoom(width, height), zoom) << width << " x " << height;
  }
}

TEST(ZoomToFit, GivesALargerGraphicsModeASmallerZoomThanThePlots) {
  EXPECT_EQ(ZoomToFit(640, 480, 1920, 1080), 2);
  EXPECT_EQ(ZoomToFit(1024, 768, 1920, 1080), 1);
  EXPECT_EQ(ZoomToFit(800, 600, 3840, 2128), 3);
  EXPECT_EQ(ZoomToFit(1280, 1024, 1280, 1024), 1);
}

TEST(KeepOnDesktop, MovesAWindowThatGrewPastTheFootOfTheDesktopBackOntoIt) {
  struct Case {
    int start;
    int size;
    int start_on_desktop;
  };
  // A desktop whose free part runs from row 32 to row 1080, and borders of 30 above and 2 below.
  const Case cases[] = {{140, 800, 140}, {140, 960, 118}, {40, 960, 62}, {0, 1200, 62}, {500, 100, 500}};
  for (const auto& [start, size, start_on_desktop] : cases) {
    EXPECT_EQ(KeepOnDesktop(start, size, 30, 2, 32, 1048), start_on_desktop) << start << ", " << size;
  }
}

}  // namespace
}  // namespace ostrabel::platform
