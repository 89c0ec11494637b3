/*
 * Resolves DOS paths in two stages. Locate works on the text alone and yields a drive letter with
 * a list of names; HostPath then walks those names down from the drive's directory, lets HostName
 * choose the host spelling at each step and refuses links that leave the drive. The constructor
 * goes the other way, from a host directory to the DOS location where relative paths begin. Both
 * directions share short_names_, one ShortNames per host directory, which const methods fill as
 * well.
 */
#include "platform/files/path_mapper.h"

#include <algorithm>

namespace ostrabel::platform {
namespace {

namespace fs = std::filesystem;

/// Leaves room for a subdirectory and a file name in the path fields of the parameter file.
constexpr std::size_t kLongestStartDirectory = 24;
constexpr char kSpareDrive = 'A';

// A path that cannot be resolved is kept as given, so a missing drive directory does not stop the
// constructor.
fs::path Canonical(const fs::path& path) {
  std::error_code error;
  const fs::path canonical = fs::canonical(path, error);
  return error ? path : canonical;
}

// Compares whole components, not characters: /data/a holds itself and /data/a/b, but not /data/ab.
bool Holds(const fs::path& directory, const fs::path& path) {
  return std::ranges::mismatch(directory, path).in1 == directory.end();
}

/// A link that leads nowhere counts as well: creating the file would follow it.
bool LeadsOut(const fs::path& path, const fs::path& root) {
  std::error_code error;
  return fs::is_symlink(path, error) && !Holds(root, fs::canonical(path, error));
}

bool IsForbidden(char c) {
  // Where char is signed, bytes from 128 up would be negative without the cast and count as
  // control characters.
  return static_cast<unsigned char>(c) < ' ' ||
         std::string_view("\"*:<>?|").find(c) != std::string_view::npos;
}

}  // namespace

IoResult<std::vector<std::string>> HostNamesIn(const fs::path& directory) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(directory, error), end; !error && entry != end; entry.increment(error)) {
    names.push_back(entry->path().filename());
  }
  // A failed increment ends the loop too, so only error tells a broken listing from a complete
  // one.
  if (error) return error == std::errc::permission_denied ? IoCode::kAccessDenied : IoCode::kPathNotFound;
  return names;
}

PathMapper::PathMapper(Drives drives, const fs::path& start_directory) : drives_(std::move(drives)) {
  const fs::path start = Canonical(start_directory);
  std::optional<Location> shortest;
  // Each root must be canonical before LocateOnDrive compares it with start. The shortest DOS text
  // wins, and on a tie the lower letter, as the map is in letter order: D:\JOBS with 7 characters
  // beats C:\WORK\JOBS with 12.
  for (auto& [letter, root] : drives_) {
    root = Canonical(root);
    const auto location = LocateOnDrive(letter, start);
    if (location && (!shortest || location->Text().size() < shortest->Text().size())) shortest = location;
  }
  if (shortest && shortest->Text().size() <= kLongestStartDirectory) {
    start_ = *shortest;
  } else {
    start_ = {kSpareDrive};
    drives_[kSpareDrive] = start;
  }
  start_text_ = start_.Text();
}

std::string PathMapper::FullPath(std::string_view path) const {
  std::string text = Locate(path).Text();
  if (!path.empty() && IsSeparator(path.back()) && !text.ends_with('\\')) text += '\\';
  return text;
}

IoResult<fs::path> PathMapper::HostPath(std::string_view path) const {
  const Location location = Locate(path);
  const auto drive = drives_.find(location.drive);
  if (drive == drives_.end()) return IoCode::kInvalidDrive;
  fs::path host = drive->second;
  std::error_code error;
  if (!fs::is_directory(host, error)) return IoCode::kDriveNotReady;
  for (const std::string& name : location.names) {
    // Tested before the name is added, so the last name itself may be missing, as for a new file.
    if (!fs::is_directory(host, error) || std::ranges::any_of(name, IsForbidden))
      return IoCode::kPathNotFound;
    host /= HostName(host, name);
    // Checked after each name, before the next step could go through the link.
    if (LeadsOut(host, drive->second)) return IoCode::kAccessDenied;
  }
  return host;
}

IoResult<std::map<std::string, fs::path>> PathMapper::Contents(std::string_view directory) const {
  const auto host = HostPath(directory);
  if (!host) return host.code();
  const auto names = Names(*host);
  if (!names) return names.code();
  const fs::path& root = drives_.at(Locate(directory).drive);
  std::map<std::string, fs::path> contents;
  for (const auto& [name, host_name] : *names) {
    if (!LeadsOut(*host / host_name, root)) contents.emplace(name, *host / host_name);
  }
  return contents;
}

std::string PathMapper::Location::Text() const {
  // Braces make a string of two characters; parentheses would take drive as a repeat count.
  std::string text{drive, ':'};
  for (const std::string& name : names) text += '\\' + FoldCase(name);
  return names.empty() ? text + '\\' : text;
}

// start_ acts as the current directory, but on its own drive only. From C:\WORK, C:X is C:\WORK\X,
// \X is C:\X and D:X is D:\X.
PathMapper::Location PathMapper::Locate(std::string_view path) const {
  Location location = start_;
  if (HasDrive(path)) {
    if (const char drive = FoldCase(path).front(); drive != start_.drive) location = {drive};
    path.remove_prefix(2);
  }
  if (!path.empty() && IsSeparator(path.front())) location.names.clear();
  for (std::string& name : SplitPath(path)) {
    if (name == ".." && !location.names.empty()) location.names.pop_back();
    // To DOS, "NAME." and "NAME  " are NAME; this also disposes of "." and "..".
    name.erase(name.find_last_not_of(". ") + 1);
    // A name of nothing but dots and blanks is empty by now: find_last_not_of gives npos, and npos
    // + 1 wraps to 0.
    if (!name.empty()) location.names.push_back(std::move(name));
  }
  return location;
}

std::optional<PathMapper::Location> PathMapper::LocateOnDrive(char drive, const fs::path& host) const {
  fs::path directory = drives_.at(drive);
  if (!Holds(directory, host)) return std::nullopt;
  Location location{drive};
  // Skips the components of the root: /data has two, / and data, so /data/work starts at work.
  // directory stays one step behind, as the parent whose names are searched.
  for (auto step = std::next(host.begin(), std::distance(directory.begin(), directory.end()));
       step != host.end(); directory /= *step++) {
    const auto names = Names(directory);
    if (!names) return std::nullopt;
    const auto found = std::ranges::find_if(*names, [&](const auto& name) { return name.second == *step; });
    if (found == names->end()) return std::nullopt;
    location.names.push_back(found->first);
  }
  return location;
}

IoResult<std::map<std::string, std::string>> PathMapper::Names(const fs::path& host) const {
  auto names = HostNamesIn(host);
  if (!names) return names.code();
  return short_names_[host].Assign(std::move(*names));
}

std::string PathMapper::HostName(const fs::path& directory, const std::string& name) const {
  std::string folded = FoldCase(name);
  // Of several spellings the upper-case one wins, so the directory need not be read when that is there.
  if (std::error_code error; fs::exists(directory / folded, error)) return folded;
  const auto names = Names(directory);
  if (!names) return name;
  if (const auto found = names->find(folded); found != names->end()) return found->second;
  for (const auto& [alias, host_name] : *names) {
    if (FoldCase(host_name) == folded) return host_name;
  }
  // Neither a DOS name nor a host name in any case matched, so this is a name for something not
  // there yet.
  return short_names_[directory].HostNameForNew(name);
}

}  // namespace ostrabel::platform
