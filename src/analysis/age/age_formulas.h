// From the equivalent dose and the radioactivity of a sample and its surroundings to its age.
#pragma once

#include <optional>

#include "records/label_file.h"

namespace ostrabel::analysis {

struct AgeOptions {
  bool beta_tld = false;   ///< The beta dose rate was measured with a dosimeter.
  bool gamma_tld = false;  ///< So was the gamma dose rate.
  bool separate_u_th_counts = false;
  bool gamma_from_sample = false;  ///< The surroundings are like the sample, not a mixture of soil and rock.
};

/// Doses are in rad, dose rates in mrad/a, alpha count rates per ks and cm2, K2O in per cent by weight, and
/// water as its weight at saturation over the dry weight.
struct AgeInputs {
  double equivalent_dose = 0, equivalent_dose_error = 0;
  double supralinearity = 0, supralinearity_error = 0;
  double a_value = 0, a_value_error = 0;

  // The sample. Its net count rate is the count rate with one correction added and one taken off.
  double count_rate = 0, count_added = 0, count_taken_off = 0;
  double u_count_rate = 0, th_count_rate = 0;
  double k2o = 0;
  double water = 0;
  double saturation = 0, saturation_error = 0;  ///< The fraction of saturation, of sample and soil alike.

  double beta_factor = 0;
  double beta_tld = 0, beta_tld_error = 0;

  // The surroundings.
  double cosmic = 0;
  double rock_fraction = 0;
  double soil_water = 0;
  double soil_count_rate = 0, soil_count_added = 0, soil_count_half_taken_off = 0;
  double soil_u_count_rate = 0, soil_th_count_rate = 0;
  double soil_k2o = 0;
  double rock_count_rate = 0;
  double rock_u_count_rate = 0, rock_th_count_rate = 0;
  double rock_k2o = 0;
  double gamma_tld = 0, gamma_tld_error = 0;
};

struct AgeResults {
  double age = 0, age_error = 0;  ///< Years.

  // Dose rates, and the parts of each that come from U, Th and K.
  double total = 0;
  double alpha = 0, alpha_u = 0, alpha_th = 0;
  double beta = 0, beta_u = 0, beta_th = 0, beta_k = 0;
  double gamma = 0, gamma_u = 0, gamma_th = 0, gamma_k = 0, cosmic = 0;

  // Fractions of the total dose rate.
  double alpha_share = 0, beta_share = 0, gamma_share = 0;
  double beta_u_th_share = 0, beta_k_share = 0, gamma_u_th_share = 0, gamma_k_share = 0;

  // Errors of the age, each the square of a percentage.
  double dose_variance = 0, dose_rate_variance = 0, rock_variance = 0;
  double calibration_variance = 0, spare_variance = 0, th_u_variance = 0, count_variance = 0,
         water_variance = 0;
  double random_variance = 0, systematic_variance = 0, overall_variance = 0;

  // Steps on the way, which a label file may show.
  double net_count_rate = 0, soil_net_count_rate = 0;
  double weighted_soil_water = 0, weighted_soil_count_rate = 0, weighted_rock_count_rate = 0;
  double mixture_k2o = 0;
};

/// Nothing when the inputs leave a quotient undefined, as a total dose rate of 0 does.
[[nodiscard]] std::optional<AgeResults> ComputeAge(const AgeInputs& inputs, const AgeOptions& options,
                                                   const records::AgeConstants& constants);

}  // namespace ostrabel::analysis
