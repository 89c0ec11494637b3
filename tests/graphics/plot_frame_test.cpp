/*
 * Checks the frame around a plot: where its texts, ticks and colours go, and what is wiped when
 * parts of it are drawn again. Most tests draw on the plot of the fixture and then read back
 * either the list of strings on its bitmap or the set of dots that are lit. The positions hold for
 * the VGA screen, where the frame runs from (170, 28) to (620, 451); one test goes through the
 * other screen modes to look for texts that collide.
 */
#include "graphics/plot_frame.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "graphics/command_bar.h"
#include "graphics/markers.h"
#include "graphics/plot_text.h"
#include "graphics/setup/screen_modes.h"
#include "support/graphics_test.h"
#include "support/printout_reader.h"

namespace ostrabel::graphics {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlotFrameTest : public test::GraphicsTest {
 protected:
  /// The strings that start inside a box, in the order drawn.
  [[nodiscard]] std::vector<std::string> TextsIn(const platform::PixelBox& box) const {
    std::vector<std::string> texts;
    for (const auto& string : plot_.bitmap().strings()) {
      // Only the top left corner counts, so a text that reaches into the box from outside is left
      // out.
      if (box.Contains({string.box.left, string.box.top})) texts.push_back(string.text);
    }
    return texts;
  }
  // The strip to the left of the frame. The one for the x axis lies below the frame and ends above
  // the comment, which starts at 469.
  [[nodiscard]] std::vector<std::string> YLabels() const { return TextsIn({130, 28, 169, 451}); }
  [[nodiscard]] std::vector<std::string> XLabels() const { return TextsIn({170, 452, 639, 467}); }
};

TEST_F(PlotFrameTest, LaysAGlowCurveFrameOutOnTheVgaScreen) {
  // The upper limit 12345 reads 1.23E4, of which the strip has room for four characters; E4 goes
  // on the line below.
  DrawPlotFrame(plot_, {.title = "Look", .x = kTemperatureAxis, .y = {"INTENSITY", 0, 12345}});
  ShowGraphStatus(plot_, "Start ramp");
  ShowGraphComment(plot_, "quartz");
  EXPECT_EQ(pc_.Picture(),
            " 130,   0  Look\n"
            " 435,   0  14-Mar-26\n"
            " 543,   0  ostrabel4.42\n"
            " 170, 460  0\n"
            " 351, 460  TEMPERATURE\n"
            " 588, 460  500C\n"
            " 134,  30  1.23\n"
            " 142,  40  E4\n"
            " 134, 443  0.0\n"
            " 145, 195  INTENSITY\n"
            "   4,  20  Start ramp\n"
            " 170, 469  Comment: quartz\n");
  for (const platform::PixelPoint corner : {platform::PixelPoint{170, 28}, {620, 451}}) {
    EXPECT_EQ(plot_.bitmap().At(corner), kColourRoles.frame);
  }
}

TEST_F(PlotFrameTest, AVerticalValueShowsFourCharactersAndALongerOneItsLastTwoBelow) {
  // The bottom one is raised by a line to make room for its second; a short one stands at the foot.
  DrawPlotFrame(plot_, {.title = "Look", .x = kTemperatureAxis, .y = {"INTENSITY", 1.23e-5, -0.5}});
  // -0.50 has five characters, so its second 5 shows twice: -0.5 above and 50 below. 1.2E-5 has
  // six and splits without a repeat.
  EXPECT_THAT(pc_.Picture(), testing::HasSubstr(" 134,  30  -0.5\n"
                                                " 142,  40  50\n"
                                                " 134, 433  1.2E\n"
                                                " 142, 443  -5\n"));
  DrawPlotFrame(plot_, {.title = "Look", .x = kTemperatureAxis, .y = {"INTENSITY", 0, 5}});
  EXPECT_THAT(YLabels(), ElementsAre("5.00", "0.0", "INTENSITY"));
}

TEST_F(PlotFrameTest, TheLabelDecidesHowTheEndsOfTheXAxisRead) {
  // A channel axis shows whole numbers, so 199.6 reads 200, while the dose 120 is written as
  // 1.20E2.
  const std::pair<Axis, std::vector<std::string>> cases[] = {
      {{"TEMPERATURE", 200, 450}, {"200C", "TEMPERATURE", "500C"}},
      {{"OSL CHANNEL", 0, 199.6}, {"0", "OSL CHANNEL", "200"}},
      {{"DOSE", -2.5, 120}, {"-2.50", "DOSE", "1.20E2"}}};
  for (const auto& [axis, texts] : cases) {
    // Each axis is drawn over the one before without clearing, so a match also shows that the old
    // labels are gone.
    DrawAxes(plot_, axis, AxisPlace::kBelow);
    EXPECT_EQ(XLabels(), texts);
  }
}

TEST_F(PlotFrameTest, TheTickCodeGivesTheNumberOfTicks) {
  for (const auto& [code, ticks] :
       {std::pair{44, 45}, {59, 13}, {99, 21}, {249, 21}, {139, 16}, {60, 0}, {0, 0}}) {
    DrawPlotFrame(plot_, {.x_ticks = code});
    int found = 0;
    // Looks along the row of pixels just below the frame, where a tick shows as one lit dot.
    for (int x = 170; x <= 620; ++x) found += plot_.bitmap().At({x, 452}) != 0 ? 1 : 0;
    EXPECT_EQ(found, ticks) << code;
    // This dot lies just to the right of the frame's lower right corner. Code 60 leaves it dark,
    // whereas code 0 still lights it although there are no ticks below.
    EXPECT_EQ(plot_.bitmap().At({621, 451}) != 0, code != 60) << code;
  }
}

TEST_F(PlotFrameTest, KeepingTheFrameChangesOnlyTheCurvesAndTheScale) {
  PlotFrame frame{.title = "Look", .x = kOslChannelAxis, .y = {"", -2e10, 5}};
  DrawPlotFrame(plot_, frame);
  const test::Dots fresh = test::DotsOf(plot_.bitmap());
  EXPECT_THAT(YLabels(), ElementsAre("5.00", "-2.0", "10"));

  DrawPlotFrame(plot_, {.title = "Look", .x = kOslChannelAxis, .y = {"", 0, 88888}});
  // Both lines aim far beyond the plot and rely on clipping. A dot that escaped into the margin
  // could outlast the second drawing and spoil the comparison with the fresh frame.
  plot_.PlotViewport().Line({-50, -50}, {900, 900}, {plot_.colours().data});
  plot_.ClippedToPlot().Line({0, 479}, {639, 0}, {plot_.colours().data});
  // Everything but the scale and the curves is left standing from here on, so title and axis have
  // to be the same in both frames.
  frame.keep_frame = true;
  DrawPlotFrame(plot_, frame);
  EXPECT_TRUE(test::DotsOf(plot_.bitmap()) == fresh);
}

TEST_F(PlotFrameTest, TheLiveFrameSwapsTitleAndAxis) {
  DrawPlotFrame(plot_, {.title = "A.DAT   disk 1, run 0", .x = kTemperatureAxis});
  DrawLiveFrame(plot_, LiveKind::kOsl);
  // The box is a single row of pixels and picks the texts that start at the top edge. The new
  // title comes last because it is drawn after date and version, which stay.
  EXPECT_THAT(TextsIn({0, 0, 639, 0}), ElementsAre("14-Mar-26", "ostrabel4.42", "TAKE OSL DATA"));
  EXPECT_THAT(XLabels(), ElementsAre("0", "OSL CHANNEL", "100"));
}

TEST_F(PlotFrameTest, NoTextsOverlapInAnyScreenMode) {
  for (int resolution = 0; resolution <= 8; ++resolution) {
    graphics_.UseScreen(*SvgaScreen(resolution));
    // A title of 36 characters and a lower limit below zero take up a good deal of room.
    DrawPlotFrame(plot_,
                  {.title = std::string(36, 'T'), .x = kTemperatureAxis, .y = {"INTENSITY", -100, 100}});
    DrawAxes(plot_, kOslChannelAxis, AxisPlace::kAbove);
    ShowGraphComment(plot_, "x");
    ShowPanelNumber(plot_, graphics_.layout().Chars(0.5), 4, 123456789012345, 15);
    DrawCommandBar(graphics_, CornerCommandBar(graphics_.layout(), "GROWTHCURVE", {11, "> scale F10"}));

    const auto& strings = plot_.bitmap().strings();
    // Without the count, a text that was not drawn at all would pass as one that overlaps nothing.
    EXPECT_EQ(strings.size(), 28) << resolution;
    for (auto a = strings.begin(); a != strings.end(); ++a) {
      // Starting behind a compares each pair once, which makes 28 * 27 / 2 = 378 pairs.
      for (auto b = a + 1; b != strings.end(); ++b) {
        EXPECT_TRUE(a->box.Intersection(b->box).empty()) << resolution << ": " << a->text << ", " << b->text;
      }
    }
  }
}

TEST_F(PlotFrameTest, SymbolsDifferAndGoWhenDrawnTwiceInXor) {
  std::set<test::Dots> shapes;
  for (int symbol = 0; symbol <= 13; ++symbol) {
    PlotPoint(plot_.FullViewport(), Symbol{symbol}, {300, 200}, 15, WriteMode::kXor);
    shapes.insert(test::DotsOf(plot_.bitmap()));
    EXPECT_EQ(test::DotsOf(plot_.bitmap()).empty(), symbol == 10 || symbol == 13) << symbol;
    // In XOR mode the second drawing cancels the first, which also leaves an empty screen for the
    // next symbol.
    PlotPoint(plot_.FullViewport(), Symbol{symbol}, {300, 200}, 15, WriteMode::kXor);
    EXPECT_THAT(test::DotsOf(plot_.bitmap()), IsEmpty()) << symbol;
  }
  // Of 14 symbols 12 draw something, in 11 different shapes; the empty picture is the twelfth
  // member of the set.
  EXPECT_EQ(shapes.size(), 12);  // Two diamonds are alike, and two symbols draw nothing.
}

TEST_F(PlotFrameTest, AnArrowIsAShaftOfTwiceTheMarkerSizeWithTwoShortHeadStrokes) {
  // The marker size is 6 on the VGA screen: a shaft of 12 and strokes to 3 across, all three pixels thick.
  const std::pair<Symbol, int> arrows[] = {{Symbol::kArrowLeft, +1}, {Symbol::kArrowRight, -1}};
  for (const auto& [symbol, side] : arrows) {
    PlotPoint(plot_.FullViewport(), symbol, {300, 200}, 15, WriteMode::kXor);
    const test::Dots dots = test::DotsOf(plot_.bitmap());
    // Measures from the tip at (300, 200) along the shaft. The factor side mirrors x, so one list
    // of dots serves both arrows: the shaft of a left arrow runs to the right.
    const auto at = [&](int x, int y) { return dots.contains({300 + side * x, 200 + y}); };
    EXPECT_TRUE(at(0, -1) && at(0, 1) && at(12, -1) && at(12, 0) && at(12, 1)) << side;
    EXPECT_TRUE(at(3, 4) && at(3, -4) && at(1, 2) && at(1, -2)) << side;
    EXPECT_FALSE(at(13, 0) || at(-1, 0) || at(4, 4) || at(3, 5) || at(6, 2)) << side;
    // Takes the arrow away again, or its dots would mix with those of the next.
    PlotPoint(plot_.FullViewport(), symbol, {300, 200}, 15, WriteMode::kXor);
  }
}

TEST_F(PlotFrameTest, ChangingTextsReplaceWhatStoodThere) {
  const Canvas screen = plot_.FullViewport();
  ShowGraphStatus(plot_, "Saturating exp.");
  ShowGraphStatus(plot_, "Linear");
  ShowPanelNumber(plot_, 100, 2, 99, 3);
  // The number is padded to three places, so the blanks in front of the 7 cover the old 99.
  ShowPanelNumber(plot_, 100, 2, 7, 3);
  GraphText(screen, {200, 100}, "1234", 14);
  // Leading blanks count as text and wipe the 1 and the 2.
  GraphText(screen, {200, 100}, "  56", 14);
  EXPECT_THAT(TextsIn(plot_.bitmap().bounds()), ElementsAre("Linear", "  7", "  56"));
  EXPECT_EQ(plot_.bitmap().strings()[1].paper, kColourRoles.frame);

  for (const Colour paper : {1, 0}) {
    // Two blanks have no strokes, so the pixel read below shows the paper alone. The first call
    // turns it on and the second, at the same place, turns it off.
    GraphText(screen, {300, 200}, "  ", 1, TextBacking::kToggled);
    EXPECT_EQ(screen.GetPixel({315, 207}), paper);
  }
}

TEST(RunColours, OnlyOslKindsOnAColourScreenHaveTheirOwn) {
  // The kinds -1, 0, 29 and 48 fall back to colour 15; 29 follows directly on 28, which still has
  // its own. On the monochrome screen the kind makes no difference.
  for (const auto& [kind, colour] : {std::pair{-1, 15}, {0, 15}, {20, 2}, {28, 4}, {29, 15}, {48, 15}}) {
    EXPECT_EQ(GetRunGraphColour(kColourRoles, kind), colour) << kind;
    EXPECT_EQ(GetRunGraphColour(kMonoRoles, kind), 1) << kind;
  }
}

}  // namespace
}  // namespace ostrabel::graphics
