/*
 * Reduces each run's curve to a row of mean intensities, one per growth index.
 */
#include "processing/growth/data_buffer.h"

#include <algorithm>

#include "records/numbers.h"

namespace ostrabel::processing {

void DataBuffer::Store(int run, const records::SubtractedRecord& record, int last) {
  // Runs skipped over get empty rows, for which LastIndex gives -1.
  if (run >= std::ssize(rows_)) rows_.resize(run + 1);
  std::vector<float>& row = rows_[run];
  row.clear();

  const int spacing = grid_.axis() == GridAxis::kTemperature ? records::kPointSpacing : 1;
  const int width = grid_.step() / spacing;
  // Only whole bins are stored: temperatures start at point 200 / 5 = 40 with a width of 2, so a
  // curve ending at point 44 gives 40-41 and 42-43.
  for (int first = grid_.first() / spacing; first + width - 1 <= std::min(last, records::kLastPoint);
       first += width) {
    // Published doses depend on the rounding of every partial sum.
    double sum = 0;
    for (int point = first; point < first + width; ++point)
      sum = records::SinglePrecision(sum + record.values[point]);
    // Raising negative means to 0 keeps them distinct from kNoValue.
    row.push_back(static_cast<float>(std::max(0.0, sum / width)));
  }
}

double DataBuffer::GetDataBufferValue(int run, int index) const {
  return index >= 0 && index <= LastIndex(run) ? rows_[run][index] : kNoValue;
}

int DataBuffer::LastIndex(int run) const {
  return run >= 0 && run < std::ssize(rows_) ? static_cast<int>(rows_[run].size()) - 1 : -1;
}

}  // namespace ostrabel::processing
