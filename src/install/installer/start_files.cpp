#include "install/installer/start_files.h"

#include <fmt/core.h>

namespace ostrabel::install {
namespace {

using platform::Require;

constexpr std::string_view kScriptHeading = "#!/bin/sh\n# Starts Ostrabel in its directory.\n";

void KeepAs(platform::FileSystem& files, const std::string& file, const std::string& backup) {
  if (!files.FileExists(file)) return;
  if (files.FileExists(backup)) Require(files.Erase(backup));
  Require(files.Rename(file, backup));
}

}  // namespace

std::string StartBatchText(std::string_view directory) {
  std::string path;
  for (const char c : directory.substr(2)) path += c == '%' ? "%%" : std::string(1, c == '/' ? '\\' : c);
  if (path.find_first_of(" &()^;,=") != std::string::npos) path = '"' + path + '"';
  return fmt::format("{}:\r\nCD {}\r\nostrabel\r\n", directory.front(), path);
}

std::string StartScriptText(const std::filesystem::path& host_directory) {
  std::string quoted;
  for (const char c : host_directory.string()) quoted += c == '\'' ? "'\\''" : std::string(1, c);
  return fmt::format("{}cd '{}' && exec ./ostrabel \"$@\"\n", kScriptHeading, quoted);
}

std::string WriteStartBatch(platform::FileSystem& files, const std::string& directory) {
  KeepAs(files, "C:\\TL.BAT", "C:\\TL._AT");
  Require(files.Replace("C:\\TL.BAT", StartBatchText(directory)));

  const auto host_directory = files.HostPath(directory);
  Require(host_directory.code());
  std::string script = files.DirectoryExists("C:\\TL") ? "C:\\TL.SH" : "C:\\TL";
  // Our own script says no more than TL._AT does; anything else of that name is the user's.
  if (const auto old = files.ReadText(script); !old || !old->starts_with(kScriptHeading)) {
    KeepAs(files, script, "C:\\TL._SH");
  }
  Require(files.Replace(script, StartScriptText(*host_directory)));
  Require(files.MakeExecutable(script));
  return script;
}

}  // namespace ostrabel::install
