// Small ZIP archives for the tests of the decoders, the ZIP tool and the installer.
#pragma once

#include <string>
#include <string_view>

#include "platform/zip/zip_writer.h"

namespace ostrabel::test {

/// An entry dated 25 August 2004, ten o'clock.
inline platform::PackedFile Packed(std::string name, std::string_view contents, bool executable = false) {
  return platform::PackFile(std::move(name), contents, {std::chrono::year{2004} / 8 / 25, 10, 0, 0},
                            executable);
}

/// A.TXT is "hello", stored; B.DAT is a thousand times "x", deflated to 11 bytes.
inline std::string SampleArchive() {
  return platform::BuildArchive({Packed("A.TXT", "hello"), Packed("B.DAT", std::string(1000, 'x'))});
}

/// Numbers of the given widths, packed lowest bit first.
using Fields = std::vector<std::pair<int, int>>;
[[nodiscard]] std::string Bits(const Fields& fields);

/// An entry that claims to hold `contents`, with `data` as its packed form.
[[nodiscard]] platform::PackedFile PackedByHand(platform::ZipMethod method, int flags,
                                                std::string_view contents, std::string data);
[[nodiscard]] platform::PackedFile Shrunk();
[[nodiscard]] platform::PackedFile Imploded(int flags);

/// Stored, deflated, shrunk, and imploded in its four ways.
[[nodiscard]] std::vector<platform::PackedFile> OneOfEachKind();

}  // namespace ostrabel::test
