/*
 * Writes and reads the remark by which a program record names a data file. Making and parsing
 * share the same test of the name, so what is made here can be parsed again. A record may leave
 * out its directory; it is then looked up in the earlier records of the program, and last in the
 * data directory.
 */
#include "programs/batch/data_file_record.h"

#include <fmt/core.h>

#include "records/file_names.h"
#include "records/text.h"

namespace ostrabel::programs {
namespace {

constexpr char kNameMark = '+';

std::string JoinRemark(std::string_view directory, std::string_view name) {
  // With or without its closing backslash, "C:\DATA" gives the same remark, "^C:\DATA+RUN1" for
  // the name RUN1. Parsing puts the backslash back.
  if (directory.ends_with('\\')) directory.remove_suffix(1);
  return fmt::format("{}{}{}{}", records::kDataFileMark, directory, kNameMark, name);
}

/// A name, perhaps below directories of the data file's own directory: every part is a legal base name.
bool IsLegalNameBelow(std::string_view name) {
  // "SUB\RUN1" is cut at 3: "SUB" is tested, four characters are dropped and "RUN1" is left for
  // the last test. An `end` of 0 is an empty part, from a leading or doubled backslash.
  for (std::size_t end = name.find('\\'); end != std::string_view::npos; end = name.find('\\')) {
    if (!IsLegalBaseName(name.substr(0, end)) || end == 0) return false;
    name.remove_prefix(end + 1);
  }
  return !name.empty() && IsLegalBaseName(name);
}

}  // namespace

bool IsLegalBaseName(std::string_view name) {
  constexpr std::size_t kLongestName = 8;
  return name.size() <= kLongestName && !records::Contains(name, '.') && records::CheckNameCharacters(name);
}

std::optional<std::string> MakeDataFileRemark(std::string_view directory, std::string_view name) {
  // The problem text is the only test, so a remark is refused exactly when there is a text to show
  // for it.
  if (!DataFileRemarkProblem(directory, name).empty()) return std::nullopt;
  return JoinRemark(directory, name);
}

std::string DataFileRemarkProblem(std::string_view directory, std::string_view name) {
  if (!IsLegalNameBelow(name)) return "A data file name needs 1 to 8 legal characters";
  // Parsing splits at the first "+", so one in the directory would move part of it into the name.
  if (records::Contains(directory, kNameMark)) return "The data directory must not have a + in its name";
  // The length is that of the joined remark, with both marks counted.
  if (std::ssize(JoinRemark(directory, name)) > records::BatchRecord::kLongRemarkLength) {
    return "The data directory's name is too long for a program";
  }
  return {};
}

std::optional<DataFileTarget> ParseDataFileRemark(std::string_view remark) {
  const std::size_t mark = remark.find(kNameMark);
  if (!remark.starts_with(records::kDataFileMark) || mark == std::string_view::npos) return std::nullopt;
  // In "^C:\DATA+RUN1" the mark is at 8, so the directory is the 7 characters from 1 and the name
  // starts at 9.
  DataFileTarget target{std::string(remark.substr(1, mark - 1)), std::string(remark.substr(mark + 1))};
  if (!IsLegalNameBelow(target.name)) return std::nullopt;
  // An empty directory stays empty, since that is how callers see that the record names none.
  if (!target.directory.empty()) target.directory += '\\';
  return target;
}

std::string DataFileDirectory(std::span<const records::BatchRecord> program, int slot,
                              std::string_view data_directory) {
  std::string directory(data_directory);
  // Later records overwrite earlier ones, so the nearest before `slot` wins. The record at `slot`
  // itself does not count.
  for (int earlier = 0; earlier < slot && earlier < std::ssize(program); ++earlier) {
    const auto target = ParseDataFileRemark(program[earlier].remark);
    if (target && !target->directory.empty()) directory = target->directory;
  }
  return directory.starts_with(".\\") ? directory.substr(2) : directory;
}

std::optional<DataFileTarget> DataFileAt(std::span<const records::BatchRecord> program, int slot,
                                         std::string_view data_directory) {
  // `slot` must lie within the program; it is not checked here.
  auto target = ParseDataFileRemark(program[slot].remark);
  if (target && target->directory.empty())
    target->directory = DataFileDirectory(program, slot, data_directory);
  return target;
}

}  // namespace ostrabel::programs
