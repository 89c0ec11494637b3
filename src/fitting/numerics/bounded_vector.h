// A list with a fixed capacity, so that a fit never goes to the heap.
#pragma once

#include <array>
#include <span>

namespace ostrabel::fitting {

// The elements live inside the object, all kCapacity of them constructed from the start; `size_`
// tells how many are in use.
template <typename T, int kCapacity>
class BoundedVector {
 public:
  BoundedVector() = default;

  /// `items` must fit.
  explicit BoundedVector(std::span<const T> items) {
    for (const T& item : items) push_back(item);
  }

  // Requires size() < kCapacity, since the item goes straight into the slot at `size_`.
  void push_back(const T& item) { items_[size_++] = item; }
  // Resets the count alone; old elements stay in storage until overwritten.
  void clear() { size_ = 0; }

  [[nodiscard]] int size() const { return size_; }
  [[nodiscard]] bool empty() const { return size_ == 0; }

  [[nodiscard]] T* begin() { return items_.data(); }
  [[nodiscard]] T* end() { return begin() + size_; }
  [[nodiscard]] const T* begin() const { return items_.data(); }
  [[nodiscard]] const T* end() const { return begin() + size_; }

  // Valid indices run from 0 to size() - 1, so front() and back() need a non-empty list.
  [[nodiscard]] T& operator[](int index) { return std::span(begin(), end())[index]; }
  [[nodiscard]] const T& operator[](int index) const { return std::span(begin(), end())[index]; }
  [[nodiscard]] const T& front() const { return (*this)[0]; }
  [[nodiscard]] const T& back() const { return (*this)[size_ - 1]; }

 private:
  std::array<T, kCapacity> items_{};
  int size_ = 0;
};

}  // namespace ostrabel::fitting
