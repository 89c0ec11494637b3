/*
 * Groups shines by disk into aliquot entries and checks how each entry is summarised. One test
 * stores a file and reads the table that opening it leaves in the workspace; the other feeds runs
 * to AddAliquotRun one by one and then calls BuildAliquotTable on the collected lists.
 */
#include "files/data/aliquot_table.h"

#include <gmock/gmock.h>

#include "support/data_files.h"
#include "support/test_workspace.h"

namespace ostrabel::files {
namespace {

using test::ShortShine;
using ::testing::ElementsAre;

test::CurveRun SarShine(int disk, double signal, int run_kind = 20) {
  return test::Shine(disk, {0, 9, 0, 0}, run_kind).Regenerative().Subtracted({-1, signal, 1});
}

TEST(AliquotTable, GroupsRegenerativeRunsByDiskUpToTheEndOfTheData) {
  test::TestWorkspace lab;
  test::WriteDataFile(
      lab.pc, "A.DAT",
      {SarShine(5, 100).Natural(), SarShine(4, 0).Background(), SarShine(5, 20).Beta(30), SarShine(3, 1),
       SarShine(9, 1, records::kInfraredRunKind), SarShine(5, 300).Natural().Beta(100), SarShine(-250, 1)},
      {.place_holders = 2});
  lab.mode.aliquots = AliquotMode::kSingleRegenerative;
  lab.Open("A.DAT");

  const AliquotTable& table = lab.data.aliquots();
  ASSERT_EQ(table.size(), 3);
  // Disk 4 comes before disk 3 in the file, but its only run is a background, and it ends up
  // behind disk 3.
  EXPECT_THAT((std::array{table[0].disk(), table[1].disk(), table[2].disk()}), ElementsAre(5, 3, 4));
  EXPECT_EQ(table.disks_left_out, 1);
  const AliquotGroup& group = table[0].group;
  EXPECT_EQ(table[0].dose_text, "0.0, 10.0");
  EXPECT_THAT((std::array{group.dose, group.largest_signal, group.runs.at(1).signal}),
              ElementsAre(3, 300, 20));
  // Record numbers count from zero through the whole file: disk 5 was written at positions 0, 2
  // and 5.
  EXPECT_EQ(group.runs.at(2).record_number, 5);
  EXPECT_FALSE(table[2].group.runs.at(0).valid);
}

TEST(AliquotTable, AnAdditiveDiskIsValidWithOnePreheat) {
  const std::vector runs = {
      ShortShine(1, 0).Natural().Subtracted(50),
      ShortShine(1, 0).Beta(10).Preheat(220, 10).Subtracted(80),
      ShortShine(2, 0).Preheat(220, 10),
      ShortShine(2, 0).Preheat(240, 10),
      ShortShine(3, 40).Background().With([](auto& record) {
        record.time_bases.points = {0, 5, 0, 0};
      }),
      ShortShine(3, 40).Background().With([](auto& record) { record.time_bases.points = {}; })};
  AliquotLists lists;
  for (int number = 0; const auto& run : runs) AddAliquotRun(lists, number++, run.record, run.subtracted);
  const AliquotTable table = BuildAliquotTable(lists, DataKind::kAliquots);

  // One bit per entry, the lowest for the first: disk 1 has a single preheat, while disk 2 mixes
  // 220 and 240.
  EXPECT_EQ(table.ValidEntries(), 0b001);
  EXPECT_THAT((std::array{table[0].zero_dose, table[1].zero_dose}), ElementsAre(false, true));
  EXPECT_EQ(table[0].group.largest_position, 1);
  EXPECT_EQ(table[2].dose_text, "H, H");
  EXPECT_EQ(table[2].group.run_count, 0);
  EXPECT_THAT((std::array{table[2].group.runs[0].signal, table[2].group.runs[1].signal}), ElementsAre(80, 0));

  // Disks 4 to 62 add 59 to the 3 already listed; 62 disks with 2 left out means 60 entries fit.
  for (int disk = 4; disk <= 62; ++disk) AddAliquotRun(lists, 0, ShortShine(disk, 0).record, {});
  EXPECT_EQ(BuildAliquotTable(lists, DataKind::kAliquots).disks_left_out, 2);
}

}  // namespace
}  // namespace ostrabel::files
