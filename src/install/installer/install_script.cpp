#include "install/installer/install_script.h"

#include <algorithm>
#include <optional>

#include "platform/files/dos_names.h"
#include "records/file_names.h"
#include "records/text.h"

namespace ostrabel::install {
namespace {

using Lines = std::vector<std::string>;

constexpr std::string_view kCommentMark = "\\\\";

struct HeaderKey {
  std::string_view name;
  std::string InstallScript::*value;
  bool is_subdirectory = false;
};

constexpr HeaderKey kHeaderKeys[] = {{"VER", &InstallScript::version},
                                     {"DIR", &InstallScript::install_directory},
                                     {"PROGDIR", &InstallScript::program_subdirectory, true},
                                     {"DATADIR", &InstallScript::data_subdirectory, true}};

bool IsKeyValueLine(std::string_view line) { return records::Contains(line, '='); }

/// Empty for a line that is no section line.
std::string_view GetSectionName(std::string_view line) {
  const std::size_t open = line.find('[');
  const std::size_t close = line.find(']');
  if (close == std::string_view::npos || close < open) return {};
  return line.substr(open + 1, close - open - 1);
}

/// Also takes off the trailing blanks, but not the leading ones.
std::string_view StripLineComment(std::string_view line) {
  line = line.substr(0, line.find(kCommentMark));
  return line.substr(0, line.find_last_not_of(' ') + 1);
}

bool StaysInside(std::string_view subdirectory) {
  return !platform::IsAbsolutePath(subdirectory) && !records::Contains(subdirectory, "..");
}

std::optional<ScriptError> ReadHeader(const Lines& lines, InstallScript& script) {
  auto line = std::ranges::find(lines, "VER", GetSectionName);
  for (const HeaderKey& key : kHeaderKeys) {
    if (line != lines.end()) line = std::find_if(line + 1, lines.end(), IsKeyValueLine);
    const std::string text = line == lines.end() ? "" : records::Trim(StripLineComment(*line));
    const std::string name(key.name);
    if (!text.starts_with(name + '=')) return ScriptError{"misplaced " + name};
    script.*key.value = text.substr(name.size() + 1);
    if (key.is_subdirectory && !StaysInside(script.*key.value)) {
      return ScriptError{name + " is not a subdirectory"};
    }
  }
  return std::nullopt;
}

void EnterSection(std::string_view name, InstallStep& next) {
  if (name == "DIR") next.destination = Destination::kInstallDirectory;
  if (name == "PROGDIR") next.destination = Destination::kProgramSubdirectory;
  if (name == "DATADIR") next.destination = Destination::kDataSubdirectory;
  if (name == "VAR" || name == "FIX") next.rule.fix = name == "FIX";
}

std::vector<InstallStep> ReadBody(const Lines& lines) {
  std::vector<InstallStep> steps;
  // Destination and rule hold from line to line until a section or a comment changes them.
  InstallStep next;
  for (const std::string& as_written : lines) {
    const std::string line = records::UpperStr(as_written);
    if (IsKeyValueLine(line)) continue;
    if (const std::string_view section = GetSectionName(line); !section.empty()) {
      if (section == "END") break;
      if (section.starts_with("DISK"))
        steps.push_back({InstallStep::Kind::kAskForDisk, std::string(section)});
      EnterSection(section, next);
      continue;
    }
    if (const std::size_t comment = line.find(kCommentMark); comment != std::string::npos) {
      next.rule.backup = !records::Contains(line.substr(comment), "NO BACKUP");
    }
    const std::string entry(StripLineComment(line));
    if (entry.empty()) continue;
    const bool is_archive = records::GetExtPart(entry) == ".ZIP";
    next.kind = is_archive ? InstallStep::Kind::kArchive : InstallStep::Kind::kFile;
    next.name = is_archive ? entry : records::GetFilePart(entry);
    steps.push_back(next);
  }
  return steps;
}

}  // namespace

std::variant<InstallScript, ScriptError> ParseInstallScript(std::string_view text) {
  const Lines lines = records::SplitLines(text);
  InstallScript script;
  if (auto error = ReadHeader(lines, script)) return *error;
  script.steps = ReadBody(lines);
  if (std::ranges::count(script.steps, "..", &InstallStep::name) > 0) return ScriptError{".. is not a file"};
  return script;
}

}  // namespace ostrabel::install
