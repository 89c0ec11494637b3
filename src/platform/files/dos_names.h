// The file names of DOS: eight characters and three, wildcards, and aliases for the host's longer names.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ostrabel::platform {

/// A name or path as DOS compares it: with a..z in upper case.
[[nodiscard]] std::string FoldCase(std::string_view name);

[[nodiscard]] constexpr bool IsSeparator(char c) { return c == '\\' || c == '/'; }
[[nodiscard]] constexpr bool HasDrive(std::string_view path) { return path.size() >= 2 && path[1] == ':'; }
/// Whether the path starts with a drive or at a root.
[[nodiscard]] constexpr bool IsAbsolutePath(std::string_view path) {
  return HasDrive(path) || (!path.empty() && IsSeparator(path.front()));
}

/// The names between the separators \ and /, without the empty ones.
[[nodiscard]] std::vector<std::string> SplitPath(std::string_view path);

/// Whether a name fits a mask with the wildcards * and ?. Letter case does not matter, and as in DOS a name
/// without an extension fits "*.*", and a ? may stand for nothing at the end of name or extension.
[[nodiscard]] bool MatchesMask(std::string_view name, std::string_view mask);

/// The DOS names of one directory. An alias that was given once keeps its meaning, whatever files come and
/// go, and files that differ only in their extension share it, so that a .DAT file keeps its own .SUB file.
class ShortNames {
 public:
  /// The host name of each DOS name.
  [[nodiscard]] std::map<std::string, std::string> Assign(std::vector<std::string> host_names);

  /// What to call a new file on the host: `name`, unless that is an alias with another extension.
  [[nodiscard]] std::string HostNameForNew(std::string_view name) const;

 private:
  struct Alias {
    std::string stem;
    /// Empty when the alias stands for one file alone.
    std::string host_stem;
  };

  /// By folded host stem, or for an alias of one file by its host name after a slash.
  std::map<std::string, Alias> aliases_;
};

}  // namespace ostrabel::platform
