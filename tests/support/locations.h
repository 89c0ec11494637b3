// Where the tests find the source tree, the built programs and the reference data.
#pragma once

#include <filesystem>
#include <optional>

namespace ostrabel::test {

[[nodiscard]] std::filesystem::path SourceDirectory();

/// Holds bin/, lab/ and dist/.
[[nodiscard]] std::filesystem::path BuildDirectory();

/// The folder of data made by others; a test that needs it is skipped where it is absent.
[[nodiscard]] std::optional<std::filesystem::path> ReferenceDirectory();

}  // namespace ostrabel::test
