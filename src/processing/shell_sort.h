// The sort behind the viewer's legend and the normalization table.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace ostrabel::processing {

/// Not stable. The order that it gives equal items shows on printouts, so no library sort can stand in.
template <typename Item>
void ShellSort(std::vector<Item>& items, auto comes_before) {
  for (std::size_t gap = items.size() / 2; gap > 0; gap /= 2) {
    for (bool exchanged = true; std::exchange(exchanged, false);) {
      for (std::size_t i = 0; i + gap < items.size(); ++i) {
        if (!comes_before(items[i + gap], items[i])) continue;
        std::swap(items[i], items[i + gap]);
        exchanged = true;
      }
    }
  }
}

}  // namespace ostrabel::processing
