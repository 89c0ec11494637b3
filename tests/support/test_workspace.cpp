/*
 * Prepares a workspace whose data files can be opened straight from a test, with faults turned
 * into exceptions.
 */
#include "support/test_workspace.h"

#include <stdexcept>

namespace ostrabel::test {

TestWorkspace::TestWorkspace(const PcOptions& options) : pc(options) {
  platform::Require(console.files().MakeDirectory("DATA"));
}

void TestWorkspace::Open(const std::string& path) {
  // A result that tests true is a fault.
  if (data.OpenForAnalysis(path, {.kind = mode.data_kind()}))
    throw std::runtime_error(path + " does not open");
  // The aliquot table is rebuilt from the opened data, so this must come second.
  if (mode.single_aliquot()) platform::Require(data.RebuildAliquotTable());
}

}  // namespace ostrabel::test
