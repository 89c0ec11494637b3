/*
 * Lets the operator work the reader's switches, irradiate a sample and start one ramp, then offers
 * a second command bar once the run is done. Run goes through these stages in order, and
 * OfferCommands holds each bar until a Go or an abort. Input is handled inside Watch, which the
 * waits of this class poll while the link is served, so commands also act during an irradiation.
 * The go_ flag and the station's abort_run carry the operator's decision from the key handler back
 * to the wait.
 */
#include "acquisition/manual/qx40_screen.h"

#include <fmt/core.h>

#include <array>
#include <optional>

#include "acquisition/dialogs/reader_utilities.h"
#include "acquisition/display/display_scale.h"
#include "acquisition/display/status_panel.h"
#include "acquisition/display/status_texts.h"
#include "acquisition/display/take_data_plot.h"
#include "acquisition/manual/qx40_curve.h"
#include "acquisition/operations/irradiation.h"
#include "acquisition/operations/moves.h"
#include "acquisition/operations/run_control.h"
#include "acquisition/operations/watches.h"
#include "graphics/printing/print_plot.h"
#include "reader/operations/carousel.h"

namespace ostrabel::acquisition {
namespace {

using records::SystemType;

struct BarForm {
  std::string_view title;
  /// One for each row, and then those that only the keyboard has.
  std::string_view keys;
  // The character of keys at the same index answers for a row, so a row and its key must be moved
  // together.
  std::array<std::string_view, 11> rows;
};

// The $ signs hold the places of the two blank rows. The first 11 keys belong to rows, which
// leaves N, S and ^ to the keyboard.
constexpr BarForm kCommands{"QX40 CMDS",
                            "VPCHGBIL$$ANS^",
                            {"Vacuum", "Purge", "Cool", "HV", "Go/ramp(TL)", "BG ramp", "Irradiate",
                             "Light calib", " ", " ", "Abort/Exit"}};
constexpr BarForm kRunDone{
    "RUN DONE",
    "VPCH$$ISD$NAL^",
    {"Vacuum", "Purge", "Cool", "HV", " ", " ", " ", "Scale", "Dump screen", " ", "Next run"}};
// Counted from 0: in kRunDone both the D and the "Dump screen" label stand at index 8.
constexpr int kDumpRow = 8;

constexpr int kLongestQX40Exposure = 10000;  // s
/// Added to the elevation for an irradiator that takes the sample off the platter.
constexpr int kTransferCode = 4;

class QX40Screen {
 public:
  explicit QX40Screen(Station& station) : station_(station) {}

  void Run(const processing::LoadedCalibration& calibration) {
    Open();
    if (!OfferCommands(kCommands)) return;
    // B or G has just said whether this ramp is a background.
    station_.run_description =
        station_.data.is_open() ? records::DescribeTreatment(station_.data.current_curve()) : " ";
    DrawTakeDataFrame(station_, station_.data.current_curve().run_number);
    // A bar is cleared by its own description before the next one is drawn, here and after the
    // run.
    graphics::ClearLegendBlock(station_.graphics.plot(), bar_);
    graphics::DrawCommandBar(station_.graphics, DataAcquisitionBar(station_));
    if (!RunQX40Curve(station_, calibration)) return;
    graphics::ClearLegendBlock(station_.graphics.plot(), DataAcquisitionBar(station_));
    // The answer is dropped, since the screen closes next whichever way the wait ended.
    OfferCommands(kRunDone);
  }

 private:
  // Compares addresses, so OfferCommands must be given kRunDone itself and not a copy.
  [[nodiscard]] bool run_done() const { return form_ == &kRunDone; }

  void Open() {
    double& scale = station_.parameters().display_scale;
    scale = NormaliseDisplayScale(scale);
    // An abort left from an earlier screen would end the first wait at once.
    station_.abort_run = false;
    station_.plot = {};
    station_.panel.ResetActivity();
    station_.graphics.EnterGraphics();
    DrawTakeDataFrame(station_, station_.data.current_curve().run_number);
    // What the reader said while the menu was up is no longer true.
    station_.link().FlushPort();
  }

  /// True for a Go, false when the operator leaves.
  bool OfferCommands(const BarForm& form) {
    form_ = &form;
    // The status panel highlights the switches where that bar has them.
    bar_ = ReaderCommandsBar(station_);
    bar_.title = form.title;
    bar_.rows.assign(form.rows.begin(), form.rows.end());
    // A Go from the bar before must not satisfy this wait.
    go_ = false;
    station_.panel.idle_panel_mode = true;
    ShowPanelNote(station_, "");
    graphics::DrawCommandBar(station_.graphics, bar_);
    DrawStatusPanelLabels(station_, "MORVANEL QX40TL");
    station_.console.FlushKeys();
    return reader::WaitUntil(
               station_.link(), [this] { return go_; }, Watch()) == reader::WaitEnd::kReached;
  }

  reader::Watch Watch() {
    return PanelWatch(station_, [this] {
      // Takes the waiting events in turn but stops at a Go or an abort, leaving later keys in the
      // queue. An irradiation started from here waits with a Watch of its own, so
      // HandleQX40Command can be entered again before the first call returns.
      while (!go_ && !station_.abort_run) {
        const std::optional<ui::Event> event = station_.console.PollEvent();
        if (!event) break;
        HandleQX40Command(KeyOf(*event), event->click.has_value());
      }
      return station_.abort_run;
    });
  }

  char KeyOf(const ui::Event& event) {
    // A right click backs out wherever it falls, without a look at the bar.
    if (event.click && event.click->button == platform::MouseButton::kRight) return ui::kBackOutKey;
    const char key = graphics::BarAnswer(station_.graphics, bar_, form_->keys, event).value_or(ui::kNoKey);
    // S means the display scale once the run is done. Before that it stands for the light
    // calibration, as L does.
    return key == 'S' && !run_done() ? 'L' : key;
  }

  void HandleQX40Command(char key, bool clicked) {
    const bool free = !station_.panel.occupied();
    switch (key) {
      case 'A':
      case 'N':
        // Only the row steps back onto the record of a file, and only once the parameters name a QX50.
        ExitRunControl(station_, clicked && station_.system_type() == SystemType::kQX50);
        break;
      case 'B':
      case 'G':
        // While the panel is occupied, neither the record nor go_ is set by these keys. When it is
        // free, B marks the record as a background, G as a signal, and both start the ramp.
        if (free) station_.data.current_curve().measurement = key == 'G';
        go_ = free;
        break;
      case 'D':
        DumpQX40Screen();
        break;
      case 'I':
        if (free && !run_done()) {
          IrradiateQX40Sample();
        } else {
          CancelIrradiation(station_);
          // N doubles as "Next run".
          if (free && station_.console.LastKey() == 'N') station_.abort_run = true;
        }
        break;
      case 'L':
        if (free) LightCalibration(station_);
        break;
      case 'S':
        AskDisplayScale(station_);
        ReplotCurves(station_);
        break;
      case ui::kBackOutKey:
        ConsoleFromRun(station_);
        break;
      default:
        // The switches V, P, C and H arrive here, and so does kNoKey.
        ToggleSwitch(station_, key);
    }
  }

  void DumpQX40Screen() {
    ui::PrinterChannel& printer = station_.console.printer();
    if (!printer.PrinterReady()) return;
    // The marker is taken off first so that it does not appear on the printout.
    RemoveLiveMarker(station_);
    graphics::XorHighlightRow(station_.graphics.plot(), bar_, kDumpRow);
    printer.PrintLine();
    graphics::PrintScreen(station_.console, station_.default_printer());
    printer.PrintLine();
    // The same XOR a second time restores the row.
    graphics::XorHighlightRow(station_.graphics.plot(), bar_, kDumpRow);
  }

  /// The operator's commands still act meanwhile. Leaving the screen leaves the reader to itself.
  void IrradiateQX40Sample() {
    if (station_.parameters().irradiator_type == records::IrradiatorType::kExternal) return;
    const std::optional<Exposure> exposure = AskIrradiation(station_, 1, kLongestQX40Exposure);
    if (!exposure) return;
    // Sample 3 for 60 seconds at elevation 1 prints as "Irradiate Pos  3  60sec at elev1".
    PrintLine(station_, fmt::format("Irradiate Pos{:3}{:4}sec at elev{}", exposure->sample, exposure->seconds,
                                    static_cast<int>(exposure->elevation)));
    if (TakeToSource(*exposure) && OpenSource(*exposure) &&
        AdvanceAndWait(station_, exposure->sample, Watch())) {
      ShowBottomMessage(station_, "");
    }
  }

  bool TakeToSource(const Exposure& exposure) {
    reader::ReaderLink& link = station_.link();
    const int position = reader::IrradiationPosition(SystemType::kQX40, exposure.sample);
    station_.panel.advancing = true;
    ShowStatusText(station_, "Advance (Irrad)");
    // Polled before the commands go out, so that an abort already waiting stops the move before it
    // is sent.
    if (!reader::PollOnce(link, Watch())) return false;
    link.SendCommand(reader::command::kSampleToPlatterBare);
    link.SendCommand(reader::command::JumpQX40(position));
    ShowBottomMessage(station_, ExposureText(exposure));
    const bool arrived = reader::WaitForArrival(link, position, Watch());
    station_.panel.advancing = false;
    return arrived;
  }

  bool OpenSource(const Exposure& exposure) {
    // On a QX50 with transfer, elevation 1 is sent as 5; otherwise it goes out unchanged.
    const bool transfer = station_.system_type() == SystemType::kQX50 && HasTransfer(station_.parameters());
    station_.link().SendCommand(reader::command::Irradiate(
        exposure.seconds, static_cast<int>(exposure.elevation) + (transfer ? kTransferCode : 0)));
    PanelModel& panel = station_.panel;
    panel.irradiating = true;
    panel.irradiation_chunk = 1;
    ShowStatusText(station_, "Irrad    sec");
    const auto wait_until_running = [&](bool running) {
      const auto done = [&] {
        return !panel.irradiating || station_.status().IrradiationRunning() == running;
      };
      return reader::WaitUntil(station_.link(), done, Watch()) == reader::WaitEnd::kReached;
    };
    // The first wait is needed because the status may still date from before the command, and "not
    // running" would then pass for finished. If irradiating is cleared meanwhile, both waits are
    // satisfied, and the sample is still advanced to its own position.
    const bool finished = wait_until_running(true) && wait_until_running(false);
    panel.irradiating = false;
    return finished;
  }

  Station& station_;
  const BarForm* form_ = &kCommands;
  graphics::CommandBar bar_;
  bool go_ = false;
};

}  // namespace

void QX40AcquisitionScreen(Station& station, const processing::LoadedCalibration& calibration) {
  // A new object for each call, so the form, the bar and go_ start afresh.
  QX40Screen(station).Run(calibration);
}

}  // namespace ostrabel::acquisition
