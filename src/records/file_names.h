// The parts of a DOS path, and the names that the files of one measurement go by.
#pragma once

#include <string>
#include <string_view>

namespace ostrabel::records {

/// Eight characters, the point and an extension of three.
inline constexpr int kMaxFileNameLength = 12;

inline constexpr std::string_view kNameTooLong = "Name too long, try again!";
inline constexpr std::string_view kIllegalCharInName = "Illegal char in name";

/// The directory with its trailing "\" (or a bare drive, "C:"); empty when the path names none.
[[nodiscard]] std::string GetDirPart(std::string_view path);

/// The name without directory and extension.
[[nodiscard]] std::string GetNamePart(std::string_view path);

/// The extension with its "."; empty when there is none.
[[nodiscard]] std::string GetExtPart(std::string_view path);

/// Name and extension.
[[nodiscard]] std::string GetFilePart(std::string_view path);

/// `path` with `extension` (".SUB") in place of its own.
[[nodiscard]] std::string WithExtension(std::string_view path, std::string_view extension);

/// `directory` ready to have a name appended: with a "\" added, unless it is empty or ends in one or in ":".
[[nodiscard]] std::string WithBackslash(std::string_view directory);

/// `path` shortened to `width` characters in the middle of its directory: its start, and its file name with
/// the backslash before it, stay whole.
[[nodiscard]] std::string ShortenPath(std::string_view path, int width);

/// "..\DATA\" for a path beside the directory `base`. Every other path, one inside `base` too, is unchanged.
[[nodiscard]] std::string RelativePath(std::string_view base, std::string_view path);

/// The file of counter 1 to 15 that goes with counter 0's: X.DAT, X.SUB, X.SAD and X.SAB give X.DA1, X.SU1,
/// X.SD1 and X.SB1. For counter 0 it is `path`; for another kind of file, empty.
[[nodiscard]] std::string CounterFileName(std::string_view path, int counter);

/// The file of subtracted curves or aliquot signals that goes with a data file, or empty when it has none.
/// The files of the counters above 0 have one only with the quadruple detector option.
[[nodiscard]] std::string CompanionFileName(std::string_view path, bool quadruple_detector);

/// Whether `name` (with or without an extension) has a base name and only what DOS allows in one. A
/// directory, a wildcard, a blank or a second point fails it. The length is the caller's to check.
[[nodiscard]] bool CheckNameCharacters(std::string_view name);

/// Why DOS would not take `name` for a file or a directory: kNameTooLong when the name has more than 8
/// characters or the extension more than 3, kIllegalCharInName when CheckNameCharacters refuses it. Empty
/// when it would.
[[nodiscard]] std::string_view DosNameProblem(std::string_view name);

/// The same for the directory that `directory` names last ("NEW" of "C:\LAB\NEW\"), the one that would be
/// made: its parents have to be there already.
[[nodiscard]] std::string_view NewDirectoryProblem(std::string_view directory);

}  // namespace ostrabel::records
