/*
 * Measures the background either in a dialog with the operator or unattended during a run. Both
 * ways hand CountBackground a view that turns its stages and seconds into text, and a watch that
 * any input interrupts. Rates that are accepted go through StoreBackground, which brings the
 * station, the OSL block and the current curve into line. A count without rates stores nothing.
 */
#include "acquisition/osl/osl_background.h"

#include <fmt/core.h>

#include "acquisition/display/status_texts.h"
#include "acquisition/operations/watches.h"
#include "acquisition/osl/background_count.h"
#include "acquisition/osl/osl_settings.h"
#include "records/text.h"
#include "ui/frames.h"
#include "ui/menu.h"

namespace ostrabel::acquisition {
namespace {

constexpr ui::Rect kFrame{.col = 50, .row = 15, .width = 31, .height = 11};
constexpr ui::Rect kInside{.col = 51, .row = 16, .width = 29, .height = 9};
constexpr int kTextCol = 52;

/// A background run of the program no longer stands for the background once it has been measured anew. A
/// count that was broken off or refused leaves it standing, as nothing would take its place.
void StoreBackground(Station& station, const Counts& rates) {
  // The station keeps the rates of all counters, while the block and the time bases take only that
  // of the first.
  station.osl_background = {.rates = rates, .known = true, .measured = true};
  records::OslParameterBlock& block = station.osl_block();
  SetBackgroundRate(block, rates[0]);
  // Must come before the copy to the current curve, which would otherwise carry the old
  // background.
  block.time_bases.background_tenths = BackgroundTenths(rates[0]);
  station.data.current_curve().time_bases = block.time_bases;
}

// Holds what one dialog needs between its steps. AskToStart has to come first, as it notes the
// carousel position that PutDiskBack returns to.
class BackgroundDialog {
 public:
  BackgroundDialog(Station& station, std::optional<int> position)
      : station_(station), console_(station.console), position_(position) {}

  bool AskToStart() {
    ui::DrawFrame(console_, kFrame, "20 Second BG");
    console_.WriteAt("Waiting for reader...", 18, 54);
    reader::FlushAndWait(console_, station_.link(), true);
    // Read after the wait for the reader, so that the status is current, and before a count can
    // move the carousel.
    position_before_ = station_.status().position;
    ui::ClearRect(console_, kInside);
    Write(17, "Will turn on HV if not,");
    Write(18, position_ ? "advance sample, open source." : "remove sample, open source.");
    const char key = ui::RunMenu(console_, {kTextCol, 19, {{'S', "S(tart BG"}, {'E', "E(xit"}}, 'S'});
    ui::ClearRect(console_, kInside);
    return key == 'S';
  }

  BackgroundCount Count() {
    // Input left over from the menu would break off the count at once, since any input interrupts
    // it. The second flush keeps the key that stopped a count from answering the next question.
    console_.FlushInput();
    const BackgroundCount count =
        CountBackground(station_, position_,
                        {.begin = [this](BackgroundStage stage) { ShowStage(stage); },
                         .counted = [this](int seconds, const Counts& sums) { ShowSecond(seconds, sums); },
                         .watch = {.interrupted = reader::AnyInput(console_)}});
    console_.FlushInput();
    return count;
  }

  /// The disk goes back to the platter, and the carousel to where the dialog found it.
  void PutDiskBack() {
    // Without a position the count was made on the empty plate, and there is no disk to return.
    if (position_) station_.link().SendCommand(reader::command::AdvanceAndUnload(position_before_));
  }

  /// 'O' to keep the rates, 'R' to count again.
  char AskToKeep(const Counts& rates) {
    ui::ClearRect(console_, kInside);
    Write(16, "Current background:");
    Write(17, "det     cnts/sec");
    for (int counter = 0; counter < station_.counters(); ++counter) {
      Write(18 + counter, fmt::format("{:2}{:12.1f}", counter + 1, rates[counter]));
    }
    return ui::RunMenu(console_, {60, 22, {{'O', "OK     "}, {'R', "Repeat "}, {'E', "Escape "}}, 'O'});
  }

 private:
  // Padding to 28 characters wipes what a longer text left in the row. From column 52 this reaches
  // column 79, the last one inside the frame.
  void Write(int row, std::string_view text) { console_.WriteAt(records::PadRight(text, 28), row, kTextCol); }

  void ShowStage(BackgroundStage stage) {
    switch (stage) {
      case BackgroundStage::kHighVoltage:
        return Write(18, "turning HV on!");
      case BackgroundStage::kMove:
        Write(18, position_ ? fmt::format("Advancing to sample {}", *position_) : "Sample >> platter");
        return Write(19, "Click to escape");
      case BackgroundStage::kLamp:
        Write(20, "Switching OSL lamp on");
        return Write(21, fmt::format("waiting {} sec", station_.parameters().lamp_stabilisation_time));
      case BackgroundStage::kSource:
        Write(20, "Selecting OSL source");
        // Blanks the "waiting" line that the lamp stage may have left here.
        return Write(21, "");
      case BackgroundStage::kCount:
        ui::ClearRect(console_, kInside);
        Write(18, "sec cnts   cum");
        return Write(23, "COUNTING..Hit key to Abort");
    }
  }

  void ShowSecond(int seconds, const Counts& sums) {
    const reader::ReaderStatus& status = station_.status();
    // The plate's temperature is the set value plus its error: 125 with an error of 0.4 shows as
    // "T=125.4C".
    const double temperature =
        station_.osl_block().time_bases.sample_temperature + status.temperature_error();
    Write(17, fmt::format("T={:.1f}C", temperature));
    for (int counter = 0; counter < station_.counters(); ++counter) {
      // One row for each counter, with this second's counts and then the sum so far. The elapsed
      // seconds stand only in the first row.
      Write(19 + counter, fmt::format("{:>2}{:6.0f}{:6.0f}", counter == 0 ? std::to_string(seconds) : "",
                                      status.counts[counter], sums[counter]));
    }
  }

  Station& station_;
  ui::Console& console_;
  std::optional<int> position_;
  int position_before_ = 0;
};

std::string StageMessage(const Station& station, BackgroundStage stage) {
  switch (stage) {
    case BackgroundStage::kHighVoltage:
      return "Turning HV on!";
    // This text fits only a count on the empty plate, which is the one kind that the automatic
    // measurement asks for.
    case BackgroundStage::kMove:
      return "Moving sample back to platter";
    case BackgroundStage::kLamp:
      return fmt::format("Switching OSL lamp on... waiting {} sec",
                         station.parameters().lamp_stabilisation_time);
    case BackgroundStage::kSource:
      return "Selecting OSL source";
    case BackgroundStage::kCount:
      break;
  }
  return "Counting..Hit key to Abort ";
}

}  // namespace

void MeasureOslBackground(Station& station, std::optional<int> position) {
  BackgroundDialog dialog(station, position);
  // Starting from 'R' gets the loop through its first round, and a later 'R' asks and counts
  // again. Only 'O' stores the rates; with another answer the former background stands.
  for (char answer = 'R'; answer == 'R';) {
    if (!dialog.AskToStart()) return;
    const BackgroundCount count = dialog.Count();
    if (count.broken_before_count) dialog.PutDiskBack();
    if (!count.rates) return;
    answer = dialog.AskToKeep(*count.rates);
    if (answer == 'O') {
      dialog.PutDiskBack();
      StoreBackground(station, *count.rates);
    }
  }
}

bool MeasureOslBackgroundAutomatically(Station& station) {
  const auto show_second = [&](int seconds, const Counts& sums) {
    ShowBottomMessage(station,
                      fmt::format("Counting: {:2} sec{:6.0f} counts ... Hit key to Abort", seconds, sums[0]));
  };
  station.panel.full_redraw = true;
  ShowBottomMessage(station, "Taking 20 second OSL background...");
  // Only the rates are looked at. No disk is fetched for this count, so broken_before_count has
  // nothing to tell here.
  const std::optional<Counts> rates =
      CountBackground(
          station, std::nullopt,
          {.begin = [&](BackgroundStage stage) { ShowBottomMessage(station, StageMessage(station, stage)); },
           .counted = show_second,
           .watch = PanelWatch(station, reader::AnyInput(station.console))})
          .rates;
  station.console.FlushInput();
  if (!rates) return false;
  ShowBottomMessage(station, fmt::format("Current background: {:6.1f} photons/sec", rates->front()));
  // Nobody is asked whether to keep the result: a complete count replaces the background at once.
  StoreBackground(station, *rates);
  return true;
}

}  // namespace ostrabel::acquisition
