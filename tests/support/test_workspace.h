// A workspace on a test PC with the starter lab's parameters, for testing a screen without the program round
// it.
//
//   TestWorkspace lab;
//   WriteDataFile(lab.pc, "DATA\\A.DAT", {Glow(1).Natural()});
//   lab.Open("DATA\\A.DAT");
//   lab.pc.Start([&] { ShowSynopsisList(lab.workspace); }).Answer("SYNOPSIS", "C").Finish();
#pragma once

#include <string>

#include "files/workspace.h"
#include "support/starter_lab.h"
#include "support/test_pc.h"

namespace ostrabel::test {

struct TestWorkspace {
  explicit TestWorkspace(const PcOptions& options = {});
  ~TestWorkspace() { pc.Stop(); }

  /// Opens a file for analysis in the current mode, without any dialog. A fault throws.
  void Open(const std::string& path);

  TestPc pc;
  ui::Console console{pc.machine()};
  records::SystemParameters parameters = StarterFile().Get(0).parameters;
  records::PrinterRecord default_printer = records::DefaultPrinterTable()[0];
  files::DataFileSet data{console.files()};
  files::AnalysisMode mode;
  const files::Workspace workspace{console, console.files(), parameters, default_printer, data, mode};
};

}  // namespace ostrabel::test
