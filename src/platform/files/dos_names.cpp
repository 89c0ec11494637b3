/*
 * Gives host files names of eight and three characters, and matches names with wildcards. Assign
 * first lets the names that fit already keep their own, then hands out aliases such as MEASUR~1
 * for the rest. The aliases stay in the object between calls, so a directory needs the same
 * ShortNames each time for its aliases to last. HostNameForNew goes the other way, from a shared
 * alias back to the long stem.
 */
#include "platform/files/dos_names.h"

#include <algorithm>
#include <set>

namespace ostrabel::platform {
namespace {

constexpr std::size_t kStemLength = 8;
constexpr std::size_t kExtensionLength = 3;

struct NameParts {
  std::string_view stem;
  /// With its dot.
  std::string_view extension;
};

NameParts SplitName(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  // A dot in front starts no extension: .profile is all stem, while A.B.TXT splits into A.B and
  // .TXT.
  if (dot == std::string_view::npos || dot == 0) return {name, {}};
  return {name.substr(0, dot), name.substr(dot)};
}

bool IsNameCharacter(char c) {
  return c > ' ' && c <= '~' && std::string_view("\"*+,./:;<=>?[\\]|").find(c) == std::string_view::npos;
}

bool Fits(std::string_view part, std::size_t length) {
  return !part.empty() && part.size() <= length && std::ranges::all_of(part, IsNameCharacter);
}

bool IsShortExtension(std::string_view extension) {
  return extension.empty() || Fits(extension.substr(1), kExtensionLength);
}

std::string Shorten(std::string_view part, std::size_t length) {
  std::string result;
  for (const char c : FoldCase(part)) {
    // Spaces and dots are dropped, other characters that DOS forbids become underscores: "My
    // file+1" gives MYFILE_1. The test is by byte, so a UTF-8 letter of two bytes gives two
    // underscores.
    if (c != ' ' && c != '.' && result.size() < length) result += IsNameCharacter(c) ? c : '_';
  }
  return result;
}

std::string ShortExtension(std::string_view extension) {
  const std::string letters = Shorten(extension, kExtensionLength);
  return letters.empty() ? "" : "." + letters;
}

std::string TakeFreeStem(std::string_view host_stem, std::set<std::string>& taken) {
  for (int number = 1;; ++number) {
    const std::string tail = "~" + std::to_string(number);
    // The tail takes its room from the stem: ~1 leaves six characters, ~10 leaves five.
    std::string stem = Shorten(host_stem, kStemLength - tail.size()) + tail;
    if (taken.insert(stem).second) return stem;
  }
}

}  // namespace

std::string FoldCase(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return folded;
}

std::vector<std::string> SplitPath(std::string_view path) {
  std::vector<std::string> names;
  while (!path.empty()) {
    const std::size_t end = std::min(path.find_first_of("\\/"), path.size());
    if (end > 0) names.emplace_back(path.substr(0, end));
    // Without a further separator `end` is the whole length, and one more would go past the end.
    path.remove_prefix(std::min(end + 1, path.size()));
  }
  return names;
}

bool MatchesMask(std::string_view name, std::string_view mask) {
  const std::string text = FoldCase(name);
  const bool has_extension = text.find('.') != std::string::npos;
  // fits[n]: the mask so far can stand for the first n characters.
  std::vector<bool> fits(text.size() + 1);
  fits[0] = true;
  // Each mask character turns `fits` into `next`. For README and *.*, the first star fits every
  // length, the dot stands for nothing at the end because there is no extension, and the last star
  // adds nothing, so the name matches.
  for (const char m : FoldCase(mask)) {
    std::vector<bool> next(fits.size());
    for (std::size_t n = 0; n <= text.size(); ++n) {
      const bool at_end = n == text.size();
      const bool may_be_nothing =
          m == '*' || (m == '?' && (at_end || text[n] == '.')) || (m == '.' && at_end && !has_extension);
      // A star looks at `next`, its own row, and so can go on from one character to the next; any
      // other mask character takes just one and looks at the row before.
      const bool takes_one =
          n > 0 && (m == '*' ? next[n - 1] : fits[n - 1] && (m == '?' || m == text[n - 1]));
      next[n] = takes_one || (may_be_nothing && fits[n]);
    }
    fits = std::move(next);
  }
  return fits.back();
}

std::map<std::string, std::string> ShortNames::Assign(std::vector<std::string> host_names) {
  // Sorting makes the result independent of the order in which the host lists its files. Of two
  // names that differ only in case, the first in this order keeps its name and the other gets an
  // alias.
  std::ranges::sort(host_names);
  std::map<std::string, std::string> names;
  std::set<std::string> taken_stems;
  std::vector<std::string> long_names;
  for (const std::string& name : host_names) {
    const auto [stem, extension] = SplitName(name);
    if (Fits(stem, kStemLength) && IsShortExtension(extension) &&
        names.emplace(FoldCase(name), name).second) {
      taken_stems.insert(FoldCase(stem));
    } else {
      long_names.push_back(name);
    }
  }
  // Stems from earlier calls stay reserved even if their files are gone, so no new alias can take
  // them over.
  for (const auto& [key, alias] : aliases_) taken_stems.insert(alias.stem);

  for (const std::string& name : long_names) {
    const auto [stem, extension] = SplitName(name);
    const auto give = [&, stem = stem, extension = extension](const std::string& key,
                                                              std::string_view shared) {
      // An alias known by this key is used again; only a new key takes a free stem. The result is
      // false if another file of this directory already has the full DOS name.
      const auto [alias, is_new] = aliases_.try_emplace(key);
      if (is_new) alias->second = {TakeFreeStem(stem, taken_stems), std::string(shared)};
      return names.emplace(alias->second.stem + ShortExtension(extension), name).second;
    };
    const bool can_share = !Fits(stem, kStemLength) && IsShortExtension(extension);
    // Measurement.dat and Measurement.sub share the key MEASUREMENT and become MEASUR~1.DAT and
    // MEASUR~1.SUB. If sharing is ruled out or the name is taken, the file gets an alias of its
    // own. No host file name contains a slash, so the two kinds of key cannot meet.
    if (!can_share || !give(FoldCase(stem), stem)) give("/" + name, "");
  }
  return names;
}

std::string ShortNames::HostNameForNew(std::string_view name) const {
  const auto [stem, extension] = SplitName(name);
  const std::string folded = FoldCase(stem);
  for (const auto& [key, alias] : aliases_) {
    // A new MEASUR~1.SUB becomes Measurement.SUB, which Assign then finds under the same key and
    // gives the same alias.
    if (alias.stem == folded && !alias.host_stem.empty()) return alias.host_stem + std::string(extension);
  }
  return std::string(name);
}

}  // namespace ostrabel::platform
