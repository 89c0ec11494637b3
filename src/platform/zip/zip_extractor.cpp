#include "platform/zip/zip_extractor.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>

#include "platform/files/dos_names.h"
#include "platform/files/path_mapper.h"
#include "platform/files/pending_file.h"

namespace ostrabel::platform {
namespace {

namespace fs = std::filesystem;

std::time_t HostTime(std::uint32_t dos_time) {
  const auto field = [&](int shift, int width) {
    return static_cast<int>(dos_time >> shift) & ((1 << width) - 1);
  };
  std::tm local{.tm_sec = 2 * field(0, 5),
                .tm_min = field(5, 6),
                .tm_hour = field(11, 5),
                .tm_mday = field(16, 5),
                .tm_mon = field(21, 4) - 1,
                .tm_year = field(25, 7) + 1980 - 1900,
                .tm_isdst = -1};
  return std::mktime(&local);
}

ZipStatus WriteFile(const ZipArchive& archive, const ZipEntry& entry, const fs::path& path) {
  auto file = PendingFile::Start(path);
  if (!file) return ZipStatus::kCannotCreate;
  const ZipStatus status =
      archive.Decode(entry, [&](std::string_view chunk) { return !Failed(file->Write(BytesOf(chunk))); });
  if (status != ZipStatus::kOk) return status;
  if (entry.unix_mode & S_IXUSR) file->descriptor().MakeExecutable();
  file->descriptor().SetTimeStamp(HostTime(entry.time));
  return Failed(file->Commit()) ? ZipStatus::kCannotCreate : ZipStatus::kOk;
}

}  // namespace

bool IsSafeEntryName(std::string_view name) {
  const auto is_control = [](unsigned char c) { return c < ' '; };
  const std::vector<std::string> steps = SplitPath(name);
  return !steps.empty() && !IsAbsolutePath(name) && std::ranges::count(steps, "..") == 0 &&
         std::ranges::none_of(name, is_control);
}

ZipStatus ZipExtractor::Extract(const ZipArchive& archive, const ZipEntry& entry) {
  if (!IsSafeEntryName(entry.name)) return ZipStatus::kUnsafeName;
  if (S_ISLNK(entry.unix_mode)) return ZipStatus::kLink;
  std::error_code error;
  fs::path path = target_;
  for (const std::string& name : SplitPath(entry.name)) {
    path = Find(path, name);
    if (fs::is_symlink(path, error)) return ZipStatus::kLink;
  }
  const bool is_directory = IsSeparator(entry.name.back());
  fs::create_directories(is_directory ? path : path.parent_path(), error);
  if (error) return ZipStatus::kCannotCreate;
  return is_directory ? ZipStatus::kOk : WriteFile(archive, entry, path);
}

fs::path ZipExtractor::Find(const fs::path& directory, const std::string& name) {
  const auto [known, is_new] = names_.try_emplace(directory);
  auto& names = known->second;
  if (is_new) {
    if (const auto host_names = HostNamesIn(directory)) {
      for (const std::string& host_name : *host_names) names.emplace(FoldCase(host_name), host_name);
    }
  }
  // On a DOS disk names that differ only in letter case are one file, also when both are in the archive.
  const auto spelling = names.try_emplace(FoldCase(name), name).first;
  std::error_code error;
  return directory / (fs::exists(directory / name, error) ? name : spelling->second);
}

}  // namespace ostrabel::platform
