// The measuring station: what every take-data mode works with, and what it remembers from one run to the
// next.
#pragma once

#include <bitset>
#include <optional>
#include <string>

#include "acquisition/batch/grain_maps.h"
#include "acquisition/batch/step_progress.h"
#include "acquisition/curves/curve_memory.h"
#include "acquisition/display/panel_model.h"
#include "acquisition/display/plot_state.h"
#include "acquisition/display/run_list.h"
#include "files/workspace.h"
#include "graphics/graphics.h"
#include "programs/automatic/auto_program.h"
#include "programs/program_context.h"
#include "programs/script/script_dialogs.h"
#include "reader/instruments.h"
#include "records/batch_record.h"

namespace ostrabel::acquisition {

/// The shell owns all of it.
struct TakeDataContext {
  ui::Console& console;
  graphics::Graphics& graphics;
  files::ParameterContext setup;
  files::DataFileSet& data;
  files::AnalysisMode& mode;
  programs::BatchTable& table;
  reader::Instruments& instruments;
  /// FINISH.BAT is to be run after a batch program.
  bool finish_hook = false;

  [[nodiscard]] records::SystemParameters& parameters() const { return setup.store.parameters(); }
  [[nodiscard]] records::SystemType system_type() const { return parameters().system_type; }
  [[nodiscard]] reader::ReaderLink& link() const { return instruments.link; }
  [[nodiscard]] const reader::ReaderStatus& status() const { return instruments.link.status(); }
  [[nodiscard]] const records::PrinterRecord& default_printer() const {
    return setup.store.default_printer();
  }
  [[nodiscard]] files::Workspace workspace() const;
  [[nodiscard]] programs::ProgramContext program_context() const { return {setup, data, mode, table}; }

  /// One for each detector. An open file keeps the number that it was opened with.
  [[nodiscard]] int counters() const;
  /// The OSL settings of the method in use. Edits hold at once: there is no working copy.
  [[nodiscard]] records::OslParameterBlock& osl_block() const;

  [[nodiscard]] records::PackedDate Today() const;
  /// "14-Mar-26".
  [[nodiscard]] std::string TodayText() const;
  /// "09:05:00".
  [[nodiscard]] std::string TimeOfDay() const;
};

enum class PrintMode { kShortForm, kLongForm, kNone };

/// The second title line of the plot holds no more.
inline constexpr std::size_t kRunDescriptionLength = 60;

/// How a take-data mode was left.
enum class ModeEnd { kExit, kBreakToCompute };

/// There is one for the whole program.
struct Station : TakeDataContext {
  explicit Station(const TakeDataContext& context) : TakeDataContext(context) {}
  Station(const Station&) = delete;
  Station& operator=(const Station&) = delete;

  /// Printing is switched on, and the printer is ready.
  [[nodiscard]] bool printing() const;
  /// Shines fall on single grains.
  [[nodiscard]] bool scanning() const;

  // How the run stands.
  bool abort_run = false;          ///< The run must stop.
  bool abort_take = false;         ///< The whole mode must end.
  bool pause_requested = false;    ///< The run is to stop after this step.
  bool auto_open_pending = false;  ///< The program has named a data file, and runs on once that is open.
  bool lamp_failure = false;
  bool stopped_for_external_dose = false;
  bool program_opens_files = false;
  bool norm_pending = false;  ///< A batch has ended that the normalization program is to follow.
  bool norm_started = false;
  bool script_run_active = false;

  /// The program record that is being run, or is next.
  records::BatchRecord step;
  /// What the sample of the last step that was begun and not stored has had.
  StepProgress step_progress;
  /// The positions measured since the platter last had its external dose.
  std::bitset<records::kMaxPositions> visited_positions;
  /// The slot at which the additive cycles of the aliquots on the platter began.
  int cycles_start_slot = 0;

  // The operator's choices.
  PrintMode print_mode = PrintMode::kShortForm;
  bool short_form_printing = false;  ///< On the modular system, which leaves the integrals out.
  bool single_grain_mode = false;
  bool use_last_channel = false;  ///< Each shine's background is taken from its own last channel.
  int disk_offset = 0;            ///< Added to a position to give its disk number.
  std::string data_file_name;     ///< The file that is opened without asking, in the data directory.
  std::string norm_file_name;
  /// The disks on which the OSL background was last measured, from the take-data and from the script menu.
  std::optional<int> background_disk;
  std::optional<int> script_background_disk;
  /// What the script's last compilation found, unless that failed.
  std::optional<programs::CompiledScript> script;
  programs::AutoProgramSettings auto_program;

  /// The treatment of the sample, as the plot shows it, in at most kRunDescriptionLength characters.
  std::string run_description;
  PanelModel panel;
  PlotState plot;
  CurveMemory curves;
  /// The runs of the file, as "List file contents" shows them again.
  RunList run_list;
  OslBackground osl_background;
  GrainMaps grains;
};

/// The parameter editor. Whether TL or OSL is being taken outlasts a change of profile.
void EditParameters(Station& station);

void TogglePrintMode(Station& station);
/// The plot's second title line then tells that the curve has lost its background.
void MarkRunSubtracted(Station& station);
// These do nothing unless the station is printing.
void PrintLine(Station& station, std::string_view text = {});
/// Without a line end, in condensed print. EndCondensedLine closes the line.
void BeginCondensedLine(Station& station, std::string_view text);
void EndCondensedLine(Station& station, std::string_view text = {});
void PrintFormFeed(Station& station);

}  // namespace ostrabel::acquisition
