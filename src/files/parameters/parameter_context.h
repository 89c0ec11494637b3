// What the parameter screens work on, and whom they tell of a change.
#pragma once

#include <functional>

#include "files/parameters/parameter_store.h"
#include "records/curve_record.h"
#include "ui/console.h"

namespace ostrabel::files {

struct ParameterContext {
  ui::Console& console;
  ParameterStore& store;
  /// Counter 0's current record, which carries the irradiation date and the sources into new runs.
  records::CurveRecord& current_record;
  /// While one is, the record keeps its run and disk numbers through a change of profile.
  std::function<bool()> data_file_open = [] { return false; };
  /// The system type, the quadruple detector option or the scanner changed: the link must be set up again.
  std::function<void()> configuration_changed = [] {};
};

}  // namespace ostrabel::files
