#include "acquisition/manual/card_screen.h"

#include <utility>

#include "acquisition/curves/finished_curve.h"
#include "acquisition/display/display_scale.h"
#include "acquisition/display/take_data_plot.h"
#include "graphics/plot_text.h"

namespace ostrabel::acquisition {
namespace {

constexpr int kStartRow = 0;

}  // namespace

std::vector<ui::MenuItem> ModularMenuItems() {
  return {{'S', "S(ame disk    <sp>"}, {'D', "D(isk# change"},         {'C', "C(hange parameters"},
          {'E', "E(xit with endfile"}, {'P', "P(urge file (destroy)"}, {'R', "R(emove last Curve"},
          {'N', "N(ew file"},          {'L', "L(ist file contents"},   {'F', "F(ile directory"},
          {'A', "A(lter record"},      {'T', "T(oggle print mode"},    {'B', "B(reak to COMPUTE"}};
}

void ShowShortFormPrinting(Station& station, int row) {
  if (station.short_form_printing)
    station.console.WriteAttrAt(" Short form printing ", row, 51, ui::kReverse);
}

CardScreen::CardScreen(Station& station, StartCommand start)
    : station_(station),
      start_(std::move(start)),
      bar_(graphics::CornerCommandBar(station.graphics.layout(), "DATA ACQ",
                                      {start_.row, " ", "> scale F10", "< scale  F9", " ", "Abort"})) {
  double& scale = station.parameters().display_scale;
  scale = NormaliseDisplayScale(scale);
  station.plot = {};
  station.graphics.EnterGraphics();
  station.console.FlushKeys();
  DrawTakeDataFrame(station, station.data.current_curve().run_number);
  graphics::DrawCommandBar(station.graphics, bar_);
  graphics::ShowGraphStatus(station.graphics.plot(), start_.prompt);
}

bool CardScreen::WaitUntil(const std::function<bool()>& done) {
  return station_.instruments.card.WaitUntil(done, [this] { return Aborted(); });
}

bool CardScreen::Aborted() {
  const std::string keys = start_.key + std::string("$><$A");
  while (const auto event = station_.console.PollEvent()) {
    const char key = graphics::BarAnswer(station_.graphics, bar_, keys, *event).value_or(ui::kNoKey);
    if (key == 'A') return true;
    if (key == '>' || key == '<') {
      RescalePlot(station_, key == '>' ? +1 : -1);
      station_.plot.scale_changed = started_;
    }
    // A key that is held down repeats, so only a click starts a second time.
    if (key == start_.key && (!started_ || event->click)) {
      start_.action();
      started_ = true;
    }
  }
  return false;
}

void CardScreen::BeginCurve() {
  started_ = true;
  station_.data.current_curve().points = {};
  graphics::XorHighlightRow(station_.graphics.plot(), bar_, kStartRow);
}

void CardScreen::EndCurve() { graphics::XorHighlightRow(station_.graphics.plot(), bar_, kStartRow); }

void CardScreen::Review() {
  TakeDataWhatNow(station_);
  if (SubtractNewCurve(station_)) TakeDataWhatNow(station_);
}

}  // namespace ostrabel::acquisition
