// Which lines of the label file the age form shows under its options, on the screen and on paper.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/age/age_fields.h"
#include "records/label_file.h"

namespace ostrabel::analysis {

/// The identifier and the four options are the first lines and slots of the left page.
inline constexpr int kHeaderLines = 3;
inline constexpr int kHeaderSlots = kLastOptionField + 1;

/// One field on a page. Lines and columns count from 0.
struct Slot {
  int field = 0;
  int line = 0;
  int column = 0;
};

struct FormPage {
  /// The label entry of each line.
  std::vector<int> lines;
  std::vector<Slot> slots;
};

struct FormLayout {
  FormPage left;
  FormPage right;
  /// The first slot of each group of inputs.
  std::vector<int> group_start;
};

[[nodiscard]] FormLayout BuildFormLayout(const records::Labels& labels, const AgeOptions& options);

/// The entries that describe the surroundings.
[[nodiscard]] std::vector<int> SoilAndRockEntries(const AgeOptions& options);

/// Whether every input below the header has been typed.
[[nodiscard]] bool ReadyToCompute(const AgeForm& form, const FormLayout& layout);

/// Why the form cannot be made from these labels under some set of options, if it cannot.
[[nodiscard]] std::optional<std::string> FindLabelFault(const records::Labels& labels);

}  // namespace ostrabel::analysis
