/*
 * Turns a command-line argument into a host path by one of two routes. A drive or a backslash
 * sends it through the DOS mapping of the file system; anything else is matched step by step
 * against the host's own directories.
 */
#include "platform/files/argument_path.h"

namespace ostrabel::platform {
namespace {

namespace fs = std::filesystem;

IoResult<fs::path> FromDosPath(const FileSystem& files, std::string_view path) {
  auto host = files.HostPath(path);
  const std::size_t separator = path.find_last_of("\\/");
  if (host.code() != IoCode::kPathNotFound || separator == std::string_view::npos) return host;
  // A root keeps its backslash.
  const bool is_root = separator == (HasDrive(path) ? 2 : 0);
  // HostPath allows only the last name to be missing, so names are peeled off until it accepts the
  // rest. With C:\NEW absent, C:\NEW\SUB becomes the host path of C:\NEW with SUB added as typed.
  const auto parent = FromDosPath(files, path.substr(0, is_root ? separator + 1 : separator));
  return parent ? *parent / path.substr(separator + 1) : parent;
}

fs::path FromHostPath(const fs::path& path) {
  fs::path found;
  for (const fs::path& step : path) {
    fs::path next = found / step;
    // An exact match wins over one that differs in case; a step without either stays as typed.
    if (std::error_code error; !fs::exists(next, error)) {
      if (const auto names = HostNamesIn(found)) {
        for (const std::string& name : *names) {
          if (FoldCase(name) == FoldCase(step.string())) next = found / name;
        }
      }
    }
    found = std::move(next);
  }
  return found;
}

}  // namespace

IoResult<fs::path> ArgumentPath(const FileSystem& files, std::string_view argument) {
  if (argument.empty()) return IoCode::kPathNotFound;
  if (HasDrive(argument) || argument.find('\\') != std::string_view::npos)
    return FromDosPath(files, argument);
  const auto start = files.HostPath(files.start_directory());
  // An absolute argument replaces the start directory in this join.
  return start ? FromHostPath(*start / argument) : start;
}

}  // namespace ostrabel::platform
