// A place where a function of one variable has been evaluated.
#pragma once

#include <functional>

namespace ostrabel::fitting {

using RealFunction = std::function<double(double)>;

struct Sample {
  double x = 0;
  double value = 0;
};

[[nodiscard]] inline Sample SampleAt(const RealFunction& f, double x) { return {x, f(x)}; }

}  // namespace ostrabel::fitting
