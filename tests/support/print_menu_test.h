// The print-data menu on a test PC, for the tests of the reports and exports behind it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "processing/print_data_menu.h"
#include "support/data_files.h"
#include "support/test_workspace.h"

namespace ostrabel::test {

class PrintMenuTest : public ::testing::Test {
 protected:
  ~PrintMenuTest() override { pc.Stop(); }

  /// Opens the menu on the file T.DAT.
  TestPc& Start(const std::vector<CurveRun>& runs) {
    WriteDataFile(pc, "DATA\\T.DAT", runs);
    return StartOn("DATA\\T.DAT");
  }

  /// The same in the additive mode, on T.SAD.
  TestPc& StartAdditive(const std::vector<ShortShineRun>& runs) {
    lab.mode.aliquots = files::AliquotMode::kSingleAdditive;
    WriteAliquotFile(pc, "DATA\\T.SAD", runs);
    return StartOn("DATA\\T.SAD");
  }

  TestWorkspace lab;
  TestPc& pc = lab.pc;
  processing::ComputationChannels channels;
  processing::LoadedCalibration calibration;

 private:
  TestPc& StartOn(const std::string& path) {
    lab.Open(path);
    return pc.Start([this] { PrintDataMenu(lab.workspace, channels, calibration); });
  }
};

}  // namespace ostrabel::test
