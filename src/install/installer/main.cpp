// The program `install`, which is started in the directory of the first distribution disk.

#include "install/installer/installer.h"
#include "platform/machine.h"

int main() {
  using namespace ostrabel;
  return platform::RunOnHost(
      "Ostrabel installation",
      [](platform::Machine& machine, const platform::Settings&) { return install::InstallMain(machine); });
}
