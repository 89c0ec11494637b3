/*
 * Puts growth points in order of dose and tests a set for enough different doses or for a flat
 * signal; neither test needs sorted points.
 */
#include "fitting/points.h"

#include <algorithm>

#include "fitting/numerics/heap_index.h"

namespace ostrabel::fitting {

void SortByDose(PointSet& points) {
  BoundedVector<double, kMaxPoints> doses;
  for (const GrowthPoint& point : points) doses.push_back(point.dose);

  const PointSet unsorted = points;
  points.clear();
  for (const int position : HeapIndex(doses)) points.push_back(unsorted[position]);
}

bool HasDistinctDoses(Points points, int count) {
  int found = 0;
  for (auto point = points.begin(); point != points.end() && found < count; ++point) {
    // A dose counts only where it first appears, so 0, 5, 5, 10 gives 3.
    if (std::ranges::find(points.begin(), point, point->dose, &GrowthPoint::dose) == point) ++found;
  }
  return found >= count;
}

bool AllSignalsEqual(Points points) {
  // An empty set or a single point counts as equal.
  return std::ranges::adjacent_find(points, std::ranges::not_equal_to{}, &GrowthPoint::signal) ==
         points.end();
}

}  // namespace ostrabel::fitting
