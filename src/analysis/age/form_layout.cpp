/*
 * Turns the entries of the label file into the two pages of the age form. BuildFormLayout picks
 * entry numbers by the options, and AddLines gives each entry a line and appends a slot for each
 * field on it, so the order of the entry lists is also the order of lines and slots.
 * ReadyToCompute walks the slots of the left page. FindLabelFault checks the entries themselves
 * and then builds the layout under all sixteen option sets to count its slots.
 */
#include "analysis/age/form_layout.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

namespace ostrabel::analysis {
namespace {

using records::LabelEntry;
using records::Labels;
using Entries = std::vector<int>;

constexpr int kSampleK2oEntry = 14;
constexpr int kLastLeftEntry = 29;
constexpr int kLastRightEntry = 71;
constexpr int kMaxLeftSlots = 41;
constexpr int kMaxRightSlots = 33;

// Both ends are included: Range(3, 6) gives 3, 4, 5, 6.
Entries Range(int first, int last) {
  Entries entries(last - first + 1);
  std::iota(entries.begin(), entries.end(), first);
  return entries;
}

void AddLines(FormPage& page, const Labels& labels, const Entries& entries) {
  for (const int number : entries) {
    const LabelEntry& entry = labels.entries[number];
    // Taken before the push, so it is the index this entry gets in page.lines. The slots refer to
    // that line and not to the entry number.
    const int line = static_cast<int>(page.lines.size());
    page.lines.push_back(number);
    for (std::size_t place = 0; place < entry.field_number.size(); ++place) {
      if (entry.field_number[place] >= 0)
        page.slots.push_back({entry.field_number[place], line, entry.field_column[place]});
    }
  }
}

Entries GammaEntries(const AgeOptions& options) {
  if (options.gamma_tld) return {17, 28, 29};
  Entries entries = options.gamma_from_sample ? Entries{} : SoilAndRockEntries(options);
  // A beta dosimeter left the sample's potassium unasked.
  if (options.gamma_from_sample && options.beta_tld) entries.push_back(kSampleK2oEntry);
  // With gamma_from_sample and beta_tld the list grows from {14} to {17, 18, 14, 29}.
  // BuildFormLayout shows 15 instead of 14 under beta_tld, so entry 14 cannot appear twice.
  entries.insert(entries.begin(), {17, 18});
  entries.push_back(29);
  return entries;
}

/// Whether the fields of an entry come in order, are of its page, and stay on the line.
bool FieldsFit(const LabelEntry& entry, int first_field, int last_field) {
  int column = -1;
  bool ended = false;
  for (std::size_t place = 0; place < entry.field_number.size(); ++place) {
    const int field = entry.field_number[place];
    if (field < 0) {
      ended = true;
      continue;
    }
    // Used places must come first: a field after an empty place fails, and so does one whose
    // column is not beyond that of the field before it. The start at -1 lets the first field stand
    // in column 0.
    if (ended || field < first_field || field > last_field || entry.field_column[place] <= column)
      return false;
    column = entry.field_column[place];
    // The error of a great age needs ten characters.
    if (column + FieldWidth(field) + (field == kAgeErrorField ? 3 : 0) > records::kLabelWidth) return false;
  }
  return true;
}

// These entries open the left page under any options, so a whole header means that slots 0 to 4
// hold the fields 0 to 4 in that order.
bool HeaderIsWhole(const Labels& labels) {
  FormPage header;
  AddLines(header, labels, Range(0, kHeaderLines - 1));
  return std::ranges::equal(header.slots, Range(0, kLastOptionField), {}, &Slot::field);
}

}  // namespace

FormLayout BuildFormLayout(const Labels& labels, const AgeOptions& options) {
  const Entries groups[] = {
      Range(0, kHeaderLines - 1),
      Range(3, 6),
      options.separate_u_th_counts ? Range(9, 12) : Entries{7, 8, 10, 11, 12},
      {13, options.beta_tld ? 15 : kSampleK2oEntry, 16},
      GammaEntries(options),
  };
  FormLayout layout;
  for (const Entries& group : groups) {
    // Noted before the group's lines are added, so it is the index of the group's first slot. The
    // header starts at 0, the next group at kHeaderSlots if the header is whole.
    layout.group_start.push_back(static_cast<int>(layout.left.slots.size()));
    AddLines(layout.left, labels, group);
  }

  AddLines(layout.right, labels, Range(40, 45));
  if (options.beta_tld && !options.gamma_tld) AddLines(layout.right, labels, {71});
  AddLines(layout.right, labels, {options.beta_tld ? 48 : 46, options.gamma_tld ? 49 : 47});
  AddLines(layout.right, labels, Range(55, 70));
  return layout;
}

std::vector<int> SoilAndRockEntries(const AgeOptions& options) {
  if (options.separate_u_th_counts) return {23, 20, 19, 25, 26, 27};
  return {21, 22, 20, 19, 24, 26, 27};
}

bool ReadyToCompute(const AgeForm& form, const FormLayout& layout) {
  // Only slots of this layout count, so an empty field that the present options leave out does not
  // hold up the computation.
  return std::ranges::all_of(layout.left.slots, [&](const Slot& slot) {
    return slot.field <= kLastOptionField || form.field_entered[slot.field];
  });
}

std::optional<std::string> FindLabelFault(const Labels& labels) {
  for (int number = 0; number <= kLastRightEntry; ++number) {
    const LabelEntry& entry = labels.entries[number];
    bool fits = true;
    if (number < kHeaderLines) {
      fits = FieldsFit(entry, kIdentifierField, kLastOptionField);
    } else if (number <= kLastLeftEntry) {
      fits = FieldsFit(entry, kLastOptionField + 1, kLastInputField);
    } else if (number >= records::kFirstRightPageEntry) {
      fits = FieldsFit(entry, kLastInputField + 1, kLastResultField);
    }
    if (!fits) return fmt::format("label line {} has a field that cannot stand there", number);
  }
  if (!HeaderIsWhole(labels)) return "label lines 0 to 2 must hold the fields 0 to 4";

  for (int set = 0; set < 16; ++set) {
    // Each bit gives one of the four options in order: set 5, binary 0101, turns on the first and
    // the third. Exactly 41 slots on the left or 33 on the right still pass.
    const FormLayout layout =
        BuildFormLayout(labels, {(set & 1) != 0, (set & 2) != 0, (set & 4) != 0, (set & 8) != 0});
    if (layout.left.slots.size() > kMaxLeftSlots || layout.right.slots.size() > kMaxRightSlots) {
      return "a page has too many fields";
    }
  }
  return std::nullopt;
}

}  // namespace ostrabel::analysis
