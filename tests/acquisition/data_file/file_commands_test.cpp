#include "acquisition/data_file/file_commands.h"

#include <gtest/gtest.h>

#include "support/station_bench.h"

namespace ostrabel::acquisition {
namespace {

// The normalization file is the last of a night of many aliquots; a single-aliquot turn goes on in its
// mode. Every mode lets the next batch have a normalization of its own.
TEST(EndFileWithEof, TheEndOfANormalizationFileEndsTheModeOnlyForManyAliquots) {
  using files::AliquotMode;
  for (const AliquotMode mode :
       {AliquotMode::kMultiple, AliquotMode::kSingleRegenerative, AliquotMode::kSingleAdditive}) {
    test::StationBench pc(mode);
    Station& station = pc.station;
    const bool additive = mode == AliquotMode::kSingleAdditive;
    ASSERT_FALSE(station.data.Create(additive ? "DATA\\NORM.SAD" : "DATA\\NORM.DAT",
                                     {additive ? files::DataKind::kAliquots : files::DataKind::kCurves, 1}));
    station.norm_started = station.norm_pending = true;
    EndFileWithEof(station);
    EXPECT_FALSE(station.data.is_open());
    EXPECT_EQ(station.abort_take, mode == AliquotMode::kMultiple) << static_cast<int>(mode);
    EXPECT_FALSE(station.norm_started || station.norm_pending) << static_cast<int>(mode);
  }
}

}  // namespace
}  // namespace ostrabel::acquisition
