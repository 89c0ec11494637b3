// INSTALL.CNF: whatever it says, nothing is installed outside the directory that the user chose.
#include "install/installer/install_script.h"

#include "fuzz/target.h"
#include "platform/files/file_system.h"
#include "support/locations.h"
#include "support/scratch_directory.h"

namespace ostrabel::fuzz {
namespace {

void CheckInside(const std::string& relative_path) {
  // One directory serves all inputs, since the check works out names and writes no file.
  static const test::ScratchDirectory drive;
  static const platform::FileSystem files({{'C', drive.path()}}, drive.path());
  // The added backslash lets the chosen directory itself pass, while a neighbour such as
  // C:\CHOSENX fails. A path that climbs out, such as ..\X, fails as well.
  Check((files.FullPath("C:\\CHOSEN\\" + relative_path) + '\\').starts_with("C:\\CHOSEN\\"),
        "a destination lies inside the chosen directory");
}

void Run(std::string_view text) {
  const auto parsed = install::ParseInstallScript(text);
  // Null when the parser returned something other than a script; then there are no destinations to
  // check.
  const auto* script = std::get_if<install::InstallScript>(&parsed);
  if (script == nullptr) return;
  CheckInside(script->program_subdirectory);
  CheckInside(script->data_subdirectory);
  for (const install::InstallStep& step : script->steps) {
    if (step.kind == install::InstallStep::Kind::kFile) CheckInside(step.name);
  }
}

Seeds MakeSeeds() {
  // The second script has a nested program directory, the chosen directory itself for data, and a
  // file in a subdirectory.
  return {
      test::ReadHostFile(test::SourceDirectory() / "distribution" / "INSTALL.CNF"),
      "[VER]\r\nVER=1\r\nDIR=C:\\X\r\nPROGDIR=A\\B\r\nDATADIR=.\r\n[DISK2]\r\n[DATADIR]\r\nSUB\\A.DAT\r\n"};
}

}  // namespace

const Target kInstallScript = {"install_script", Run, MakeSeeds};

}  // namespace ostrabel::fuzz
