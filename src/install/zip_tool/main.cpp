// The program `unpakor`. It needs no screen, so it works by hand, in a pipe and for the installer.

#include <cstdlib>
#include <iostream>

#include "install/zip_tool/zip_job.h"
#include "platform/settings.h"

int main(int argc, char** argv) {
  using namespace ostrabel;
  const auto settings = platform::ReadSettings([](const char* name) { return std::getenv(name); });
  if (const auto* error = std::get_if<platform::SettingError>(&settings)) {
    std::cerr << error->message << '\n';
    return EXIT_FAILURE;
  }
  const platform::FileSystem files(std::get<platform::Settings>(settings).drives, ".");
  return install::ZipToolMain({argv + 1, argv + argc}, files, std::cout, std::cerr);
}
