// The printout of the age form.
#pragma once

#include <string>

#include "analysis/age/age_fields.h"
#include "records/label_file.h"

namespace ostrabel::analysis {

/// One page, with its form feed. While inputs are missing the results are printed as 0.
[[nodiscard]] std::string AgeReport(const AgeForm& form, const records::LabelFile& file);

}  // namespace ostrabel::analysis
