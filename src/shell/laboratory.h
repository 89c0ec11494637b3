// Everything that lives as long as the program does. Only the shell sees all of it.
#pragma once

#include <span>
#include <string>

#include "acquisition/station.h"
#include "files/parameters/parameter_context.h"
#include "files/parameters/parameter_store.h"
#include "files/workspace.h"
#include "graphics/graphics.h"
#include "platform/machine.h"
#include "processing/compute_state.h"
#include "processing/dosimetry/calibration_file.h"
#include "reader/instruments.h"
#include "shell/command_line.h"
#include "shell/hardware.h"
#include "ui/console.h"

namespace ostrabel::shell {

/// Making one reads no settings and sends nothing, so that the exit procedure can run whatever fails later.
struct Laboratory {
  Laboratory(platform::Machine& machine, Hardware& plugged_in, std::span<const std::string> arguments);
  Laboratory(const Laboratory&) = delete;
  Laboratory& operator=(const Laboratory&) = delete;
  ~Laboratory();

  [[nodiscard]] records::SystemParameters& parameters() { return store.parameters(); }

  /// For the parameter screens, from whichever menu they are opened.
  [[nodiscard]] files::ParameterContext ParameterSetup();

  /// "14-Mar-26".
  [[nodiscard]] std::string TodayString() const;

  const Switches switches;
  ui::Console console;
  graphics::Graphics graphics{console};
  files::ParameterStore store;
  files::DataFileSet data{console.files()};
  Hardware& hardware;
  reader::Instruments instruments;
  files::AnalysisMode mode;
  const files::Workspace workspace{
      console, console.files(), store.parameters(), store.default_printer(), data, mode};
  processing::ComputeState compute;
  processing::LoadedCalibration calibration;
  programs::BatchTable table;
  acquisition::Station station{
      {console, graphics, ParameterSetup(), data, mode, table, instruments, switches.finish_hook}};
  /// Where the last script was picked.
  std::string script_directory = "PROGRAMS\\";
};

}  // namespace ostrabel::shell
