#include "acquisition/manual/manual_menu.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "acquisition/curves/finished_curve.h"
#include "acquisition/curves/run_integrals.h"
#include "acquisition/data_file/alter_record.h"
#include "acquisition/data_file/file_commands.h"
#include "acquisition/dialogs/run_dialogs.h"
#include "acquisition/display/menu_lines.h"
#include "programs/description/run_dialog.h"
#include "records/numbers.h"
#include "records/text.h"
#include "ui/frames.h"

namespace ostrabel::acquisition {
namespace {

constexpr std::string_view kKeysThatNeedAFile = "SDPRLAB";

class ManualMenu {
 public:
  ManualMenu(Station& station, const ManualMode& mode) : station_(station), mode_(mode) {}

  ModeEnd Run() {
    station_.parameters().osl_data_mode = mode_.osl;
    station_.abort_take = false;
    // An open file goes on at its own heating rate; a closed one must not leave its rate behind.
    if (!station_.data.is_open()) record().ramp_rate = station_.parameters().ramp_rate;

    std::optional<ModeEnd> end = Prepare(mode_.open_at_start);
    while (!end && station_.parameters().automated_system() == serial_reader_) end = Obey(Choose());
    return end.value_or(ModeEnd::kExit);
  }

 private:
  records::CurveRecord& record() { return station_.data.current_curve(); }

  std::optional<ModeEnd> Prepare(OpenFile open) {
    if (!CheckProgramFits(station_, open)) return ModeEnd::kExit;
    mode_.file_prepared();
    return std::nullopt;
  }

  /// The record starts as the file's last run, which may have been of any kind.
  void FitRecordToMode() {
    records::CurveRecord& next = record();
    next.regenerative = false;
    if (mode_.osl) {
      const int source = std::clamp(station_.osl_block().light_source, 0, records::kInfraredSource);
      if (!records::IsOslRecord(next)) next.set_run_kind(records::kFirstOslRunKind + source);
      return;
    }
    if (next.run_kind() >= records::kFirstOslRunKind || last_run_was_osl()) {
      next.ramp_rate = station_.parameters().ramp_rate;
    }
    next.set_run_kind(records::kTlRunKind);
    next.set_shift(0);
  }

  [[nodiscard]] bool last_run_was_osl() const {
    const records::RunTable& runs = station_.data.runs();
    return !runs.empty() && runs[runs.last_run_index()].is_osl();
  }

  ui::Menu OfferedMenu() const {
    const bool open = station_.data.is_open();
    const bool own_items = !open && !mode_.items_without_file.empty();
    ui::Menu menu{.col = 11, .row = 6, .items = own_items ? mode_.items_without_file : mode_.items};
    menu.space_key = menu.items.front().key;
    for (ui::MenuItem& item : menu.items) {
      if (!open && records::Contains(kKeysThatNeedAFile, item.key)) item.key = ui::kNoKey;
    }
    return menu;
  }

  char Choose() {
    ui::Console& console = station_.console;
    FitRecordToMode();
    console.CursorOff();
    console.NormalVideo();
    console.ClearScreen();
    ui::DrawFrame(console, {6, 4, 40, 18}, fmt::format("{}  {}", mode_.title, station_.TodayText()));
    if (station_.data.is_open()) {
      ShowFileLine(station_);
    } else {
      console.WriteAttrAt(serial_reader_ ? " FILE NOT OPEN " : " FILE not OPEN ", 1, 1, ui::kReverse);
    }
    ShowLastRunLine(station_, 23, 6);
    mode_.show_settings();
    return ui::RunMenu(console, OfferedMenu());
  }

  std::optional<ModeEnd> Obey(char key) {
    if (const auto own = std::ranges::find(mode_.commands, key, &OwnCommand::key);
        own != mode_.commands.end()) {
      own->action();
      return std::nullopt;
    }
    switch (key) {
      case 'A':
        AlterRecord(station_.workspace(), station_.setup.store, &station_.run_list);
        break;
      case 'B':
        PrintFormFeed(station_);
        return ModeEnd::kBreakToCompute;
      case 'C':
        EditParameters(station_);
        break;
      case 'D':
        if (ChangeDiskNumber(station_.console, record().disk)) TakeRun();
        break;
      case 'E':
        if (AskExitWithEof(station_, mode_.exit_question_col)) return ModeEnd::kExit;
        break;
      case 'F':
        ShowFileDirectory(station_);
        break;
      case 'L':
        ListFileContents(station_);
        break;
      case 'N':
        EndFileWithEof(station_);
        PrintFormFeed(station_);
        return Prepare(OpenFile::kNow);
      case 'P':
        DestroyCurrentFile(station_, 8, mode_.routine);
        break;
      case 'R':
        RemoveLastCurve(station_);
        break;
      case 'S':
        TakeRun();
        break;
      case 'T':
        station_.short_form_printing = !station_.short_form_printing;
        break;
      default:
        break;
    }
    return std::nullopt;
  }

  void TakeRun() {
    // A full file is ended before a sample is spent on a curve that cannot be stored.
    if (!station_.data.runs().full()) {
      if (!programs::EnterRunInfo(station_.console, station_.setup.store, record(),
                                  programs::RunInfoPurpose::kNextRun)) {
        return;
      }
      station_.run_description = records::DescribeTreatment(record());
      station_.data.set_io_failed(false);
      station_.run_list.set_last_listed_run(station_.data.runs().last_run_index());
      mode_.measure();
      CheckWriteError(station_);
      station_.run_list.ListNewRuns(station_.data.runs());
    }
    CheckCurveMaximum(station_);
  }

  Station& station_;
  const ManualMode& mode_;
  const bool serial_reader_ = station_.parameters().automated_system();
};

}  // namespace

ModeEnd RunManualMode(Station& station, const ManualMode& mode) { return ManualMenu(station, mode).Run(); }

bool RepeatsRamps(const Station& station) {
  return !station.parameters().osl_data_mode && station.parameters().ramp_mode <= records::RampMode::kRepeat;
}

bool StoreCurrentCurve(Station& station) {
  // These readers have one detector. Files that were opened for four get empty curves, and so stay in step.
  std::vector by_counter(station.counters(), station.data.current_curve());
  for (std::size_t counter = 1; counter < by_counter.size(); ++counter) by_counter[counter].points = {};
  const NextCurve next = RepeatsRamps(station) ? NextCurve::kOwnBackground : NextCurve::kUnknown;
  if (!StoreCurve(station, by_counter, next)) return false;
  PrintRunIntegrals(station, by_counter.front(), CurveStage::kRaw);
  return true;
}

void ShowBackgroundAdvice(Station& station, std::string_view advice) {
  if (!station.data.is_open()) return;
  if (station.data.runs().size() == 1 && !station.curves.glow_background) {
    station.console.WriteAttrAt(advice, 24, 6, ui::kReverse);
  } else if (station.curves.unsubtracted_before_bg) {
    station.console.WriteAt("Some curves before 1st BG may not be subtracted", 24, 6);
  }
}

}  // namespace ostrabel::acquisition
