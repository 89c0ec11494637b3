// How fast a deflated entry is decoded and checked, without the disk.

#include <benchmark/benchmark.h>

#include <random>

#include "platform/zip/zip_archive.h"
#include "support/zip_samples.h"

namespace ostrabel::platform {
namespace {

void DecodeDeflatedCounts(benchmark::State& state) {
  // The fixed seed gives the same text in each run of one build, so that timings can be compared.
  std::mt19937 random(1);
  std::poisson_distribution<int> counts(1000);
  std::string text;
  while (text.size() < 8 << 20) text += std::to_string(counts(random)) + '\n';
  const auto archive = ZipArchive::FromBytes(BuildArchive({test::Packed("COUNTS.ASC", text)}));
  for ([[maybe_unused]] auto iteration : state) {
    // The sink drops what it is handed, so decoding and checking make up the time.
    if (archive->Decode(archive->entries().front(), [](std::string_view) { return true; }) !=
        ZipStatus::kOk) {
      state.SkipWithError("the entry did not decode");
    }
  }
  // The rate is that of the unpacked text, not of the archive's bytes.
  state.SetBytesProcessed(state.iterations() * std::ssize(text));
}
BENCHMARK(DecodeDeflatedCounts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrabel::platform
