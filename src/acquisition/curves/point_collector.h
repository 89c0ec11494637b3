// Puts a curve together from the status lines that carry its points, some of which may never arrive.
#pragma once

#include <vector>

#include "acquisition/curves/curve_memory.h"

namespace ostrabel::acquisition {

inline constexpr int kMaxRawPoints = 1020;

struct CurveForm {
  bool osl = false;
  int counters = 1;
  /// A ramped shine comes as up to 1020 raw points, of which so many are summed into each point of the curve.
  /// Without it, a raw point is a point of the curve.
  std::optional<int> raw_per_point{};
};

class PointCollector {
 public:
  explicit PointCollector(const CurveForm& form);

  [[nodiscard]] const CurveForm& form() const { return form_; }

  /// Takes the point of a line that was sent while the reader recorded. A damaged line counts when its point
  /// is the next one, since its counts were then read before the damage.
  void TakeLine(const reader::ReaderStatus& status, bool decoded);
  /// The point number on the first line after the curve tells whether its last points were lost.
  void TakeTail(int reported_point);
  /// Extends the curve to the highest point so far. A gap is bridged, for the time being, from its
  /// neighbours.
  void TransferNewPoints();

  /// -1 before the first transfer.
  [[nodiscard]] int last_point() const { return last_point_; }
  [[nodiscard]] const records::Curve& curve(int counter) const { return curves_.at(counter); }
  /// Of points 1 to the last.
  [[nodiscard]] double Sum(int counter) const;

  /// The raw points to ask for again. The very first points are not worth a request on their own account.
  [[nodiscard]] std::vector<int> MissingPoints() const;
  [[nodiscard]] const Counts& raw_point(int point) const { return raw_.at(point).counts; }
  void Replace(int raw_point, const Counts& counts);

 private:
  struct RawPoint {
    Counts counts{};
    bool received = false;
  };

  [[nodiscard]] int raw_per_point() const { return form_.raw_per_point.value_or(1); }
  [[nodiscard]] int last_raw_point() const { return static_cast<int>(raw_.size()) - 1; }
  [[nodiscard]] int FirstRawPointOf(int point) const;
  void FillMissingPoint(int raw_point);
  void SumPoint(int point);

  CurveForm form_;
  std::vector<RawPoint> raw_;
  std::vector<records::Curve> curves_;
  int highest_point_;
  int last_point_ = -1;
};

}  // namespace ostrabel::acquisition
