#include "install/installer/install_file.h"

#include "records/file_names.h"
#include "records/text.h"

namespace ostrabel::install {
namespace {

using platform::IoCode;
using platform::Require;

/// Holds the older backup until the new file is safely in place.
constexpr char kAsideName[] = "$$$.$$$";

/// Archives and DOS disks tell the time in steps of two seconds, so a finer difference means nothing.
std::int64_t DosTimeStamp(const platform::FileSystem& files, const std::string& path) {
  const auto seconds = files.TimeStamp(path);
  Require(seconds.code());
  return *seconds / 2;
}

}  // namespace

bool KeepsTarget(const platform::FileSystem& files, const std::string& source, const std::string& target,
                 CopyRule rule) {
  return rule.fix && files.FileExists(target) && files.FileExists(source) &&
         DosTimeStamp(files, source) <= DosTimeStamp(files, target);
}

IoCode InstallFile(platform::FileSystem& files, const std::string& source, const std::string& target,
                   bool backup) {
  const std::string backup_file = records::WithExtension(target, ".BAK");
  if (!backup || !files.FileExists(target) || records::EqualIgnoringCase(target, backup_file)) {
    return files.Copy(source, target);
  }
  const std::string aside = records::GetDirPart(target) + kAsideName;
  if (files.FileExists(aside)) Require(files.Erase(aside));
  const bool has_older_backup = files.FileExists(backup_file);
  if (has_older_backup) Require(files.Rename(backup_file, aside));

  const IoCode moved = files.Rename(target, backup_file);
  const IoCode copied = Failed(moved) ? moved : files.Copy(source, target);
  if (!Failed(moved) && Failed(copied)) Require(files.Rename(backup_file, target));
  if (has_older_backup) Require(Failed(copied) ? files.Rename(aside, backup_file) : files.Erase(aside));
  Require(moved);
  return copied;
}

}  // namespace ostrabel::install
