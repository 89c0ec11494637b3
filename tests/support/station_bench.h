// The measuring station on a simulated reader, for testing a take-data screen without the menus round it.
//
//   StationBench pc(files::AliquotMode::kSingleAdditive);
//   pc.Start([&] { acquisition::ChangeSaaOslParameters(pc.station); }).Type("12340\rE").Finish();
#pragma once

#include <string>
#include <vector>

#include "acquisition/station.h"
#include "shell/laboratory.h"
#include "support/simulated_bench.h"

namespace ostrabel::test {

/// The link is open and logs its traffic. The parameters are the starter lab's.
class StationBench : public SimulatedPc {
  shell::Laboratory lab_{machine(), hardware(), std::vector<std::string>{}};

 public:
  explicit StationBench(files::AliquotMode mode = files::AliquotMode::kMultiple,
                        const PcOptions& options = {});
  ~StationBench() { Stop(); }

  acquisition::Station& station = lab_.station;
  records::SystemParameters& parameters = lab_.parameters();
};

}  // namespace ostrabel::test
