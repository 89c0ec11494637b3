// What the screens that work on data files have in common. The shell owns all of it.
#pragma once

#include "files/data/data_file_set.h"
#include "files/data/data_kind.h"
#include "platform/files/file_system.h"
#include "records/printer_table.h"
#include "records/system_parameters.h"
#include "ui/console.h"

namespace ostrabel::files {

struct Workspace {
  ui::Console& console;
  platform::FileSystem& files;
  records::SystemParameters& parameters;
  const records::PrinterRecord& default_printer;
  DataFileSet& data;
  AnalysisMode& mode;
};

}  // namespace ostrabel::files
