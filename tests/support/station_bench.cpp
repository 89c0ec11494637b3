/*
 * Copies the starter lab before loading its record into lab_, then sets the aliquot mode and opens
 * the logged link.
 */
#include "support/station_bench.h"

#include "support/starter_lab.h"

namespace ostrabel::test {

StationBench::StationBench(files::AliquotMode mode, const PcOptions& options) : SimulatedPc(options) {
  InstallStarterLab(*this);
  platform::Require(lab_.store.LoadSystemRecord());
  lab_.mode.aliquots = mode;
  station.link().traffic_log().Open(machine().files());
  station.link().OpenReaderPorts({});
}

}  // namespace ostrabel::test
