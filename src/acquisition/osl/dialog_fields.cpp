/*
 * Builds the input fields that the single-aliquot dialogs share, and runs the dialogs. A number
 * typed into a field is first limited and stored in the station's OSL block, and then the dialog's
 * own `show` redraws from what was stored. The fields hold a reference to the station, which must
 * outlive them.
 */
#include "acquisition/osl/dialog_fields.h"

#include <algorithm>
#include <utility>

#include "acquisition/osl/osl_settings.h"
#include "acquisition/osl/source_list.h"
#include "records/numbers.h"

namespace ostrabel::acquisition {
namespace {

// `take` has to run before `show`, or the screen would show the value from before the entry.
DialogField NumberField(DialogField place, std::function<void(double)> take, std::function<void()> show) {
  place.take_number = [take = std::move(take), show = std::move(show)](double number) {
    take(number);
    show();
  };
  return place;
}

}  // namespace

DialogField SingleGrainField(Station& station, int col, int row) {
  // A key other than Y or N is reported as not taken and changes nothing. "no " has a trailing
  // blank to wipe the last letter of "yes".
  const auto take = [&station, col, row](char key) {
    if (key != 'Y' && key != 'N') return false;
    station.single_grain_mode = key == 'Y';
    station.console.WriteAt(station.single_grain_mode ? "yes" : "no ", row, col);
    return true;
  };
  return {.col = col, .row = row, .take_key = take};
}

DialogField PowerField(Station& station, DialogField place, std::function<void()> show) {
  const auto take = [&station](double percent) { SetPower(station.osl_block(), percent); };
  return NumberField(std::move(place), take, std::move(show));
}

DialogField TemperatureField(Station& station, DialogField place, std::function<void()> show) {
  const auto take = [&station](double degrees) {
    station.osl_block().time_bases.sample_temperature =
        std::clamp(records::Round(degrees), 0, kHottestSample);
  };
  return NumberField(std::move(place), take, std::move(show));
}

DialogField BackgroundField(Station& station, DialogField place, std::function<void()> show) {
  const auto take = [&station](double rate) {
    SetBackgroundRate(station.osl_block(), rate);
    // The station keeps the limited rate unrounded, while the block keeps tenths: 12.34 is held as
    // 12.34 here and as 123 there.
    station.osl_background.rates[0] = LimitBackgroundRate(rate);
    station.osl_background.known = true;
  };
  return NumberField(std::move(place), take, std::move(show));
}

DialogField LightSourceField(Station& station, DialogField place, std::function<void()> show) {
  const auto take = [&station](double source) {
    ChooseLightSource(station.osl_block(), source);
    // Each source has its own rate in the block, so the station's copy must follow the choice.
    // Zero or a negative rate counts as not known.
    station.osl_background.rates[0] = station.osl_block().background_rate();
    station.osl_background.known = station.osl_background.rates[0] > 0;
  };
  place.on_arrival = [&station] { ShowActiveOslSources(station.console, station.osl_block()); };
  return NumberField(std::move(place), take, std::move(show));
}

void RunOslDialog(Station& station, const ui::Rect& frame, std::vector<DialogField> fields) {
  const DialogEnd end =
      FieldDialog(station.console, {.frame = frame, .text_col = 50}, std::move(fields)).Run();
  station.link().FlushPort();
  // The time bases are copied however the dialog ended, and before the parameter editor opens.
  station.data.current_curve().time_bases = station.osl_block().time_bases;
  if (end == DialogEnd::kOtherParameters) EditParameters(station);
}

}  // namespace ostrabel::acquisition
