// What the viewer shows, apart from any screen: curves, captions and the legend.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "files/data/data_file_set.h"
#include "records/system_parameters.h"

namespace ostrabel::processing {

/// The intensity axis is not set or fitted to less.
inline constexpr double kLeastLookScale = 100;

enum class LookAxis {
  kTemperature,
  kChannels,
  kMixed,   ///< Temperature below the plot and OSL channels above it.
  kShines,  ///< The successive shines of a single aliquot.
};

/// Places along the axis are counted in points, channels or shines.
struct Trace {
  double start = 0;
  std::vector<double> values;
  bool background = false;
  int run_kind = records::kTlRunKind;
};

struct ListedCurve {
  int number = 0;  ///< Of the run, or of the disk: the operator chose it by that number.
  std::string legend;
  double peak_place = 0;
  double peak_height = 0;
};

struct LookPicture {
  std::string title;
  LookAxis axis = LookAxis::kTemperature;
  std::string file_name;
  std::string caption;  ///< When a single run or disk is shown.
  std::string note;     ///< What was done to raw curves for display.
  std::vector<Trace> traces;
  std::vector<ListedCurve> list;  ///< Of subtracted data.
  /// What the intensity axis has to hold, where that is known.
  std::optional<double> highest;
};

/// A measurement and its TL background, both smoothed by the filter.
platform::IoResult<LookPicture> RawRunPicture(const files::DataFileSet& data, int run,
                                              records::CurveFilter filter);
/// The shines of an entry of an additive file's aliquot table.
platform::IoResult<LookPicture> RawDiskPicture(const files::DataFileSet& data, int aliquot);

/// The marked runs, the brightest first.
platform::IoResult<LookPicture> SubtractedRunsPicture(const files::DataFileSet& data,
                                                      const records::RunSelection& marks);
/// The growth of the marked entries of the aliquot table.
[[nodiscard]] LookPicture DiskGrowthPicture(const files::DataFileSet& data,
                                            const records::RunSelection& marks);

}  // namespace ostrabel::processing
