/*
 * Tests the numerical routines beneath the fits one at a time, on problems whose answers are known
 * beforehand. Two things are held besides accuracy: how a routine reports failure, often by an
 * empty optional, and details of order, such as which of two equal pivots is taken, that decide
 * the last bits of a result. The pivot cases compare with EXPECT_EQ, so a rearrangement that is
 * equal on paper can fail them.
 */
#include "fitting/fit_cases.h"
#include "fitting/fitters/saturating_fit.h"
#include "fitting/numerics/gamma_functions.h"
#include "fitting/numerics/gauss_jordan.h"
#include "fitting/numerics/heap_index.h"
#include "fitting/numerics/line_search.h"
#include "fitting/numerics/polynomial_roots.h"
#include "fitting/numerics/root_finding.h"
#include "fitting/numerics/simplex.h"
#include "fitting/numerics/svd.h"

namespace ostrabel::fitting {
namespace {

TEST(GammaFunctions, MatchTheirClosedForms) {
  for (const double x : {0.5, 1.0, 2.0}) EXPECT_NEAR(LnGamma(x), std::lgamma(x), 1e-10);
  for (const double x : {0.0, 0.3, 1.4, 2.5, 7.0, 30.0, 1e6}) {
    // Order 0.5 reduces to the error function and order 3 to a finite sum, which gives independent
    // answers from x = 0, where both are 1, to 1e6, where both vanish.
    EXPECT_NEAR(GammaQ(0.5, x), std::erfc(std::sqrt(x)), 1e-6) << x;
    EXPECT_NEAR(GammaQ(3, x), std::exp(-x) * (1 + x + x * x / 2), 1e-6) << x;
  }
  EXPECT_EQ(ChiSquareProbability(5, 0), 0);
}

TEST(GammaFunctions, SafeExpStaysFinite) {
  // The argument is held within -400 to 400, and NaN lands on the lower end rather than passing
  // through.
  EXPECT_DOUBLE_EQ(SafeExp(1e4), std::exp(400));
  EXPECT_DOUBLE_EQ(SafeExp(-1e4), std::exp(-400));
  EXPECT_DOUBLE_EQ(SafeExp(std::nan("")), std::exp(-400));
}

TEST(HeapIndex, ListsThePositionsByAscendingKey) {
  const auto index = HeapIndex(Numbers{3, 1, 7, 2, -5, 4});
  // The result lists positions, not keys: -5 sits at 4 and comes first, 7 sits at 2 and comes
  // last.
  EXPECT_EQ(std::vector(index.begin(), index.end()), (std::vector{4, 1, 3, 0, 5, 2}));
}

TEST(Svd, GivesTheShortestSolutionWhenColumnsAreEmptyOrRepeated) {
  const Numbers columns[] = {
      {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {0, 1, 2, 3, 4}, {1, 1, 1, 1, 1}, {6, 8, 10, 12, 14}};
  DesignMatrix system(5, 4);
  // Columns 0 to 3 belong to the unknowns and column 4 is the right side, 6 + 2 * x.
  for (int j = 0; j <= 4; ++j) std::ranges::copy(columns[j], system.column(j).begin());
  const Svd svd = SvdDecompose(system);
  EXPECT_TRUE(svd.converged);
  // Columns 1 and 3 are equal, so any split of the 6 fits; 3 and 3 has the least length, and the
  // empty column gets 0.
  EXPECT_THAT(SvdBackSubstitute(svd), testing::Pointwise(testing::DoubleNear(1e-12), Vector{0, 3, 2, 3}));
  // The squared distances of 0 to 4 from their mean add up to 10, and 1 / 10 is the variance of
  // the slope.
  EXPECT_NEAR(SvdCovariance(svd)[2][2], 0.1, 1e-12);
}

TEST(GaussJordan, InvertsAMatrixThatNeedsPivotingAndRefusesASingularOne) {
  const Matrix matrix{{{0, 2, 9}, {1, 0, 3}, {4, 7, 0}}};
  const Matrix inverse = GaussJordan(matrix, 3).value();
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      double product = 0;
      for (int k = 0; k < 3; ++k) product += matrix[i][k] * inverse[k][j];
      EXPECT_NEAR(product, i == j ? 1 : 0, 1e-14);
    }
  }
  EXPECT_FALSE(GaussJordan(Matrix{{{1, 2}, {2, 4}}}, 2));
}

TEST(GaussJordan, OnATieThePivotIsTheLaterElement) {
  struct Case {
    Matrix matrix;
    int size;
    std::optional<Matrix> inverse;
  };
  const Case cases[] = {
      // The 5 below divides the first column exactly; the -5 above it would give 0.04999999999999999.
      {{{{-5, -5}, {5, 1}}}, 2, Matrix{{{0.05, 0.25}, {-0.25, -0.25}}}},
      // Singular, which pivoting on the 0.6 of the last row brings out as an exact 0.
      {{{{1, 0.3, 0.6}, {0.3, 0.1, 0.1}, {0.6, 0.1, 1}}}, 3, std::nullopt},
  };
  for (const auto& [matrix, size, inverse] : cases) EXPECT_EQ(GaussJordan(matrix, size), inverse) << size;
}

TEST(InvertExtended, TakesTheFirstLargestPivotAndDividesItsColumnFirst) {
  using Extended = SquareMatrix<long double>;
  // Ties go to the first element here but to the later one in GaussJordan, so the two are not
  // interchangeable to the last bit. The inverse is computed in long double and rounded to double
  // for the comparison.
  const auto element = [](const Extended& matrix, int size, int row, int column) {
    const auto inverse = InvertExtended(matrix, size);
    return inverse ? std::optional(static_cast<double>((*inverse)[row][column])) : std::nullopt;
  };
  // 1 / 49.8; reducing the other elements before the pivot column is divided gives 0.020080321285140555.
  EXPECT_EQ(element({{{0.1, -0.9, -0.7}, {-0.9, 0.1, -0.3}, {-0.7, -0.3, 0.7}}}, 3, 0, 0),
            0.020080321285140559);
  // 5 / 18, from the -0.7 of the first row; the one of the last row gives 0.27777777777777779.
  EXPECT_EQ(element({{{0.1, -0.1, -0.7}, {-0.1, 0.1, 0.1}, {-0.7, 0.1, 0.6}}}, 3, 0, 1), 0.27777777777777773);
  EXPECT_EQ(element({{{1, 2}, {2, 4}}}, 2, 0, 0), std::nullopt);
}

TEST(ExpCurvature, HoldsOnlyWhatADoubleHoldsWell) {
  // Far out on the plateau exp(-x) is 1e-160, and its square would be a denormal.
  const GrowthFunction plateau{FunctionType::kSaturatingExp, {0, -1, 1}};
  const GrowthPoint far_out{.dose = 368.4, .weight = 1};
  const Curvature small = ExpCurvature(std::span(&far_out, 1), plateau);
  EXPECT_NEAR(small.matrix[0][1], 1e-160, 1e-161);
  EXPECT_EQ(small.matrix[1][1], 0);
  EXPECT_FALSE(small.too_big);

  // Too large, or no number at all: held at the largest value, and said to be too big.
  for (const double weight : {2e307, std::nan("")}) {
    // At dose 0 the first element is the weight itself; 2e307 is over the largest value kept,
    // 1e307, though still a finite double.
    const GrowthPoint heavy{.dose = 0, .weight = weight};
    const Curvature large = ExpCurvature(std::span(&heavy, 1), plateau);
    EXPECT_EQ(large.matrix[0][0], 1e307) << weight;
    EXPECT_TRUE(large.too_big) << weight;
  }
}

TEST(FitSaturatingExp, ReportsACurvatureOrCovarianceTooLargeToKeepAfterASearchThatSucceeded) {
  // Every linear solve of the search stays in range. So heavy a weight gives seven points a curvature past
  // 1e307; so light a one on a flatter curve, a covariance that passes it only on its way back into the
  // caller's units.
  for (const auto& [weight, dose_scale] : {std::pair{1e299, 200.0}, {1e-305, 2000.0}}) {
    // At dose 200 and scale 200 the derivative by the rate is 8000 * 200 * exp(-1), about 5.9e5;
    // squared and times 1e299 it gives 3.5e310.
    std::vector<GrowthPoint> points;
    for (const double dose : {0, 25, 50, 100, 200, 400, 800}) {
      points.push_back(
          {.dose = dose, .signal = 10000 - 8000 * std::exp(-dose / dose_scale), .weight = weight});
    }
    GrowthFunction function{FunctionType::kSaturatingExp, {}};
    const Outcome outcome = FitSaturatingExp(points, function).outcome;
    EXPECT_EQ(outcome.status, FitStatus::kIllConditioned) << weight;
    EXPECT_EQ(outcome.message, "numeric value too big; ") << weight;
    // The failure is reported, but the fitted rate is still handed back, and the variances stay
    // within the cap.
    EXPECT_NEAR(function.parameters[2] * dose_scale, 1, 1e-3) << weight;
    for (int i = 0; i < 3; ++i) EXPECT_LE(function.covariance[i][i], 1e307) << weight;
  }
}

TEST(PolynomialRoots, FindsRealAndComplexRootsInOrder) {
  const ComplexList roots = PolynomialRoots(Numbers{8, 0, 0, 1});  // Flat where the search starts.
  ASSERT_EQ(roots.size(), 3);
  EXPECT_LT(std::abs(roots[0] + 2.0), 1e-6);
  EXPECT_NEAR(roots[1].real(), 1, 1e-6);
  EXPECT_NEAR(roots[1].imag() * roots[2].imag(), -3, 1e-5);
}

TEST(PolynomialRoots, KeepEqualRealPartsInTheReverseOrderOfTheirFinding) {
  using Complex = std::complex<double>;
  // From 0 the search takes the conjugate below the axis first, and the first root found goes last.
  const std::pair<Numbers, std::vector<Complex>> cases[] = {
      {{2, -3, 1}, {1, 2}},
      {{1, 0, 1}, {{0, 1}, {0, -1}}},
      {{4, 0, 5, 0, 1}, {{0, 2}, {0, -2}, {0, 1}, {0, -1}}},
  };
  for (const auto& [coefficients, expected] : cases) {
    const ComplexList roots = PolynomialRoots(coefficients);
    ASSERT_EQ(roots.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_LT(std::abs(roots[i] - expected[i]), 1e-6) << coefficients[0] << ", root " << i;
      // Compared exactly: a stray 1e-17 in one real part would break the tie and could change the
      // order.
      EXPECT_EQ(roots[i].real(), expected[i].real()) << coefficients[0] << ", root " << i;
    }
  }
}

TEST(RootFinding, BracketsAZeroAndClosesInFasterThanBisection) {
  int evaluations = 0;
  const RealFunction f = [&](double x) {
    ++evaluations;
    return std::exp(x) - 20;
  };
  const Interval bracket = ExpandBracket(f, {0, 0}).value();
  // From here the count covers the closing in alone. Bisection needs about 40 halvings to bring a
  // width of 1 down to 1e-12.
  evaluations = 0;
  EXPECT_NEAR(BrentRoot(f, bracket, 1e-12).value().x, std::log(20), 1e-12);
  EXPECT_LT(evaluations, 15);
  // Both ends are negative, -19 and about -17.3, so there is no bracket to work on.
  EXPECT_FALSE(BrentRoot(f, {0, 1}, 1e-4));
  EXPECT_FALSE(ExpandBracket([](double x) { return 1 + x * x; }, {0, 1}));
}

TEST(RootFinding, AScanSeesAZeroThatFallsOnAStep) {
  const auto brackets = ScanBrackets([](double x) { return x - 3; }, {0, 9}, 9);
  ASSERT_FALSE(brackets.empty());
  EXPECT_EQ(brackets.front().end, 3);
}

TEST(LineSearch, FindsAMinimumNearOrFarAndGivesUpOnAnEndlessSlope) {
  for (const double minimum : {-40.0, 0.4, 2.0, 3000.0}) {
    const RealFunction f = [minimum](double x) { return std::pow(std::abs(x - minimum), 1.5); };
    EXPECT_THAT(BrentMinimize(f, BracketMinimum(f, 0, 1).value(), 1e-6).value().x, Near(minimum, 1e-5));
  }
  EXPECT_FALSE(BracketMinimum([](double x) { return -x; }, 0, 1));
}

TEST(Simplex, FindsAMinimumBesideAForbiddenRegion) {
  // The minimum lies 0.1 above a region that returns infinity; steps into it must be turned down
  // without upsetting the search.
  const std::array<PlanePoint, 3> start{{{0, 3}, {1, 2}, {2, 3}}};
  const PlanePoint best =
      SimplexMinimize(
          [](PlanePoint p) { return p.y <= 0 ? INFINITY : 1e-6 + Square(p.x - 7) + Square(p.y - 0.1); },
          start)
          .value();
  EXPECT_NEAR(best.x, 7, 1e-3);
  EXPECT_NEAR(best.y, 0.1, 1e-3);
  // Equal values from the start count as success, while a slope that leads into NaN must give no
  // result.
  EXPECT_TRUE(SimplexMinimize([](PlanePoint) { return 0.0; }, start));
  EXPECT_FALSE(SimplexMinimize([](PlanePoint p) { return p.x > 2 ? std::nan("") : -p.x; }, start));
}

}  // namespace
}  // namespace ostrabel::fitting
