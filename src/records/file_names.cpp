/*
 * Cuts DOS paths apart by string work alone and builds from the pieces the names of related files
 * and the messages for names that DOS refuses. GetDirPart finds the directory, and the file part,
 * name and extension are each cut from what that leaves, so the pieces joined give the path again.
 * One table of extension pairs serves both the counter names and the companion names, so the two
 * stay in step.
 */
#include "records/file_names.h"

#include <algorithm>

#include "records/text.h"

namespace ostrabel::records {
namespace {

constexpr std::string_view kSeparators = "\\/:";
// Counter n takes the character at n - 1: 10 is "A" and 15 is "F". Counter 0 has a whole extension
// instead.
constexpr std::string_view kCounterDigits = "123456789ABCDEF";

// Counter 0's extension, and the stem to which the other counters add their digit.
struct Extension {
  std::string_view first;
  std::string_view stem;
};

struct FilePair {
  Extension data;
  Extension companion;
};

constexpr FilePair kFilePairs[] = {{{".DAT", ".DA"}, {".SUB", ".SU"}}, {{".SAD", ".SD"}, {".SAB", ".SB"}}};

bool IsNameCharacter(char c) {
  return IsDigit(c) || (UpperChar(c) >= 'A' && UpperChar(c) <= 'Z') || Contains("!#$%&'()-@^_`{}~", c);
}

}  // namespace

std::string GetDirPart(std::string_view path) {
  // Without a separator the search gives npos, and npos + 1 wraps to 0, which leaves the directory
  // empty.
  return std::string(path.substr(0, path.find_last_of(kSeparators) + 1));
}

std::string GetFilePart(std::string_view path) { return std::string(path.substr(GetDirPart(path).size())); }

std::string GetNamePart(std::string_view path) {
  const std::string file = GetFilePart(path);
  return file.substr(0, file.find('.'));
}

std::string GetExtPart(std::string_view path) { return GetFilePart(path).substr(GetNamePart(path).size()); }

std::string WithExtension(std::string_view path, std::string_view extension) {
  return (GetDirPart(path) + GetNamePart(path)).append(extension);
}

std::string WithBackslash(std::string_view directory) {
  return std::string(directory) + (directory.empty() || Contains(kSeparators, directory.back()) ? "" : "\\");
}

std::string ShortenPath(std::string_view path, int width) {
  constexpr int kGap = 3;
  const int kept = static_cast<int>(GetFilePart(path).size()) + 1;
  // For "X.DAT" in width 30, 6 characters go to "\X.DAT" and 3 to the gap, so 21 remain for the
  // start.
  return ShortenInMiddle(path, width, width - kGap - kept);
}

std::string RelativePath(std::string_view base, std::string_view path) {
  // The common start, compared without regard to case, is cut back to its last separator. For
  // "C:\PROG\" and "C:\DATA\X.DAT" that is "C:\"; the rest of the base, "PROG\", holds one
  // backslash, so the result is "..\DATA\X.DAT".
  const auto differs = std::ranges::mismatch(base, path, {}, UpperChar, UpperChar).in1;
  const std::string parent = GetDirPart({base.begin(), differs});
  if (parent.empty()) return std::string(path);
  // In "C:\PROG\" the "\" behind the drive names no directory of its own.
  const std::string_view below = base.substr(parent.size());
  const bool rooted = parent.ends_with(':') && below.starts_with('\\');
  const bool beside = std::ranges::count(below, '\\') - (rooted ? 1 : 0) == 1;
  return beside ? "..\\" + std::string(path.substr(parent.size())) : std::string(path);
}

std::string CounterFileName(std::string_view path, int counter) {
  if (counter == 0) return std::string(path);
  for (const FilePair& pair : kFilePairs) {
    for (const Extension& extension : {pair.data, pair.companion}) {
      if (EqualIgnoringCase(GetExtPart(path), extension.first)) {
        // at() throws for a counter outside 1 to 15.
        return WithExtension(path, extension.stem) + kCounterDigits.at(counter - 1);
      }
    }
  }
  return {};
}

std::string CompanionFileName(std::string_view path, bool quadruple_detector) {
  // The name of a merged file may hold more than one point. The extension counts as written: every name
  // that the program makes or is typed in has been put in upper case.
  const std::string base(path.substr(0, path.rfind('.')));
  const std::string_view extension = path.substr(base.size());
  for (const auto& [data, companion] : kFilePairs) {
    if (extension == data.first) return base + std::string(companion.first);
    // With the option, "A.B.DA3" gives "A.B.SU3": the counter's digit is carried over to the
    // companion's stem.
    if (quadruple_detector && extension.size() == 4 && extension.starts_with(data.stem) &&
        Contains(kCounterDigits, extension.back())) {
      return base + std::string(companion.stem) + extension.back();
    }
  }
  return {};
}

bool CheckNameCharacters(std::string_view name) {
  // Without a point both positions stop at the end, so the extension is empty and passes.
  const std::size_t point = std::min(name.find('.'), name.size());
  const std::string_view extension = name.substr(std::min(point + 1, name.size()));
  return point > 0 && std::ranges::all_of(name.substr(0, point), IsNameCharacter) &&
         std::ranges::all_of(extension, IsNameCharacter);
}

std::string_view DosNameProblem(std::string_view name) {
  constexpr std::size_t kLongestBase = 8;
  constexpr std::size_t kLongestExtension = 3;
  const std::size_t point = std::min(name.find('.'), name.size());
  const std::size_t extension = name.size() - std::min(point + 1, name.size());
  if (point > kLongestBase || extension > kLongestExtension) return kNameTooLong;
  return CheckNameCharacters(name) ? "" : kIllegalCharInName;
}

std::string_view NewDirectoryProblem(std::string_view directory) {
  // Left in place, the backslash would make GetFilePart return an empty name, which is refused as
  // illegal.
  if (directory.ends_with('\\')) directory.remove_suffix(1);
  return DosNameProblem(GetFilePart(directory));
}

}  // namespace ostrabel::records
