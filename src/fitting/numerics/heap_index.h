// Sorting by index, so that several parallel lists can follow one key.
#pragma once

#include <span>

#include "fitting/numerics/bounded_vector.h"
#include "fitting/numerics/matrix.h"

namespace ostrabel::fitting {

/// The positions of at most kMaxPoints keys, counted from 0, in ascending order of key. A heapsort: equal
/// keys do not keep their order, but come out the same way on every machine.
[[nodiscard]] BoundedVector<int, kMaxPoints> HeapIndex(std::span<const double> keys);

}  // namespace ostrabel::fitting
