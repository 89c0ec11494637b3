// Listing or extracting the entries of one archive, with a line of report for each.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file_system.h"
#include "platform/zip/zip_archive.h"

namespace ostrabel::install {

/// One entry, or the totals of an archive.
struct ZipReport {
  std::string file_name;
  std::int64_t size = 0;
  std::int64_t compress_size = 0;

  /// The space saved, in percent; 0 for an entry that grew.
  [[nodiscard]] int Ratio() const;
  /// The line that is printed, with the method or the like in its first column.
  [[nodiscard]] std::string Line(std::string_view first_column) const;
};

class ZipJob {
 public:
  /// `specs` is a mask with wildcards; an empty one selects every entry.
  ZipJob(const platform::FileSystem& files, std::string zip_name, std::string specs, std::ostream& report,
         std::ostream& errors);

  // Each returns whether all went well. Every failure gets a line on the error stream.

  bool List();
  /// Goes on after an entry that fails, unless the disk is full.
  bool Extract(const std::string& target_dir);

 private:
  [[nodiscard]] std::optional<platform::ZipArchive> OpenArchive();
  [[nodiscard]] bool Selects(const platform::ZipEntry& entry) const;
  [[nodiscard]] ZipReport Totals(const platform::ZipArchive& archive) const;
  void Complain(std::string_view subject, std::string_view trouble);

  const platform::FileSystem& files_;
  std::string zip_name_;
  std::string specs_;
  std::ostream& report_;
  std::ostream& errors_;
};

/// The whole of `unpakor`, from its arguments to its exit code.
int ZipToolMain(const std::vector<std::string>& arguments, const platform::FileSystem& files,
                std::ostream& report, std::ostream& errors);

}  // namespace ostrabel::install
