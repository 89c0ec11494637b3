#include "install/zip_tool/zip_job.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/files/argument_path.h"
#include "platform/zip/zip_extractor.h"
#include "records/file_names.h"
#include "records/text.h"

namespace ostrabel::install {
namespace {

using platform::ZipEntry;
using platform::ZipStatus;

constexpr std::string_view kUsage =
    "Syntax: UNPAKOR <filename.ZIP> <[target dir] or [/v]> [specs]\n\n"
    "Examples: \n"
    "    UNPAKOR TEST.ZIP C:\\TEMP\n"
    "    UNPAKOR TEST.ZIP C:\\TEMP *.PAS\n"
    "    UNPAKOR TEST.ZIP C:\\TEMP ZIP*.*\n"
    "    UNPAKOR TEST.ZIP /V\n"
    "    UNPAKOR TEST.ZIP /V *.EXE\n\n";

/// By method number. The last one also stands for every newer method.
constexpr std::array<std::string_view, 10> kMethodNames{"stored",    "shrunk",    "reduced 1", "reduced 2",
                                                        "reduced 3", "reduced 4", "imploded",  "tokenized",
                                                        "deflated",  "skipped"};

std::string_view MethodName(platform::ZipMethod method) {
  return kMethodNames[std::min(static_cast<std::size_t>(method), kMethodNames.size() - 1)];
}

std::string_view TroubleText(ZipStatus status) {
  switch (status) {
    case ZipStatus::kOk:
      break;
    case ZipStatus::kSkipped:
      return "skipped: encrypted, or packed by a method that is not supported";
    case ZipStatus::kDamaged:
      return "the data are damaged, or are not of the stated size";
    case ZipStatus::kBadCrc:
      return "bad CRC";
    case ZipStatus::kUnsafeName:
      return "this name is not safe to use in the target directory";
    case ZipStatus::kLink:
      return "links are neither made nor followed";
    case ZipStatus::kCannotCreate:
      return "cannot create the file";
    case ZipStatus::kCannotWrite:
      return "cannot write the file; the disk may be full";
  }
  return {};
}

/// A name from an archive must not be able to give orders to the terminal.
std::string Printable(std::string_view name) {
  std::string text(name);
  std::ranges::replace_if(
      text, [](unsigned char c) { return c < ' '; }, '?');
  return text;
}

std::string WithSlashes(std::string path) {
  std::ranges::replace(path, '\\', '/');
  return path;
}

/// Ready to have a name appended, in the style in which the directory was given.
std::string WithSeparator(const std::string& directory) {
  if (!records::Contains(directory, '/')) return records::WithBackslash(directory);
  return directory.ends_with('/') ? directory : directory + '/';
}

}  // namespace

int ZipReport::Ratio() const {
  if (compress_size >= size) return 0;
  return 100 - static_cast<int>(std::nearbyint(100.0 * compress_size / size));
}

std::string ZipReport::Line(std::string_view first_column) const {
  return fmt::format("{:>9}  {:9}  {:9}  {:5}%  {}\n", first_column, size, compress_size, Ratio(),
                     Printable(file_name));
}

ZipJob::ZipJob(const platform::FileSystem& files, std::string zip_name, std::string specs,
               std::ostream& report, std::ostream& errors)
    : files_(files),
      zip_name_(std::move(zip_name)),
      specs_(WithSlashes(std::move(specs))),
      report_(report),
      errors_(errors) {
  if (!records::Contains(zip_name_, '.')) zip_name_ += ".ZIP";
}

bool ZipJob::List() {
  const auto archive = OpenArchive();
  if (!archive) return false;
  for (const ZipEntry& entry : archive->entries()) {
    if (!Selects(entry)) continue;
    report_ << ZipReport{entry.name, entry.size, entry.compressed_size}.Line(MethodName(entry.method));
  }
  report_ << Totals(*archive).Line(MethodName(platform::ZipMethod::kStored));
  return true;
}

bool ZipJob::Extract(const std::string& target_dir) {
  const auto archive = OpenArchive();
  if (!archive) return false;
  const auto target = platform::ArgumentPath(files_, target_dir);
  if (!target) {
    Complain('"' + target_dir + '"', "cannot be the target directory");
    return false;
  }
  platform::ZipExtractor extractor(*target);
  bool all_extracted = true;
  for (const ZipEntry& entry : archive->entries()) {
    if (!Selects(entry)) continue;
    const ZipStatus status = extractor.Extract(*archive, entry);
    if (status == ZipStatus::kOk) {
      const ZipReport done{WithSeparator(target_dir) + entry.name, entry.size, entry.compressed_size};
      report_ << done.Line(MethodName(entry.method));
      continue;
    }
    Complain(entry.name, TroubleText(status));
    if (status == ZipStatus::kCannotWrite) return false;
    all_extracted = false;
  }
  report_ << Totals(*archive).Line("Archived");
  return all_extracted;
}

std::optional<platform::ZipArchive> ZipJob::OpenArchive() {
  const auto path = platform::ArgumentPath(files_, zip_name_);
  auto archive = path ? platform::ZipArchive::Open(*path) : std::nullopt;
  if (!archive) Complain(zip_name_, "missing, cut short or not a ZIP archive");
  return archive;
}

bool ZipJob::Selects(const ZipEntry& entry) const {
  return specs_.empty() || platform::MatchesMask(WithSlashes(entry.name), specs_);
}

ZipReport ZipJob::Totals(const platform::ZipArchive& archive) const {
  ZipReport totals{zip_name_};
  for (const ZipEntry& entry : archive.entries()) {
    if (!Selects(entry)) continue;
    totals.size += entry.size;
    totals.compress_size += entry.compressed_size;
  }
  return totals;
}

void ZipJob::Complain(std::string_view subject, std::string_view trouble) {
  report_.flush();
  errors_ << fmt::format("unpakor: {}: {}\n", Printable(subject), trouble);
}

int ZipToolMain(const std::vector<std::string>& arguments, const platform::FileSystem& files,
                std::ostream& report, std::ostream& errors) {
  if (arguments.size() < 2) {
    report << kUsage;
    return EXIT_SUCCESS;
  }
  ZipJob job(files, arguments[0], arguments.size() > 2 ? arguments[2] : "", report, errors);
  const std::string second = records::UpperStr(arguments[1]);
  const bool went_well = second == "/V" || second == "-V" ? job.List() : job.Extract(arguments[1]);
  return went_well ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace ostrabel::install
