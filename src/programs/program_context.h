// What the screens that make and change batch programs work on. The shell owns all of it.
#pragma once

#include "files/data/data_file_set.h"
#include "files/data/data_kind.h"
#include "files/parameters/parameter_context.h"
#include "programs/batch/batch_table.h"

namespace ostrabel::programs {

struct ProgramContext {
  /// The console and the parameters, and what the parameter editor needs besides.
  files::ParameterContext setup;
  files::DataFileSet& data;
  const files::AnalysisMode& mode;
  BatchTable& table;

  [[nodiscard]] ui::Console& console() const { return setup.console; }
  [[nodiscard]] records::SystemParameters& parameters() const { return setup.store.parameters(); }
  [[nodiscard]] records::PackedDate Today() const {
    return records::PackDate(console().clock().Calendar().date);
  }
};

}  // namespace ostrabel::programs
