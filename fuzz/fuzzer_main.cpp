// The entry points of libFuzzer: `fuzzer --TARGET CORPUS [options]` seeds the directory CORPUS and fuzzes
// from it. With files in place of the directory it runs just those, and without a target it lists the
// targets.
#include <fmt/core.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "fuzz/target.h"
#include "support/scratch_directory.h"

namespace {

using ostrabel::fuzz::Target;

// libFuzzer has no other way from its start to each input.
const Target* chosen = nullptr;

void WriteSeeds(const Target& target, const std::filesystem::path& corpus) {
  int number = 0;
  for (const std::string& seed : target.seeds()) {
    ostrabel::test::WriteHostFile(corpus / fmt::format("seed-{}", ++number), seed);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** values) {
  const std::vector<std::string_view> arguments(*values + 1, *values + *count);
  for (const Target* target : ostrabel::fuzz::AllTargets()) {
    if (arguments.size() >= 2 && arguments[0] == fmt::format("--{}", target->name)) chosen = target;
  }
  if (chosen == nullptr) {
    for (const Target* target : ostrabel::fuzz::AllTargets()) fmt::print("{}\n", target->name);
    std::exit(arguments.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  if (std::filesystem::is_directory(arguments[1])) WriteSeeds(*chosen, arguments[1]);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  chosen->run({reinterpret_cast<const char*>(data), size});
  return 0;
}
