// Data files for tests, described run by run.
//
//   WriteDataFile(pc, "DATA\\A.DAT", {Glow(1).Natural().Points([](int i) { return 100 + 10 * i; }),
//                                     Glow(1).Background(),
//                                     Shine(2, {0, 2, 2, 0}).Beta(100).Channels({1236, 569, 341, 65})});
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "records/aliquot_record.h"
#include "records/curve_record.h"
#include "support/test_pc.h"

namespace ostrabel::test {

/// Starts as a measurement that is not natural, with beta and alpha rates of 0.1, dated 21-Dec-1998.
struct CurveRun {
  records::CurveRecord record;
  records::SubtractedRecord subtracted;

  CurveRun& Natural();
  CurveRun& Background();
  CurveRun& Normalization();
  CurveRun& Regenerative();
  /// Irradiation times. The gamma rate becomes 0.1 too.
  CurveRun& Alpha(double time);
  CurveRun& Beta(double time);
  CurveRun& Gamma(double time);
  CurveRun& Bleached(double minutes, bool before_irradiation, std::string_view filter = "none  ");
  CurveRun& LastPoint(int index);
  CurveRun& Remark(std::string_view remark);
  /// OSL, in counts per second.
  CurveRun& BackgroundRate(double rate);
  /// Gives the points 0 to the last their values.
  CurveRun& Points(const std::function<double(int)>& value);
  /// The points from 1 on.
  CurveRun& Channels(const std::vector<double>& values);
  /// The companion record: `head` from index 0 on, then what `rest` gives up to the last point.
  CurveRun& Subtracted(const std::vector<double>& head, const std::function<double(int)>& rest = {});
  CurveRun& With(const std::function<void(records::CurveRecord&)>& change);
};

/// A TL run to 495 C at 5 C/s.
[[nodiscard]] CurveRun Glow(int disk);
/// An OSL run at 50 % power; its last point is the plan's last channel.
[[nodiscard]] CurveRun Shine(int disk, const records::TimeBasePoints& points,
                             int run_kind = records::kFirstOslRunKind);

/// Starts as an undosed measurement of one second.
struct ShortShineRun {
  records::AliquotRecord record;
  records::AliquotSubRecord subtracted;

  ShortShineRun& Natural();
  ShortShineRun& Background();
  /// At a rate of 0.1.
  ShortShineRun& Beta(double time);
  ShortShineRun& Preheat(int temperature, int seconds);
  ShortShineRun& Subtracted(double signal);
  ShortShineRun& With(const std::function<void(records::AliquotRecord&)>& change);
};

[[nodiscard]] ShortShineRun ShortShine(int disk, double counts);

struct DataFileExtras {
  int place_holders = 0;
  bool companion = true;
};

/// Numbers the runs from 0. The companion gets a record for each run that is not a background.
void WriteDataFile(TestPc& pc, std::string_view path, const std::vector<CurveRun>& runs,
                   const DataFileExtras& extras = {});
void WriteAliquotFile(TestPc& pc, std::string_view path, const std::vector<ShortShineRun>& runs,
                      const DataFileExtras& extras = {});

// Every whole record of a file, place holders included.

[[nodiscard]] std::vector<records::CurveRecord> StoredCurves(const TestPc& pc, std::string_view path);
[[nodiscard]] std::vector<records::SubtractedRecord> StoredSubtracted(const TestPc& pc,
                                                                      std::string_view path);
[[nodiscard]] std::vector<records::AliquotRecord> StoredAliquots(const TestPc& pc, std::string_view path);
[[nodiscard]] std::vector<records::AliquotSubRecord> StoredAliquotSubs(const TestPc& pc,
                                                                       std::string_view path);

}  // namespace ostrabel::test
