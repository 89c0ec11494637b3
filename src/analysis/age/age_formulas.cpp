/*
 * Computes an age by dividing the dose a sample has taken up by the dose rate it was exposed to,
 * and estimates the error. ComputeAge() runs an AgeComputation once. It builds the alpha, beta and
 * gamma dose rates, turns them into shares of their total, weights the errors with those shares,
 * and only then forms the age. The steps pass their values on through the result member r_, so
 * their order matters. Parts that a dosimeter replaces stay 0 there. A result that is not finite
 * is discarded.
 */
#include "analysis/age/age_formulas.h"

#include <cmath>

#include "fitting/numerics/gamma_functions.h"

namespace ostrabel::analysis {
namespace {

using fitting::Square;
using records::AgeConstants;

/// Where U and Th were not counted apart, one count in 4.16 is taken to come from the U series.
constexpr double kCountsPerUCount = 4.16;
constexpr double kMilliradPerRad = 1000;
/// The square of the 5 % allowed for a measurement or calibration that states no error of its own.
constexpr double kFivePercent = 25;
constexpr double kThURatioVariance = 30;

/// The squared percentage of an error in a value. No error is none at all, even in a value of 0.
double Variance(double error, double value) { return error == 0 ? 0 : Square(100 * error / value); }

// The factor by which water lowers a dose rate. With an attenuation of 1.5, water of 0.2 and a
// saturation of 0.5 it is 1 / 1.15, or about 0.87; dry material gives 1.
double WetFraction(double attenuation, double water, double saturation) {
  return 1 / (attenuation * water * saturation + 1);
}

struct Radioactivity {
  double u_count_rate;
  double th_count_rate;
  double k2o;
};

// A count rate of 4.16 splits into 1 for U and 3.16 for Th.
Radioactivity SplitCountRate(double count_rate, double k2o) {
  const double u_count_rate = count_rate / kCountsPerUCount;
  return {u_count_rate, count_rate - u_count_rate, k2o};
}

class AgeComputation {
 public:
  AgeComputation(const AgeInputs& inputs, const AgeOptions& options, const AgeConstants& constants)
      : in_(inputs), options_(options), constants_(constants) {}

  AgeResults Run() {
    // Needed even when U and Th were counted apart, because CountVariance() divides by it.
    r_.net_count_rate = in_.count_rate + in_.count_added - in_.count_taken_off;
    const Radioactivity sample = options_.separate_u_th_counts
                                     ? Radioactivity{in_.u_count_rate, in_.th_count_rate, in_.k2o}
                                     : SplitCountRate(r_.net_count_rate, in_.k2o);
    ComputeAlphaDoseRate(sample);
    ComputeBetaDoseRate(sample);
    ComputeGammaDoseRate(sample);
    ComputeShares();
    AnalyseAgeErrors();
    // An equivalent dose of 550 rad with a supralinearity of 50 makes 600 rad. At 300 mrad/a that
    // is 600 * 1000 / 300 = 2000 years.
    r_.age = (in_.equivalent_dose + in_.supralinearity) * kMilliradPerRad / r_.total;
    // The variance is a squared percentage of the age: 64 means 8 %, or 160 years in 2000. The
    // absolute value keeps the error positive when the age is negative.
    r_.age_error = std::abs(r_.age) / 100 * std::sqrt(r_.overall_variance);
    return r_;
  }

 private:
  void ComputeAlphaDoseRate(const Radioactivity& sample) {
    const double factor = in_.a_value * WetFraction(constants_.tha, in_.water, in_.saturation);
    r_.alpha_u = constants_.tuadr * sample.u_count_rate * factor;
    r_.alpha_th = constants_.tthadr * sample.th_count_rate * factor;
    r_.alpha = r_.alpha_u + r_.alpha_th;
  }

  void ComputeBetaDoseRate(const Radioactivity& sample) {
    const double factor = in_.beta_factor * WetFraction(constants_.thb, in_.water, in_.saturation);
    if (options_.beta_tld) {
      // The dosimeter's reading is still corrected for water and scaled by the beta factor.
      // Leaving here keeps the U, Th and K parts at 0, on which the error terms rely.
      r_.beta = in_.beta_tld * factor;
      return;
    }
    r_.beta_u = constants_.tubdr * sample.u_count_rate * factor;
    r_.beta_th = constants_.tthbdr * sample.th_count_rate * factor;
    r_.beta_k = constants_.tkbdr * sample.k2o * factor;
    r_.beta = r_.beta_u + r_.beta_th + r_.beta_k;
  }

  void ComputeGammaDoseRate(const Radioactivity& sample) {
    r_.cosmic = in_.cosmic;
    // These enter the errors wherever the gamma dose rate comes from.
    if (!options_.separate_u_th_counts) {
      r_.soil_net_count_rate =
          in_.soil_count_rate + in_.soil_count_added - 0.5 * in_.soil_count_half_taken_off;
      // Mix() is linear, so these two add up to the mixture that SoilAndRock() forms. They are
      // kept apart because the rock variance needs their difference.
      r_.weighted_soil_count_rate = Mix(r_.soil_net_count_rate, 0);
      r_.weighted_rock_count_rate = Mix(0, in_.rock_count_rate);
    }
    if (options_.gamma_tld) {
      // A buried dosimeter has seen the water and the cosmic rays for itself.
      r_.gamma = in_.gamma_tld;
    } else if (options_.gamma_from_sample) {
      // The sample's own water applies here, since its radioactivity stands in for that of the
      // surroundings.
      SumGamma(sample, in_.water);
    } else {
      const Radioactivity surroundings = SoilAndRock();
      r_.mixture_k2o = surroundings.k2o;
      r_.weighted_soil_water = Mix(in_.soil_water, 0);
      SumGamma(surroundings, r_.weighted_soil_water);
    }
  }

  // A rock fraction of 0.25 takes three quarters of the soil value and one quarter of the rock
  // value. With 0 as one argument it gives the other's weighted contribution alone.
  [[nodiscard]] double Mix(double soil, double rock) const {
    return (1 - in_.rock_fraction) * soil + in_.rock_fraction * rock;
  }

  [[nodiscard]] Radioactivity SoilAndRock() const {
    const double k2o = Mix(in_.soil_k2o, in_.rock_k2o);
    // Reads the net soil count rate from r_, so ComputeGammaDoseRate() has to set it before
    // calling this.
    if (!options_.separate_u_th_counts)
      return SplitCountRate(Mix(r_.soil_net_count_rate, in_.rock_count_rate), k2o);
    return {Mix(in_.soil_u_count_rate, in_.rock_u_count_rate),
            Mix(in_.soil_th_count_rate, in_.rock_th_count_rate), k2o};
  }

  void SumGamma(const Radioactivity& source, double water) {
    const double factor = WetFraction(constants_.thg, water, in_.saturation);
    r_.gamma_u = constants_.tugdr * source.u_count_rate * factor;
    r_.gamma_th = constants_.tthgdr * source.th_count_rate * factor;
    r_.gamma_k = constants_.tkgdr * source.k2o * factor;
    // The cosmic part is included here but belongs to neither the U and Th share nor the K share,
    // so those two can add up to less than the gamma share.
    r_.gamma = in_.cosmic + r_.gamma_u + r_.gamma_th + r_.gamma_k;
  }

  // Needs all three dose rates. A total of 0 makes the quotients infinite or NaN, which
  // ComputeAge() catches at the end.
  void ComputeShares() {
    r_.total = r_.alpha + r_.beta + r_.gamma;
    r_.alpha_share = r_.alpha / r_.total;
    r_.beta_share = r_.beta / r_.total;
    r_.gamma_share = r_.gamma / r_.total;
    r_.beta_u_th_share = (r_.beta_u + r_.beta_th) / r_.total;
    r_.beta_k_share = r_.beta_k / r_.total;
    r_.gamma_u_th_share = (r_.gamma_u + r_.gamma_th) / r_.total;
    r_.gamma_k_share = r_.gamma_k / r_.total;
  }

  // Published errors rest on these terms exactly as they are, lopsided though some of them look.
  void AnalyseAgeErrors() {
    r_.dose_variance = Variance((1 - r_.alpha_share) * in_.equivalent_dose_error, in_.equivalent_dose) +
                       Variance(in_.supralinearity_error, in_.equivalent_dose + in_.supralinearity) +
                       Variance(r_.alpha_share * in_.a_value_error, in_.a_value);
    r_.dose_rate_variance = DoseRateVariance();
    // Without rock there is no contrast to allow for, and skipping the term also avoids dividing
    // by a gamma dose rate of 0.
    if (in_.rock_fraction > 0) {
      const double contrast = r_.weighted_soil_count_rate - r_.weighted_rock_count_rate;
      r_.rock_variance = Variance(in_.rock_fraction * r_.gamma_share * contrast, r_.gamma);
    }
    r_.random_variance = r_.dose_variance + r_.dose_rate_variance + r_.rock_variance;

    r_.calibration_variance = CalibrationVariance();
    // Counting U and Th apart makes the assumed ratio irrelevant to the sample's beta dose rate,
    // so its share drops out.
    const double beta_from_ratio = options_.separate_u_th_counts ? 0 : r_.beta_u_th_share;
    r_.th_u_variance = kThURatioVariance * (Square(beta_from_ratio) + Square(r_.gamma_u_th_share));
    r_.count_variance = CountVariance();
    const double sample_water =
        (constants_.tha * r_.alpha_share + constants_.thb * r_.beta_share) * in_.water;
    const double soil_water = constants_.thg * r_.gamma_share * in_.soil_water;
    r_.water_variance = Square(100 * in_.saturation_error * (sample_water + soil_water));
    r_.systematic_variance =
        r_.calibration_variance + r_.th_u_variance + r_.count_variance + r_.water_variance;

    // Squared percentages can simply be added: 9 random and 16 systematic make 25, an error of 5
    // %.
    r_.overall_variance = r_.random_variance + r_.systematic_variance;
  }

  // The parts of a dose rate that a dosimeter measured have a share of 0, so they drop out of the sums.

  [[nodiscard]] double DoseRateVariance() const {
    const double counted = Square(r_.alpha_share + r_.beta_u_th_share);
    if (!options_.beta_tld && !options_.gamma_tld) {
      return kFivePercent *
             (counted + Square(r_.beta_k_share) + Square(r_.beta_u_th_share) + Square(r_.gamma_k_share));
    }
    double variance = kFivePercent * (counted + Square(r_.gamma_u_th_share) + Square(r_.gamma_k_share));
    // Weighted by its share, a dosimeter error of 10 % in a beta dose rate that makes up half the
    // total adds 5 % squared, or 25.
    if (options_.beta_tld) variance += Variance(r_.beta_share * in_.beta_tld_error, in_.beta_tld);
    if (options_.gamma_tld) variance += Variance(r_.gamma_share * in_.gamma_tld_error, in_.gamma_tld);
    return variance;
  }

  [[nodiscard]] double CalibrationVariance() const {
    const double beta_tld = options_.beta_tld ? r_.beta_share : 0;
    const double gamma_tld = options_.gamma_tld ? r_.gamma_share : 0;
    const double beta_source = 1 - r_.alpha_share - beta_tld - gamma_tld;
    // One calibration affects these parts together, so their shares are added before squaring.
    // Shares of 0.3, 0.2 and 0.1 give 25 * 0.36 = 9; squared one by one they would give only 3.5.
    const double alpha_counter = r_.alpha_share + r_.beta_u_th_share + r_.gamma_u_th_share;
    const double potassium = r_.beta_k_share + r_.gamma_k_share;
    return kFivePercent * (Square(r_.alpha_share) + Square(beta_source) + Square(alpha_counter) +
                           Square(potassium) + Square(beta_tld) + Square(gamma_tld));
  }

  [[nodiscard]] double CountVariance() const {
    double variance = 0;
    // Dividing by a net rate of 0 would make the variance infinite and lose the age, even where
    // separate U and Th counts supply the dose rates. With a share of 0.6, 2 taken off and a net
    // rate of 10, the term is (100 * 1.2 / 40) squared, or 9.
    if (r_.net_count_rate != 0) {
      variance +=
          Variance((r_.alpha_share + r_.beta_u_th_share) * in_.count_taken_off, 4 * r_.net_count_rate);
    }
    if (r_.soil_net_count_rate != 0) {
      variance += Variance(r_.gamma_u_th_share * in_.soil_count_half_taken_off, 2 * r_.soil_net_count_rate);
    }
    return variance;
  }

  const AgeInputs& in_;
  const AgeOptions& options_;
  const AgeConstants& constants_;
  AgeResults r_;
};

}  // namespace

std::optional<AgeResults> ComputeAge(const AgeInputs& inputs, const AgeOptions& options,
                                     const AgeConstants& constants) {
  // The object only refers to its arguments, so it is used up within this expression and hands its
  // results back by value.
  const AgeResults results = AgeComputation(inputs, options, constants).Run();
  // Every quotient ends up in one of these two.
  if (!std::isfinite(results.total) || !std::isfinite(results.age_error)) return std::nullopt;
  return results;
}

}  // namespace ostrabel::analysis
