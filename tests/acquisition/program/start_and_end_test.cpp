/*
 * Checks which run number remains when the operator picks a start in the program and then refuses
 * the data file that the program names. StartWhere asks about the beginning first, then for the
 * run, then about the file, and the scripted answers follow that order.
 */
#include "acquisition/program/start_and_end.h"

#include <gtest/gtest.h>

#include "files/data/open_data_file.h"
#include "support/station_bench.h"

namespace ostrabel::acquisition {
namespace {

records::BatchRecord Glow(int position) {
  return {.ramp_rate = 10, .max_temperature = 200, .position = position, .measurement = true};
}

// T.DAT is open, and the operator declines to start the program at its run 2.
TEST(StartWhere, ADeclinedStartIsKeptUnlessItWouldGoIntoAnotherFile) {
  const struct {
    const char* remark;
    const char* question;
    int kept;
  } cases[] = {{"^DATA+T", "AUTO OPEN:DATA\\T.DAT OK?", 2}, {"^DATA+B", "AUTO OPEN:DATA\\B.DAT OK?", 0}};
  for (const auto& each : cases) {
    test::StationBench pc;
    Station& station = pc.station;
    // Set to true so that a failed ASSERT_TRUE, which leaves only the lambda, still shows up in
    // the check of started below.
    bool started = true;
    pc.Start([&] {
      ASSERT_TRUE(files::OpenDataFileForMeasuring(
          station.workspace(), {.batch_size = 4, .add_without_asking = true, .name = "T.DAT"}));
      ASSERT_TRUE(
          station.table.Install({{.position = -1, .remark = each.remark}, Glow(0), Glow(1), Glow(2)}));
      started = StartWhere(station);
    });
    pc.Answer("START FROM BEGINNING OF PROGRAM?", "N").Answer("Start at PROGRAM Run#", "2 Enter");
    pc.Answer(each.question, "N").Finish();
    EXPECT_FALSE(started);
    EXPECT_EQ(station.table.program_run_index, each.kept) << each.remark;
  }
}

}  // namespace
}  // namespace ostrabel::acquisition
