/*
 * Keeps raw points as they arrive and turns them into curve points in a separate step, so that
 * lost ones can be mended later. Taking a line or the tail can raise the highest point seen; the
 * transfer then advances the curve to it, bridging gaps and summing raw points. A replacement may
 * come after the transfer, and then its curve point is summed again.
 */
#include "acquisition/curves/point_collector.h"

#include <algorithm>
#include <numeric>

namespace ostrabel::acquisition {

PointCollector::PointCollector(const CurveForm& form)
    : form_(form),
      raw_(form.raw_per_point ? kMaxRawPoints + 1 : records::kCurvePoints),
      curves_(form.counters),
      highest_point_(form.osl ? 0 : -1) {}

void PointCollector::TakeLine(const reader::ReaderStatus& status, bool decoded) {
  if (!decoded && status.point_number != highest_point_ + 1) return;
  if (form_.osl ? status.state != reader::ReaderState::kOslShine : !IsRamping(status.state)) return;
  const int point = status.point_number > last_raw_point() ? 0 : status.point_number;
  highest_point_ = std::max(highest_point_, point);
  raw_[point].received = true;
  Replace(point, status.counts);
}

void PointCollector::TakeTail(int reported_point) {
  if (reported_point <= last_raw_point()) highest_point_ = std::max(highest_point_, reported_point);
}

void PointCollector::TransferNewPoints() {
  // Integer division truncates toward zero, so with 4 raw points to a point -1 / 4 would be 0 and
  // start a curve before any line had come.
  if (highest_point_ < 0) return;
  while (last_point_ < std::min(highest_point_ / raw_per_point(), records::kLastPoint)) {
    ++last_point_;
    for (int raw = FirstRawPointOf(last_point_); raw <= last_point_ * raw_per_point(); ++raw) {
      // A bridged point stays marked as not received, so MissingPoints still lists it.
      if (!raw_[raw].received) FillMissingPoint(raw);
    }
    SumPoint(last_point_);
  }
}

double PointCollector::Sum(int counter) const {
  const records::Curve& points = curve(counter);
  return std::accumulate(points.begin() + 1, points.end(), 0.0);
}

std::vector<int> PointCollector::MissingPoints() const {
  std::vector<int> missing;
  for (int raw = form_.osl ? 1 : 0; raw <= last_point_ * raw_per_point(); ++raw) {
    if (!raw_[raw].received) missing.push_back(raw);
  }
  if (!missing.empty() && missing.back() <= 1) missing.clear();
  return missing;
}

void PointCollector::Replace(int raw_point, const Counts& counts) {
  raw_.at(raw_point).counts = counts;
  // Rounds up: with 4 raw points to a point, raw points 5 to 8 belong to point 2, and raw point 0
  // to point 0.
  const int point = (raw_point + raw_per_point() - 1) / raw_per_point();
  if (point <= last_point_) SumPoint(point);
}

int PointCollector::FirstRawPointOf(int point) const {
  return std::max((point - 1) * raw_per_point() + 1, 0);
}

void PointCollector::FillMissingPoint(int raw_point) {
  // Nothing is known of the light before the curve began.
  if (raw_point < (form_.osl ? 2 : 1)) return;
  // Filling runs upwards, so the point before may itself be bridged. Between 10 and 16 with two
  // points lost, the first becomes 10 and the second (10 + 16) / 2 = 13.
  Counts& counts = raw_[raw_point].counts = raw_[raw_point - 1].counts;
  if (raw_point == last_raw_point() || !raw_[raw_point + 1].received) return;
  std::ranges::transform(counts, raw_[raw_point + 1].counts, counts.begin(),
                         [](double before, double after) { return (before + after) / 2; });
}

void PointCollector::SumPoint(int point) {
  for (int counter = 0; counter < form_.counters; ++counter) {
    double& sum = curves_[counter][point] = 0;
    for (int raw = FirstRawPointOf(point); raw <= point * raw_per_point(); ++raw) {
      sum += raw_[raw].counts[counter];
    }
  }
}

}  // namespace ostrabel::acquisition
