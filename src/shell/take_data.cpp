/*
 * Starts each kind of measurement with the routine that fits the system type, or refuses it with a
 * message. Each function sets the aliquot method or checks the system first, then hands its
 * routine to WithBreaksToCompute. That calls the routine again after every break, so a routine
 * must be able to go on from the state in the laboratory.
 */
#include "shell/take_data.h"

#include <functional>
#include <utility>

#include "acquisition/additive/take_data.h"
#include "acquisition/automated/take_data.h"
#include "acquisition/manual/manual_modes.h"
#include "files/data/open_data_file.h"
#include "files/data/status_lines.h"
#include "records/file_names.h"
#include "shell/compute_menu.h"
#include "ui/file_picker.h"
#include "ui/messages.h"

namespace ostrabel::shell {
namespace {

using acquisition::ModeEnd;
using files::AliquotMode;
using records::SystemType;

/// The night's file was closed for another, so it is opened again as it stood.
void ResumeMeasurement(Laboratory& lab, const files::DataFileSet::MeasurementMark& night) {
  if (const auto fault = lab.data.ResumeMeasurement(night)) {
    lab.console.ClearScreen();
    files::ShowOpeningError(lab.console, *fault);
  }
}

/// Compute chooses a method of its own, and may open another file. Neither must reach the measurement, which
/// goes on in its own file where it stopped.
void WithBreaksToCompute(Laboratory& lab, const std::function<ModeEnd()>& take_data) {
  // Any other end of the routine ends the loop. After a break the same routine is called again,
  // with the method it had.
  while (take_data() == ModeEnd::kBreakToCompute) {
    const AliquotMode method = lab.mode.aliquots;
    const std::string directory = lab.parameters().data_directory;
    // Taken before the menu, since the file may be closed there and its state could no longer be
    // read.
    const auto night = lab.data.MarkMeasurement();
    ComputeMenu(lab);
    lab.mode.aliquots = method;
    // The file is still the one being measured, so there is nothing to reopen.
    if (lab.data.measuring()) continue;
    files::TLCloseFile(lab.workspace);
    // Put back before the file is resumed, because Compute may have left another directory in the
    // parameters.
    lab.parameters().data_directory = directory;
    if (night) ResumeMeasurement(lab, *night);
  }
}

void Refuse(ui::Console& console, std::string_view title, std::string_view reason) {
  ui::ShowTwoLineBox(console, 5, 5, title, reason, "Hit any key or Click to continue");
  console.WaitClickOrKey();
}

}  // namespace

void TakeTlData(Laboratory& lab) {
  lab.mode.aliquots = AliquotMode::kMultiple;
  const SystemType type = lab.parameters().system_type;
  // The routine is called through a lambda, so that it can be started afresh after each break.
  if (type == SystemType::kModular) WithBreaksToCompute(lab, [&] { return ModTakeData(lab.station); });
  if (type == SystemType::kQX40)
    WithBreaksToCompute(lab, [&] { return TakeQX40TL(lab.station, lab.calibration); });
  // The flag is false for TL and true for OSL; otherwise carousel systems share one routine.
  if (HasCarousel(type)) WithBreaksToCompute(lab, [&] { return TakeData(lab.station, false); });
}

void TakeOslData(Laboratory& lab) {
  lab.mode.aliquots = AliquotMode::kMultiple;
  const SystemType type = lab.parameters().system_type;
  if (type == SystemType::kModular) WithBreaksToCompute(lab, [&] { return ModulOSLTake(lab.station); });
  if (type == SystemType::kQX40) Refuse(lab.console, "MESSAGE", "OSL for QX40 not yet implemented!");
  if (HasCarousel(type)) WithBreaksToCompute(lab, [&] { return TakeData(lab.station, true); });
}

void TakeSingleAliquots(Laboratory& lab) {
  const std::optional<AliquotMode> method = AskSingleAliquotMethod(lab.console, "Single aliquot take data");
  // If the operator picks no method, the mode falls back to multiple aliquots and nothing is
  // measured.
  lab.mode.aliquots = method.value_or(AliquotMode::kMultiple);
  if (!method) return;
  if (!HasCarousel(lab.parameters().system_type)) {
    return Refuse(lab.console, "WARNING", "Must have an automated system for single aliquot method!");
  }
  // Each dose has to come just before its shine, so there is no batch irradiation.
  const bool in_place = std::exchange(lab.parameters().irradiator_in_place, true);
  WithBreaksToCompute(lab, [&] {
    // Asked again on each pass. That works because the method is restored after every visit to
    // Compute.
    return lab.mode.additive() ? acquisition::TakeSingleAliquotData(lab.station)
                               : TakeData(lab.station, true);
  });
  lab.parameters().irradiator_in_place = in_place;
}

void RunScript(Laboratory& lab) {
  if (!HasCarousel(lab.parameters().system_type)) {
    return Refuse(lab.console, "WARNING", "Must have an automated system to run a script!");
  }
  lab.console.ClearScreen();
  const std::optional<std::string> path = ui::PickFile(lab.console, {lab.script_directory, "*.TXT"});
  if (!path) return;
  // Remembered even if the script stops early, so the next pick starts in the same directory.
  lab.script_directory = records::GetDirPart(*path);
  bool resumed = false;
  // The exchange returns the old value: the first call gets false and starts the script, and each
  // call after a break gets true.
  WithBreaksToCompute(lab, [&] { return ScriptTakeData(lab.station, *path, std::exchange(resumed, true)); });
}

}  // namespace ostrabel::shell
