/*
 * Places come from one of two paths. A POSITIONS list with enough usable entries decides them
 * outright, and the disks keep their order and numbers. Otherwise the carousel is filled in turn:
 * naturals may first be spread over the loads, then the disks are numbered anew, and a sort by
 * dose may move them last. Both paths write batch and position into the disks and return a
 * Placement whose batch size fits the path taken. Doses are read out of the commands through the
 * ScriptValues passed along, so placing disks can evaluate script expressions.
 */
#include "programs/script/disk_positions.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <numeric>
#include <optional>
#include <utility>

#include "programs/script/script_text.h"
#include "records/numbers.h"

namespace ostrabel::programs {
namespace {

using records::SystemType;

constexpr int kMostListedPositions = 59;

/// In order. A reader without a carousel has the one position 0.
std::vector<int> CarouselPositions(SystemType type) {
  std::vector<int> positions;
  for (int position = 0; position < records::kMaxPositions; ++position) {
    if (records::IsValidPosition(type, position)) positions.push_back(position);
  }
  // The result has at least one element, so callers may take back() and divide by the size.
  return positions.empty() ? std::vector{0} : positions;
}

/// The distinct values of the POSITIONS list that fall on the carousel; they count on over the batches.
std::vector<int> ListedPositions(ValueList& list, const std::vector<int>& carousel, ScriptValues& values) {
  std::vector<int> listed;
  for (Variable& variable : list.values) {
    // The limit counts accepted positions, so skipped entries do not use it up. Entries after the
    // last accepted one are not evaluated.
    if (std::ssize(listed) == kMostListedPositions) break;
    const auto value = values.ValueOf(variable);
    if (!value || *value > records::kMaxInt16)
      Refuse(fmt::format("{} in POSITIONS is no position", variable.text));
    const int number = records::Round(*value);
    // The remainder is the position within a load. If the carousel held positions 1 to 48, 50
    // would be position 1 of batch 1, while 49 would give 0 and be passed over. Such numbers and
    // duplicates are skipped silently; a missing or too large value is refused.
    const bool exists = number >= 0 && std::ranges::count(carousel, number % (carousel.back() + 1)) > 0;
    if (exists && std::ranges::count(listed, number) == 0) listed.push_back(number);
  }
  return listed;
}

// A missing argument and one without a value both count as 0, which callers read as no treatment.
double ArgumentOf(const Command& command, std::size_t index, ScriptValues& values) {
  const auto tokens = Tokens(command.arguments);
  return index < tokens.size() ? values.EvalArgument(tokens[index]).value_or(0) : 0;
}

/// The dose or bleach time that a command gives; a test dose does not count.
double Treatment(const Command& command, ScriptValues& values) {
  const bool treats = command.operation == Operation::kBleach ||
                      (command.operation == Operation::kIrrad && !command.HasModifier("NORM"));
  return treats ? ArgumentOf(command, 3, values) : 0;
}

// A disk whose only irradiations are test doses still counts as natural.
bool NaturalDisk(const Disk& disk, ScriptValues& values) {
  return std::ranges::none_of(disk.commands, [&](const Command& c) { return Treatment(c, values) > 0; });
}

// The first positive dose from the elevator source decides. Disks without one get 0 and so sort
// ahead of the dosed ones.
double DiskSortDose(const Disk& disk, ScriptValues& values) {
  for (const Command& command : disk.commands) {
    if (command.operation != Operation::kIrrad) continue;
    const double dose = Treatment(command, values);
    if (dose > 0 && ArgumentOf(command, 0, values) == kElevatorIrradiator) return dose;
  }
  return 0;
}

// Rounds up for a positive divisor: 10 disks in loads of 4 give 13 / 4 = 3 batches.
int DivideUp(int dividend, int divisor) { return (dividend + divisor - 1) / divisor; }

/// Every batch starts with its share of the naturals, so that a drift between the loads shows.
void SpreadNaturals(std::vector<Disk>& disks, int batch_size, ScriptValues& values) {
  const int count = std::ssize(disks);
  // The partition is stable, so naturals and dosed disks each keep the script's order.
  const auto first_dosed = std::stable_partition(disks.begin(), disks.end(),
                                                 [&](const Disk& disk) { return NaturalDisk(disk, values); });
  auto natural = disks.begin();
  auto dosed = first_dosed;
  std::vector<Disk> spread;
  for (int batches_left = DivideUp(count, batch_size); batches_left > 0; --batches_left) {
    // The share is worked out again from what is left. With 10 disks, 4 of them natural, and loads
    // of 4, the three batches get 2, 1 and 1 naturals.
    const int share = DivideUp(first_dosed - natural, batches_left);
    for (int i = 0; i < share; ++i) spread.push_back(std::move(*natural++));
    for (int i = share; i < batch_size && dosed != disks.end(); ++i) spread.push_back(std::move(*dosed++));
  }
  disks = std::move(spread);
}

/// The doses rise on both sides of position 0, so that each disk's neighbours have doses like its own.
void OrderByDose(std::vector<Disk>& disks, int batch_size, ScriptValues& values) {
  std::vector<std::pair<double, int>> by_dose;
  by_dose.reserve(disks.size());
  for (int i = 0; i < std::ssize(disks); ++i) by_dose.emplace_back(DiskSortDose(disks[i], values), i);
  // Equal doses fall back on the index, the second half of the pair, and so keep their order.
  std::ranges::sort(by_dose);
  for (int rank = 0; rank < std::ssize(disks); ++rank) {
    Disk& disk = disks[by_dose[rank].second];
    const int turn = rank % batch_size;
    disk.batch = rank / batch_size;
    // Even turns go up from 0 and odd turns come down from the top: with 6 places, ranks 0 to 5
    // get positions 0, 5, 1, 4, 2, 3. These are computed, not looked up in the carousel, so they
    // presume positions that run from 0 without gaps.
    disk.position = turn % 2 == 0 ? turn / 2 : batch_size - 1 - turn / 2;
  }
}

std::string SortListing(const std::vector<Disk>& disks, bool by_dose) {
  std::string places;
  std::string slots;
  for (const Disk& disk : disks) {
    // Unless the doses decided the places, each line shows 0/0.
    const std::string place = by_dose ? fmt::format("{}/{}", disk.batch, disk.position) : "0/0";
    places += fmt::format("{:3}: {}\r\n", disk.number, place);
    slots += fmt::format("{:3}  {}\r\n", disk.number, place);
  }
  return by_dose ? places + "\r\n" + slots : slots;
}

/// The places of the script's POSITIONS list, when it has one for each disk.
std::optional<Placement> PlaceByList(std::vector<Disk>& disks, const std::vector<int>& carousel,
                                     ScriptValues& values, const ScriptOperator& asked) {
  ValueList* list = values.FindList("POSITIONS");
  if (list == nullptr) return std::nullopt;
  const std::vector<int> listed = ListedPositions(*list, carousel, values);
  if (listed.size() < disks.size()) {
    // An empty result falls back to filling in turn without a word; a short one asks first. No
    // "ignore all" is offered here.
    if (!listed.empty() && asked.warn("Too few positions in POSITIONS", false) == WarningAnswer::kAbort) {
      throw ScriptError{ScriptError::Kind::kAborted, "; AssignDiskPositions"};
    }
    return std::nullopt;
  }
  // This must be the same divisor that ListedPositions checked the numbers with.
  const int stride = carousel.back() + 1;
  for (std::size_t i = 0; i < disks.size(); ++i) {
    disks[i].batch = listed[i] / stride;
    disks[i].position = listed[i] % stride;
  }
  return Placement{.from_list = true, .batch_size = stride};
}

/// Fills the carousel in turn, batch after batch, then sorts as the options ask.
Placement PlaceInTurn(std::vector<Disk>& disks, const std::vector<int>& carousel,
                      const ScriptOptions& options, SystemType system_type, ScriptValues& values) {
  Placement placement{.batch_size = static_cast<int>(carousel.size())};
  // Spreading matters only when there is more than one load, and it must come before the numbering
  // below, because it reorders the vector.
  if (disks.size() > carousel.size() && !options.single_aliquot) {
    SpreadNaturals(disks, placement.batch_size, values);
  }
  for (int i = 0; i < std::ssize(disks); ++i) {
    disks[i].number = i + 1;
    disks[i].batch = i / placement.batch_size;
    disks[i].position = carousel[i % placement.batch_size];
  }
  if (options.sort_mode != SortMode::kNoSort) {
    const bool by_dose = options.sort_mode == SortMode::kByDose &&
                         (system_type == SystemType::kQX50 || system_type == SystemType::kQX80);
    // Only batch and position change here. The vector stays in number order, which the listing
    // follows.
    if (by_dose) OrderByDose(disks, placement.batch_size, values);
    placement.sort_listing = SortListing(disks, by_dose);
  }
  return placement;
}

}  // namespace

Placement AssignDiskPositions(std::vector<Disk>& disks, const ScriptOptions& options, SystemType system_type,
                              ScriptValues& values, const ScriptOperator& asked) {
  const std::vector<int> carousel = CarouselPositions(system_type);
  // A list that serves takes precedence over the sort mode, and leaves the sort listing empty.
  if (std::optional<Placement> listed = PlaceByList(disks, carousel, values, asked))
    return std::move(*listed);
  return PlaceInTurn(disks, carousel, options, system_type, values);
}

}  // namespace ostrabel::programs
