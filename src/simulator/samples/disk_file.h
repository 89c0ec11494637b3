// The small file in which the laboratory keeps its simulated disks from one start of the program to the next:
// which load of the carousel they came with, and what each of them has been through.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "simulator/samples/disk.h"

namespace ostrabel::simulator {

struct CarouselState {
  /// How many times the operator has put fresh disks on the carousel.
  int load = 0;
  /// One for each position, in order.
  std::vector<DiskState> disks;

  bool operator==(const CarouselState&) const = default;
};

/// Where the laboratory keeps that file. Without either function nothing is kept.
struct DiskKeeper {
  /// Nothing when there is no file.
  std::function<std::optional<std::string>()> read;
  /// Replaces the file as a whole, so that a kill leaves the old one or the new one.
  std::function<void(const std::string&)> write;
};

/// Text, one line for each disk and for each grain that the beam has singled out; numbers read back exactly.
[[nodiscard]] std::string EncodeCarousel(const CarouselState& carousel);
/// Nothing for a file that is damaged, is no such file, or holds other than `positions` disks.
[[nodiscard]] std::optional<CarouselState> DecodeCarousel(std::string_view text, int positions);

}  // namespace ostrabel::simulator
