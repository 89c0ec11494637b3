/*
 * Loops are run like a small program that writes commands instead of executing them. A loop over a
 * value list repeats its body for each value; a disk loop creates disks and gives each a copy of
 * the commands gathered so far. The gathered commands and the default disk count live in one
 * DiskMaker, so they carry over from one top-level loop to the next. Work is charged to the budget
 * along the way.
 */
#include "programs/script/disks.h"

#include <fmt/core.h>

#include <utility>

namespace ostrabel::programs {
namespace {

class DiskMaker {
 public:
  DiskMaker(ScriptValues& values, WorkBudget& budget) : values_(values), budget_(budget) {}

  /// `index` is that of the enclosing loop's present value.
  void Run(const Loop& loop, int index) {
    budget_.Spend();
    if (ValueList* list = values_.FindList(loop.list)) {
      RunOverValues(loop, *list);
    } else {
      // An explicit count wins, then a positive index of the enclosing value loop, then the last
      // count used, 2 at first.
      if (loop.disk_count || index > 0) default_disk_count_ = loop.disk_count.value_or(index);
      RunOverDisks(loop, default_disk_count_);
    }
  }

  std::vector<Disk> disks() && { return std::move(disks_); }

 private:
  void RunOverValues(const Loop& loop, ValueList& list) {
    if (list.values.empty()) {
      // The five values stay in the list, so later loops over it find them too.
      for (const char* text : {"1", "2", "3", "4", "5"}) list.values.push_back({loop.list, text});
    }
    const std::size_t outer = list.current;
    for (std::size_t i = 0; i < list.values.size(); ++i) {
      list.current = i;
      RunBody(loop, list.values[i].index);
    }
    // Commands after this loop see the value of an enclosing loop over the same list again.
    list.current = outer;
  }

  void RunOverDisks(const Loop& loop, int count) {
    const std::size_t first = disks_.size();
    for (int i = 0; i < count; ++i) {
      budget_.Spend();
      disks_.push_back({.number = static_cast<int>(disks_.size()) + 1});
    }
    // Commands gathered before this loop lie below the mark and go to each of its disks; those of
    // the body are dropped after each disk.
    const std::size_t mark = master_.size();
    for (int i = 0; i < count; ++i) {
      RunBody(loop, -1);
      // The disk is reached by index because a nested disk loop in the body can grow the vector
      // and move its elements.
      for (const Command& command : master_) disks_[first + i].commands.push_back(Substituted(command));
      master_.resize(mark);
    }
  }

  void RunBody(const Loop& loop, int index) {
    budget_.Spend();
    for (const auto& item : loop.body) {
      if (const auto* command = std::get_if<Command>(&item)) {
        master_.push_back(Substituted(*command));
      } else {
        Run(std::get<Loop>(item), index);
      }
    }
  }

  Command Substituted(const Command& command) {
    Command result{command.operation, command.name, values_.SubstituteVariables(command.arguments)};
    // The charge follows substitution because variables can make the text longer.
    budget_.Spend(result.name.size() + result.arguments.size());
    return result;
  }

  ScriptValues& values_;
  WorkBudget& budget_;
  /// What the next disk gets. Commands outside LOOP DISKS stay here, for all the disks that come later.
  std::vector<Command> master_;
  std::vector<Disk> disks_;
  int default_disk_count_ = 2;
};

}  // namespace

std::vector<Disk> MakeDisks(std::span<const Loop> loops, ScriptValues& values, WorkBudget& budget) {
  DiskMaker maker(values, budget);
  for (const Loop& loop : loops) maker.Run(loop, -1);
  return std::move(maker).disks();
}

std::string DiskListing(std::span<const Disk> disks) {
  std::string listing = fmt::format("{} in the list {} Global list of disks\r\n",
                                    disks.empty() ? "No disks" : "Disks", kDiskListName);
  for (const Disk& disk : disks) {
    // The listing ends at the first disk without commands, even if later disks have some.
    if (disk.commands.empty()) break;
    listing += fmt::format("  Disk {} position/platter {}/{}\r\n", disk.number, disk.position, disk.batch);
    for (const Command& command : disk.commands) listing += fmt::format("    {}\r\n", command.Text());
  }
  return listing;
}

}  // namespace ostrabel::programs
