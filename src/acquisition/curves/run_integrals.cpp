/*
 * Sums a curve over the temperature range from the parameters, finds its highest point there and
 * prints both, with more detail in the longer print forms. For a subtracted curve the peak is
 * first entered in the run table, and then a short-lived Summary does the printing. Its
 * constructor switches the printer to condensed print and End switches it back, so each Summary
 * must make exactly one of its two public print calls. Regenerative modes print sums over channel
 * windows or the test-dose peak instead of the range.
 */
#include "acquisition/curves/run_integrals.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "acquisition/curves/net_curve.h"
#include "records/numbers.h"

namespace ostrabel::acquisition {
namespace {

using records::Curve;
using records::CurveRecord;
using records::Round;

constexpr int kBlocksPerRow = 5;

double SumOver(const Curve& curve, int first, int last) {
  double sum = 0;
  // Clamps both ends to the curve, so a range that reaches outside it is cut short and one that is
  // reversed sums to 0.
  for (int i = std::max(first, 0); i <= std::min(last, records::kLastPoint); ++i) sum += curve[i];
  return sum;
}

struct RangeSummary {
  double sum = 0;
  records::Peak peak;
};

RangeSummary Summarise(const CurveRecord& record, int low, int high) {
  // A point stands for five degrees and the upper limit is exclusive: 100 to 200 C gives points 20
  // to 39, that is 100 to 195 C. A curve that ended earlier shortens the range.
  const int first = std::max(Round(low / 5.0), 0);
  const int last = std::min(record.last_point, Round(high / 5.0) - 1);
  RangeSummary summary{SumOver(record.points, first, last), {}};
  for (int i = first; i <= last; ++i) {
    // The strict comparison keeps the first of several equal maxima.
    if (record.points[i] > summary.peak.height) summary.peak = {record.points[i], i * records::kPointSpacing};
  }
  return summary;
}

/// One printed summary, between the printer's commands for condensed and normal print.
class Summary {
 public:
  explicit Summary(Station& station) : station_(station), printer_(station.console.printer()) {
    printer_.SendCommand(station.default_printer().condensed_command);
    if (!long_form()) return;
    printer_.PrintLine();
    printer_.PrintLine();
  }

  void PrintShortShine(double signal) {
    printer_.PrintLine("1 point, (short shine)");
    printer_.PrintLine();
    printer_.PrintLine(fmt::format("{:10.0f}  {}", signal, station_.TimeOfDay()));
    End();
  }

  void PrintCurve(const CurveRecord& record, const RangeSummary& range, CurveStage stage) {
    const bool osl = record.run_kind() >= records::kFirstOslRunKind;
    const bool regenerative = station_.mode.regenerative();
    PrintHeading(record.last_point, osl);
    if (!station_.short_form_printing) {
      if (!regenerative) {
        PrintBlocks(record.points, osl);
      } else if (osl) {
        PrintWindows(record);
      } else {
        PrintTestDosePeak(record.points);
      }
      printer_.PrintLine();
    }
    if (!regenerative) {
      printer_.PrintLine(fmt::format("Maximum intensity in range {:3}-{:3}C is {:12.1f} at {:3}C", low(),
                                     high(), range.peak.height, range.peak.temperature));
    }
    // Only a raw glow curve is tagged, as signal or background by its measurement flag.
    if (stage == CurveStage::kRaw && !osl) printer_.Print(record.measurement ? "TL: " : "BG: ");
    if (!regenerative) {
      printer_.PrintLine(fmt::format("Integral over range is{:12.1f}  {}", range.sum, station_.TimeOfDay()));
    }
    End();
  }

 private:
  [[nodiscard]] bool long_form() const { return station_.print_mode == PrintMode::kLongForm; }
  [[nodiscard]] int low() const { return station_.parameters().tl_integral_low; }
  [[nodiscard]] int high() const { return station_.parameters().tl_integral_high; }

  void PrintHeading(int last_point, bool osl) {
    if (!long_form()) {
      // A shine counts its channels from 1, so its last index is the count; a glow curve starts at
      // point 0 and has one more.
      printer_.PrintLine(osl ? fmt::format("{:3} OSL channels ", last_point)
                             : fmt::format("{:3} points ", last_point + 1));
    } else if (osl) {
      printer_.Print(fmt::format("{:3} points, 10Ch integrals from{:4} to{:4}Ch", last_point, low(), high()));
    } else {
      printer_.PrintLine(
          fmt::format("{:3} points, 10C integrals from{:4} to{:4}C", last_point + 1, low(), high()));
    }
  }

  /// The sums over each ten degrees.
  void PrintBlocks(const Curve& curve, bool osl) {
    const auto label = [&](int degrees) { printer_.Print(fmt::format("{:3}C{}", degrees, osl ? 'h' : ' ')); };
    label(low());
    // Two points make a block of ten degrees. For 100 to 200 C the blocks run from 10 to 19, from
    // points 20 and 21 to points 38 and 39, which is the same range that Summarise covers.
    const int last = std::min(Round((high() - 10) / 10.0), records::kLastPoint / 2);
    for (int block = std::max(Round(low() / 10.0), 0); block <= last; ++block) {
      printer_.Print(fmt::format("{:11.0f}", SumOver(curve, 2 * block, 2 * block + 1)));
      // Rows break at multiples of 50 degrees, not after five blocks from the start: from 80 C the
      // first row holds only the blocks at 80 and 90, and the next is labelled 100.
      if ((block + 1) % kBlocksPerRow != 0) continue;
      printer_.PrintLine();
      label((block + 1) * 10);
    }
  }

  void PrintWindows(const CurveRecord& record) {
    const std::vector<Curve>& net = station_.curves.net_curves;
    // The windows of a signal are summed over the net curve when there is one; a background run,
    // or a signal without a net curve, uses the points as measured.
    const Curve& curve = record.measurement && !net.empty() ? net.front() : record.points;
    const records::WindowChannels& channels = station_.parameters().sar_block.channels;
    std::string sums;
    for (const auto [first, last] : {channels.luminescence, channels.background, channels.tail}) {
      // A window whose last channel is 0 is not in use. The labels go out at once while the sums
      // are gathered for the next line; both are ten characters wide, so each sum stands under its
      // label.
      if (last == 0) continue;
      printer_.Print(fmt::format(" Ch{:3}-{:3}", first, last));
      sums += fmt::format("{:9.0f} ", SumOver(curve, first, last));
    }
    printer_.PrintLine();
    printer_.Print(sums);
  }

  void PrintTestDosePeak(const Curve& curve) {
    const auto [first, last] = TestDosePeakRegion(station_.parameters());
    printer_.Print(fmt::format("Integral {}-{}C: {:11.0f}", first, last, SumOver(curve, first, last)));
  }

  void End() {
    printer_.SendCommand(station_.default_printer().normal_command);
    // Single-aliquot modes get no blank line between one summary and the next.
    if (!station_.mode.single_aliquot() && (long_form() || !station_.short_form_printing))
      printer_.PrintLine();
  }

  Station& station_;
  ui::PrinterChannel& printer_;
};

}  // namespace

void PrintRunIntegrals(Station& station, const CurveRecord& record, CurveStage stage) {
  if (!station.printing()) return;
  const records::SystemParameters& parameters = station.parameters();
  const RangeSummary range = Summarise(record, parameters.tl_integral_low, parameters.tl_integral_high);
  // The last signal may have been taken off the run table since, so its run is looked up before
  // the entry is changed. The entry is reached only when the station is printing.
  if (const std::optional<RawRun>& signal = station.curves.last_signal;
      stage == CurveStage::kSubtracted && signal && station.data.runs().Holds(signal->run)) {
    records::RunEntry& entry = station.data.runs()[signal->run];
    entry.peak_height = range.peak.height;
    entry.peak_temperature = range.peak.temperature;
  }
  Summary(station).PrintCurve(record, range, stage);
}

void PrintRunIntegrals(Station& station, double signal) {
  if (station.printing()) Summary(station).PrintShortShine(signal);
}

}  // namespace ostrabel::acquisition
