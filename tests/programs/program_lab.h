// A QX50 laboratory on 15 March 2004, for the tests of batch programs and scripts.
#pragma once

#include <fmt/core.h>

#include <span>
#include <string>
#include <vector>

#include "programs/program_context.h"
#include "records/sources.h"
#include "support/starter_lab.h"

namespace ostrabel::programs {

inline constexpr records::PackedDate kToday = records::PackDate(2004, 3, 15);

/// The starter lab's, with a top beta source of 0.125 Gy/s.
inline records::SystemParameters LabParameters() {
  records::SystemParameters parameters = test::StarterFile().Get(0).parameters;
  parameters.top_beta_dose_rate = 0.125;
  return parameters;
}

/// One field of every record.
template <typename Field>
std::vector<Field> Column(std::span<const records::BatchRecord> program, Field records::BatchRecord::*field) {
  std::vector<Field> column;
  for (const records::BatchRecord& record : program) column.push_back(record.*field);
  return column;
}

/// A script that opens the file T and has `body` as its method.
inline std::string ScriptWith(std::string_view body, std::string_view sections = "",
                              std::string_view kind = "") {
  return fmt::format("METHOD \"t\"\n{}\nOPEN \"T\"\nMETHOD {}\n{}\nEND METHOD\n", sections, kind, body);
}

inline std::string OnDisks(int count, std::string_view commands) {
  return fmt::format("LOOP DISKS #{}\n{}\nEND LOOP\n", count, commands);
}

inline std::string Global(std::string_view lines) { return fmt::format("GLOBAL\n{}\nEND GLOBAL\n", lines); }

struct ProgramLab {
  ProgramLab() {
    test::InstallStarterLab(pc, [](records::SystemParameters& stored) { stored = LabParameters(); });
    platform::Require(store.LoadSystemRecord());
    data.current_curve() = records::NewCurveRecord(parameters, kToday);
  }
  ~ProgramLab() { pc.Stop(); }

  test::TestPc pc{{.start = {std::chrono::year{2004} / 3 / 15, 9, 0, 0}}};
  ui::Console console{pc.machine()};
  files::ParameterStore store{console.files()};
  records::SystemParameters& parameters = store.parameters();
  files::DataFileSet data{console.files()};
  files::AnalysisMode mode;
  BatchTable table;
  const ProgramContext context{{console, store, data.current_curve()}, data, mode, table};
};

}  // namespace ostrabel::programs
