/*
 * Sorts indices by heapsort, so that the keys they point to ascend while the keys themselves stay
 * put. Equal keys may come out in either order.
 */
#include "fitting/numerics/heap_index.h"

#include <utility>

namespace ostrabel::fitting {
namespace {

void SiftDown(std::span<int> heap, std::size_t parent, std::span<const double> keys) {
  // The sinking index is held aside while larger children move up, and is written once at the end.
  const int sinking = heap[parent];
  for (std::size_t child = 2 * parent + 1; child < heap.size(); child = 2 * parent + 1) {
    if (child + 1 < heap.size() && keys[heap[child]] < keys[heap[child + 1]]) ++child;
    if (keys[sinking] >= keys[heap[child]]) break;
    heap[parent] = heap[child];
    parent = child;
  }
  heap[parent] = sinking;
}

}  // namespace

BoundedVector<int, kMaxPoints> HeapIndex(std::span<const double> keys) {
  BoundedVector<int, kMaxPoints> index;
  for (int i = 0; i < std::ssize(keys); ++i) index.push_back(i);

  const std::span<int> heap(index);
  // Starts at the last parent, as leaves are heaps already.
  for (int parent = index.size() / 2 - 1; parent >= 0; --parent) SiftDown(heap, parent, keys);
  for (int last = index.size() - 1; last > 0; --last) {
    // The largest remaining key goes behind the shrinking heap.
    std::swap(heap[0], heap[last]);
    SiftDown(heap.first(last), 0, keys);
  }
  return index;
}

}  // namespace ostrabel::fitting
