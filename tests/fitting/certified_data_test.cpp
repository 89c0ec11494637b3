// The fitters against the NIST Statistical Reference Datasets.

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "fitting/fit_cases.h"
#include "support/locations.h"

namespace ostrabel::fitting {
namespace {

// What one reference file gives: the points, each coefficient with its certified standard error,
// and the residual sum of squares. A part that is not found stays empty or zero.
struct CertifiedSet {
  Data data;
  std::vector<Estimate> coefficients;
  double residual_sum = 0;
};

class CertifiedData : public testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp() keeps the test body from running, so Read() may use the directory
    // without asking again.
    if (!test::ReferenceDirectory()) GTEST_SKIP() << "The reference data are absent.";
  }

  static CertifiedSet Read(const std::string& name) {
    constexpr int kFirstDataLine = 61;
    CertifiedSet set;
    std::ifstream file(*test::ReferenceDirectory() / "nist" / (name + ".dat"));
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
      std::istringstream fields(line);
      std::string label;
      double first = 0;
      double second = 0;
      // The line number is tested first, so a header line reaches the branches below with its
      // stream unread. In the data the signal comes before the dose.
      if (number >= kFirstDataLine && fields >> first >> second) {
        set.data.signals.push_back(first);
        set.data.doses.push_back(second);
      } else if (line.starts_with("Residual Sum of Squares:")) {
        set.residual_sum = std::stod(line.substr(line.find(':') + 1));
      } else if (fields >> label >> first >> second && label.starts_with('B')) {
        // Takes lines such as a label B0 followed by two numbers; the match is on a capital B.
        set.coefficients.push_back({first, second});
      }
    }
    return set;
  }

  // Errors of 1, because equal errors would be pooled from the sets' replicates.
  static FitResult FitWithUnitWeights(FunctionType type, const Data& data) {
    return Solve(FitMethod::kTestFit, type, {ErrorModel::kArbitrary, 1}, data);
  }
};

double CorrectDigits(double value, double certified) {
  // Counts digits by relative error: 1.001 against 1 gives 3. The floor of 1e-15 avoids the
  // logarithm of zero and caps the count at 15. The certified value must not be zero.
  return -std::log10(std::max(std::abs(value / certified - 1), 1e-15));
}

TEST_F(CertifiedData, PolynomialsAreRightToEightDigits) {
  for (const auto& [name, degree] :
       {std::pair{"Norris", 1}, {"Pontius", 2}, {"Wampler1", 5}, {"Wampler2", 5}, {"Wampler3", 5}}) {
    const CertifiedSet set = Read(name);
    // Stops here if the file is missing or was read wrongly, because the loop below indexes the
    // coefficients up to the degree.
    ASSERT_EQ(set.coefficients.size(), degree + 1) << name;
    const FitResult result = FitWithUnitWeights(Polynomial(degree), set.data);
    ASSERT_THAT(result, EndsWith(FitStatus::kOk)) << name;

    const GrowthFunction& fitted = result.set1.function;
    double digits = 15;
    double error_digits = 15;
    for (int i = 0; i <= degree; ++i) {
      const auto [value, error] = set.coefficients[i];
      digits = std::min(digits, CorrectDigits(fitted.parameters[i], value));
      // A set that lies exactly on its polynomial has a certified error of 0, for which relative
      // digits have no meaning.
      if (error != 0) error_digits = std::min(error_digits, CorrectDigits(ParameterError(fitted, i), error));
    }
    std::cout << name << ": coefficients " << digits << " digits, errors " << error_digits << '\n';
    // The worst coefficient and the worst error decide, not an average.
    EXPECT_GE(std::min(digits, error_digits), 8) << name;
  }
}

// The certified fit has one coefficient more than the solver takes; these come from rational arithmetic.
TEST_F(CertifiedData, TheHighestDegreeIsRightToSixDigits) {
  EXPECT_THAT(
      ParametersOf(FitWithUnitWeights(Polynomial(9), Read("Filip").data).set1),
      AllNear({-174.280442975, -326.882205534, -266.056537311, -123.921613109, -36.381670602, -6.97918832032,
               -0.874660171842, -0.0690600969146, -0.00311832188123, -6.13867079656e-05},
              1e-6));
}

// The certified curves go through the origin, so one with a free offset must fit at least as well.
TEST_F(CertifiedData, SaturatingExponentialsReachTheCertifiedMinimum) {
  for (const char* name : {"Misra1a", "BoxBOD"}) {
    const CertifiedSet set = Read(name);
    const FitResult result = FitWithUnitWeights(FunctionType::kSaturatingExp, set.data);
    EXPECT_THAT(result, EndsWith(FitStatus::kOk)) << name;
    // With unit errors chi-square is the plain sum of squared residuals, so the two can be
    // compared directly.
    EXPECT_LE(result.set1.chi_square, set.residual_sum) << name;
  }
}

}  // namespace
}  // namespace ostrabel::fitting
