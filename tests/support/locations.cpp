/*
 * Gives the source and build directories fixed at compile time, and finds the reference data at
 * run time.
 */
#include "support/locations.h"

#include <cstdlib>

namespace ostrabel::test {

std::filesystem::path SourceDirectory() { return SOURCE_DIRECTORY; }

std::filesystem::path BuildDirectory() { return BUILD_DIRECTORY; }

std::optional<std::filesystem::path> ReferenceDirectory() {
  const char* setting = std::getenv("OSTRABEL_REFERENCE_DATA");
  // A set variable wins outright: if its folder is missing, the default is not tried.
  const std::filesystem::path directory = setting ? setting : SourceDirectory() / "../shared/reference";
  if (!std::filesystem::is_directory(directory)) return std::nullopt;
  return directory;
}

}  // namespace ostrabel::test
