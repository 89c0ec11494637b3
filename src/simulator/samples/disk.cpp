/*
 * Keeps one aliquot for the whole disk beside the grains singled out so far, and passes dose, heat
 * and undirected light to all of them, so that their histories stay in step. The light returned
 * for the whole disk is the aliquot's alone; adding the grains would count them twice.
 */
#include "simulator/samples/disk.h"

namespace ostrabel::simulator {

Disk::Disk(const SampleSource& source, const DiskState& state)
    : source_(source), place_(state.place), reads_(state.reads), aliquot_(state.aliquot) {
  for (const auto& [number, grain] : state.grains) grains_.emplace(number, Aliquot(grain));
}

DiskState Disk::state() const {
  DiskState state{.place = place_, .reads = reads_, .aliquot = aliquot_.state()};
  for (const auto& [number, grain] : grains_) state.grains.emplace(number, grain.state());
  return state;
}

void Disk::Irradiate(double gray) {
  for (auto& [number, grain] : grains_) grain.Irradiate(gray);
  aliquot_.Irradiate(gray);
}

double Disk::Heat(double celsius, double seconds) {
  for (auto& [number, grain] : grains_) grain.Heat(celsius, seconds);
  return aliquot_.Heat(celsius, seconds);
}

double Disk::Shine(std::optional<int> grain, double power, double seconds) {
  if (grain) {
    // The grain is made from the aliquot as it stands before this shine. The beam then empties the
    // grain, not the aliquot.
    if (!grains_.contains(*grain)) grains_.emplace(*grain, source_.GrainOf(aliquot_, place_, *grain));
    return grains_.at(*grain).Shine(power, seconds);
  }
  for (auto& [number, single] : grains_) single.Shine(power, seconds);
  return aliquot_.Shine(power, seconds);
}

}  // namespace ostrabel::simulator
