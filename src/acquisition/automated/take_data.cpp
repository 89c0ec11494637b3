/*
 * Sets the station up for TL or OSL and runs the shared carousel loop with this mode's own keys,
 * menu and batch run. TakeData fixes the data mode first, because the menu and the choice of
 * parameter dialog depend on it.
 */
#include "acquisition/automated/take_data.h"

#include "acquisition/automated/automated_mode.h"
#include "acquisition/automated/norm_dialogs.h"
#include "acquisition/automated/take_data_menu.h"
#include "acquisition/batch/run_loop.h"
#include "acquisition/osl/osl_dialogs.h"
#include "programs/automatic/generation_menu.h"

namespace ostrabel::acquisition {
namespace {

void ChangeParameters(Station& station) {
  // Tested first, because regenerative runs are OSL too and would otherwise get the other OSL
  // dialog.
  if (station.mode.regenerative()) return ChangeSarOslParameters(station);
  station.parameters().osl_data_mode ? ChangeAutomatedOslParameters(station) : EditParameters(station);
}

void Act(Station& station, char key) {
  if (key == 'C') ChangeParameters(station);
  if (key == 'N') NormProgram(station, false);
  // Reached with no data file open; with one, the shared handler takes 'A' for altering a record.
  if (key == 'A' && station.mode.regenerative()) {
    programs::GenerateAutoProgram(station.program_context(), station.auto_program);
  }
}

}  // namespace

ModeEnd TakeData(Station& station, bool osl) {
  station.parameters().osl_data_mode = osl;
  if (osl) {
    ResetOslBackground(station);
  } else {
    // TL clears the single grain choice; entering OSL leaves it as it was.
    station.single_grain_mode = false;
  }
  return RunAutomatedMode(station, {.draw = [&] { return TakeDataMenu(station); },
                                    .act = [&](char key) { Act(station, key); },
                                    .run = [&] { RunBatchProgram(station); },
                                    .background_disk = station.background_disk});
}

}  // namespace ostrabel::acquisition
