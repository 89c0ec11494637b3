// A run condensed to what the lists, plots and analyses need of it.
#pragma once

#include <string>

#include "records/aliquot_record.h"
#include "records/bleach_table.h"
#include "records/curve_record.h"
#include "records/run_categories.h"
#include "records/selection_id.h"

namespace ostrabel::records {

struct RunEntry {
  int disk = 0;
  int point_count = 0;           ///< The index of the last point of the raw curve.
  char dose_letter = ' ';        ///< 'A', 'B' or 'G': the last of these three that the sample was given.
  double dose = 0;               ///< Of that radiation alone.
  std::string run_type_text;     ///< "BG", "N", "N+1.25E1gB", "5.0000gG"; empty when there is nothing to say.
  std::string bleach_tag = " ";  ///< "B30M" is 30 minutes before the irradiation, "A2H" two hours after it.
  RunCategorySet categories;
  SelectionId selection;

  /// The run's record in the companion file. A background run has none, and carries the number of the
  /// measurement before it (-1 at the start).
  int subtracted_record_no = 0;
  bool selected = true;  ///< Cleared to leave the run out of the analyses.

  // These describe the subtracted curve.
  int subtracted_length = 0;  ///< The index of its last point.
  double norm_factor = 0;
  double shift = 0;  ///< Degrees C.
  double peak_height = 0;
  int peak_temperature = 0;

  [[nodiscard]] bool is_background() const { return run_type_text == "BG"; }
  [[nodiscard]] bool is_osl() const { return selection.is_osl(); }
  /// A background that a glow can be subtracted with. A treatment run, which reached no second point, is
  /// listed as a background all the same, and has no companion record.
  [[nodiscard]] bool is_glow_background() const { return is_background() && !is_osl() && point_count > 0; }
  /// A measurement that has not been deselected.
  [[nodiscard]] bool is_analysed() const { return selected && !is_background(); }
};

/// With `greek_letters` the dose codes use the alpha, beta and gamma of the IBM character set.
[[nodiscard]] RunEntry BuildRunEntry(const CurveRecord& record, BleachTable& bleaches, bool greek_letters);
[[nodiscard]] RunEntry BuildRunEntry(const AliquotRecord& record, bool greek_letters);

/// The longer text of run lists and printouts, such as "N+100.00Beta (top)+0.50hBL". The beta source's
/// position is named when `beta_position` is 'X', 'L' or 'H'.
[[nodiscard]] std::string DescribeTreatment(const CurveRecord& record, char beta_position = ' ');

}  // namespace ostrabel::records
