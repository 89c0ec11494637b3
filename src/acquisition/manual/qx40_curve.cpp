/*
 * Runs a glow curve from the ramp command to a cooled reader, and in repeat mode does the same
 * again for the background. The curve travels in the station's current curve record: MeasureGlow
 * fills it from the link, then TakeCurve stores it, subtracts, prints doses and lists the run. The
 * record's measurement flag must therefore be set before TakeCurve starts. A false from a
 * measuring, storing or cooling step ends the sequence and reaches the caller.
 */
#include "acquisition/manual/qx40_curve.h"

#include <fmt/core.h>

#include "acquisition/curves/curve_intake.h"
#include "acquisition/curves/finished_curve.h"
#include "acquisition/display/status_texts.h"
#include "acquisition/display/take_data_plot.h"
#include "acquisition/manual/manual_menu.h"
#include "acquisition/operations/watches.h"
#include "processing/dosimetry/region_doses.h"
#include "records/numbers.h"

namespace ostrabel::acquisition {
namespace {

// The rate comes from the curve record and both temperatures from the system parameters. A rate of
// 2.6 is sent as 3.
void StartQX40Ramp(Station& station) {
  const records::SystemParameters& parameters = station.parameters();
  station.link().SendCommand(
      reader::command::QX40Ramp({.rate = records::Round(station.data.current_curve().ramp_rate),
                                 .end_temperature = parameters.ramp_max_temperature,
                                 .low_temperature = parameters.cool_temperature}));
}

/// Fills the current curve record. False when the operator aborted the ramp.
bool MeasureGlow(Station& station) {
  StartQX40Ramp(station);
  PointCollector collector({});
  const auto aborted = [&] { return PollAcquisition(station); };
  if (CollectCurve(station, collector, aborted, LivePlotter(station, collector)) != CurveEnd::kComplete) {
    StopMeasurement(station, false);
    return false;
  }
  // Gaps are filled before the collector is copied below, so the record receives the completed
  // curve. After an abort the record's points are left as they were.
  if (!collector.MissingPoints().empty()) {
    ShowStatusText(station, "Reading curve");
    ReadAndPrintMissingPoints(station, collector, {}, NormalPrint::kAfterEachPoint);
  }
  records::CurveRecord& record = station.data.current_curve();
  record.last_point = collector.last_point();
  record.points = collector.curve(0);
  return true;
}

/// Doses are what a dosimeter is read for, so they are printed whatever the print mode.
void ReportRoiDoses(Station& station, const processing::Calibration& calibration) {
  ui::PrinterChannel& printer = station.console.printer();
  if (!printer.PrinterReady()) return;
  // Storing has already moved the record on to the next run: after run 7 it says 8, and 7 is
  // printed.
  const int run = station.data.current_curve().run_number - 1;
  printer.PrintLine(fmt::format("Run{:3} cal data from {}", run, calibration.name));
  for (const auto& region :
       processing::ComputeRegionDoses(calibration.record, station.curves.net_curves[0])) {
    printer.PrintLine(processing::RegionDoseLine("ROI", region));
  }
  printer.PrintLine();
}

bool WaitUntilCool(Station& station) {
  const auto idle = [&] { return station.status().state == reader::ReaderState::kIdle; };
  if (!station.abort_run &&
      reader::WaitUntil(station.link(), idle, AcquisitionWatch(station)) == reader::WaitEnd::kReached) {
    return true;
  }
  StopMeasurement(station, false);
  return false;
}

bool TakeCurve(Station& station, const processing::LoadedCalibration& calibration) {
  // Marked before the new run is stored, so that ListNewRuns has just that run to add.
  station.run_list.set_last_listed_run(station.data.runs().last_run_index());
  if (!MeasureGlow(station)) return false;
  ShowStatusText(station, "Writing data");
  if (!StoreCurrentCurve(station)) return false;
  // The subtraction stands first because it must take place even when no calibration is loaded.
  // The doses are computed from the net curve it leaves.
  if (SubtractNewCurve(station) && calibration) ReportRoiDoses(station, *calibration);
  station.run_list.ListNewRuns(station.data.runs());
  if (station.data.io_failed()) return false;
  if (station.plot.scale_changed) {
    ShowPanelNote(station, "Replot  >>>");
    ReplotCurves(station);
  }
  return WaitUntilCool(station) && !station.data.runs().full();
}

}  // namespace

bool RunQX40Curve(Station& station, const processing::LoadedCalibration& calibration) {
  station.panel.idle_panel_mode = false;
  // Cleared before the first curve, so a pause requested while that curve is taken cancels the
  // automatic background.
  station.pause_requested = false;
  if (!TakeCurve(station, calibration)) return false;
  if (!RepeatsRamps(station) || station.pause_requested) return true;

  station.data.current_curve().measurement = false;
  ShowPanelNote(station, "Auto BG >>>");
  return TakeCurve(station, calibration);
}

}  // namespace ostrabel::acquisition
