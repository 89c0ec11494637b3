/*
 * Works out which treatments and shines of a program are still to be done. SectionAround cuts out
 * the runs of one data file, SectionProblem refuses those that cannot be run as cycles, and
 * PlanCycles sorts the rest into cycles and drops what is stored. The calls must come in that
 * order, since planning relies on valid positions. Within a cycle everything goes by position, and
 * this is what lets a single last treatment tell how far a pass had come.
 */
#include "acquisition/additive/cycle_plan.h"

#include <fmt/core.h>

#include <algorithm>

#include "acquisition/operations/irradiation_plan.h"

namespace ostrabel::acquisition {
namespace {

using records::BatchRecord;

/// For each cycle, its runs in the order of their positions.
std::vector<std::vector<BatchRecord>> RunsByCycle(std::span<const BatchRecord> runs) {
  std::vector<std::vector<BatchRecord>> cycles;
  std::array<std::size_t, records::kMaxPositions> counts{};
  for (const BatchRecord& run : runs) {
    // The count so far is the index of the run's cycle: positions 3, 1, 3 give the cycles {1, 3}
    // and {3}. The index is never more than one past the last cycle, because the position's
    // earlier run has already made the cycle before.
    const std::size_t index = counts.at(run.position)++;
    if (index == cycles.size()) cycles.emplace_back();
    cycles[index].push_back(run);
  }
  for (auto& cycle : cycles) std::ranges::sort(cycle, {}, &BatchRecord::position);
  return cycles;
}

// Passes go by position, so the last treatment splits the cycle. If position 5 was stopped after
// 40 of 100 seconds, position 3 is passed over, 5 goes on from 40 and 7 gets its full dose; all
// preheats remain. If 5 was already preheated, no exposure is left, and only the positions behind
// it are preheated.
void PlanTreatments(Cycle& cycle, const std::optional<Treatment>& last) {
  for (const BatchRecord& run : cycle.shines) {
    const bool passed = last && run.position < last->position;
    const bool reached = last && run.position == last->position;
    const bool preheating = last && last->preheated;
    const int given = reached ? last->seconds_irradiated : 0;
    if (const auto exposure = ExposureOf(run);
        exposure && !preheating && !passed && given < exposure->seconds) {
      cycle.exposures.push_back({run, given});
    }
    if (run.preheat_temperature > 0 && !(preheating && (passed || reached))) cycle.preheats.push_back(run);
  }
}

}  // namespace

// Backwards it stops at anything that is not a run, forwards only at a data-file record. A pause
// further on thus stays in the section, where SectionProblem reports it.
ProgramSection SectionAround(std::span<const BatchRecord> program, int slot) {
  ProgramSection section{slot, slot};
  while (section.first > 0 && IsRunRecord(program[section.first - 1])) --section.first;
  while (section.end < std::ssize(program) && !IsDataFileRecord(program[section.end])) ++section.end;
  return section;
}

std::string SectionProblem(std::span<const BatchRecord> runs, const records::SystemParameters& parameters) {
  std::array<int, records::kMaxPositions> counts{};
  for (const BatchRecord& run : runs) {
    if (IsPauseRecord(run)) return "The cycles cannot pause for another platter.";
    // Checked before the position is used as an index into the counts.
    if (!IsValidPosition(parameters.system_type, run.position)) {
      return fmt::format("This reader has no position {}.", run.position);
    }
    if (++counts.at(run.position) > kMaxCycles) {
      return fmt::format("Position {} has more than {} runs.", run.position, kMaxCycles);
    }
    if (!IsOslRun(run) || run.run_kind > records::kInfraredRunKind) {
      return fmt::format("A run of position {} is not a plain OSL shine.", run.position);
    }
    if (ExposureOf(run) && parameters.irradiator_type == records::IrradiatorType::kExternal) {
      return "The program needs an irradiator in the reader.";
    }
  }
  return {};
}

CyclePlan PlanCycles(std::span<const BatchRecord> runs, const StoredProgress& stored) {
  CyclePlan plan;
  int number = 0;
  for (const std::vector<BatchRecord>& of_cycle : RunsByCycle(runs)) {
    Cycle cycle{.number = ++number};
    for (const BatchRecord& run : of_cycle) {
      // With two runs stored, a position is done with cycles 1 and 2 and shines again from cycle
      // 3.
      if (stored.runs[run.position] < number) cycle.shines.push_back(run);
    }
    const int done = static_cast<int>(of_cycle.size() - cycle.shines.size());
    plan.runs_done += done;
    if (cycle.shines.empty()) continue;

    const bool first = plan.cycles.empty();
    // The first cycle left is let through, its external dose being taken as given. A later one
    // ends the plan, so that the operator can give the dose first.
    if (!first && std::ranges::any_of(cycle.shines, NeedsExternalDose)) {
      plan.stops_for_external_dose = true;
      break;
    }
    // A stored shine proves that both earlier passes were finished for the whole cycle.
    cycle.shining_began = first && done > 0;
    // The last treatment belongs to the first unfinished cycle; the cycles after it are planned in
    // full.
    if (!cycle.shining_began) PlanTreatments(cycle, first ? stored.last_treatment : std::nullopt);
    plan.cycles.push_back(std::move(cycle));
  }
  return plan;
}

}  // namespace ostrabel::acquisition
