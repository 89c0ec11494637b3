#include "platform/window/window.h"

#include <gtest/gtest.h>

namespace ostrabel::platform {
namespace {

TEST(WindowZoom, IsTheLargestAtWhichTheTextScreenFitsBesideThePanels) {
  struct Case {
    int width;
    int height;
    double zoom;
    WindowSize window;
  };
  // Free parts of desktops, with or without a panel; the text screen is 640 x 400 and the borders take 16
  // columns and 48 rows. Where twice the screen does not fit, it gets all the room there is.
  const Case cases[] = {
      {1600, 900, 2, {1280, 800}},       {1920, 1080, 2, {1280, 800}},
      {1920, 1008, 2, {1280, 800}},      {1600, 848, 2, {1280, 800}},
      {1600, 847, 1.9975, {1278, 799}},  {1280, 1024, 1.975, {1264, 790}},
      {1366, 768, 1.8, {1152, 720}},     {1366, 728, 1.7, {1088, 680}},
      {2560, 1408, 3, {1920, 1200}},     {3840, 2128, 5, {3200, 2000}},
      {1080, 1880, 1.6625, {1064, 665}}, {800, 600, 1.225, {784, 490}},
      {640, 400, 1, {640, 400}},         {0, 0, 1, {640, 400}},
  };
  for (const auto& [width, height, zoom, window] : cases) {
    EXPECT_DOUBLE_EQ(WindowZoom(width, height), zoom) << width << " x " << height;
    EXPECT_EQ(Zoomed(640, 400, WindowZoom(width, height)), window) << width << " x " << height;
  }
}

TEST(SizeToShow, ScalesAFrameThatDoesNotFitAtTheZoomIntoTheFreePartOfTheDesktop) {
  struct Case {
    int width;
    int height;
    double zoom;
    int usable_width;
    int usable_height;
    WindowSize shown;
  };
  const Case cases[] = {
      {640, 400, 2, 1600, 900, {1280, 800}},       // the text screen at its zoom
      {640, 480, 2, 1600, 900, {1136, 852}},       // a plot, as high as the desktop leaves room for
      {640, 480, 2, 1920, 1080, {1280, 960}},      // a plot that fits at the zoom
      {1024, 768, 2, 1920, 1080, {1376, 1032}},    // a larger graphics mode
      {800, 600, 1, 640, 480, {800, 600}},         // never smaller than the frame itself
      {640, 480, 1.975, 1280, 1024, {1264, 948}},  // a plot as wide as the text screen at a fraction
      {640, 480, 1.8, 1366, 768, {960, 720}},      // and one as high as a laptop's desktop allows
  };
  for (const auto& [width, height, zoom, usable_width, usable_height, shown] : cases) {
    EXPECT_EQ(SizeToShow(width, height, zoom, usable_width, usable_height), shown)
        << width << " x " << height << " on " << usable_width << " x " << usable_height;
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
