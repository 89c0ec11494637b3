/*
 * Exports measured curves to text files by typing keys on a simulated PC, then compares what lands
 * on its disk. Each test hands its runs to the fixture, types the whole menu path and waits for a
 * closing message before it reads the file, since the keys and the program share one running
 * session. The expected texts fix which values a format takes, how they are rounded and what the
 * file is called.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "support/print_menu_test.h"

namespace ostrabel::processing {
namespace {

using test::CurveRun;
using test::Glow;
using test::Shine;
using ::testing::HasSubstr;
using Transfer = test::PrintMenuTest;

// The values are picked to tell the formats apart. Subtracted holds one value more than there are
// channels: format 1 writes all five, the others start at the second. The -12.5 goes out as -12,
// 0.00000 or -12.50000 depending on the format. A beta time of 125 at the rate 0.1 makes the
// 12.5000 in the headers.
CurveRun DosedGlow() {
  return Glow(4)
      .Natural()
      .Beta(125)
      .Bleached(30, true)
      .LastPoint(4)
      .Remark("r")
      .Channels({1, 2, 3, 4})
      .Subtracted({1, 0, 0, -12.5, 123456.7});
}

std::string Zeros(int count) {
  std::string text;
  while (count-- > 0) text += "\t0.00000";
  return text;
}

TEST_F(Transfer, EachFormatIsExactToTheByte) {
  const std::string header = "0,\"N+1.25E1gB B30M\",1,0,12.5000\t0,-1,30.0000\r\n";
  // Three zeros, the last value and 95 more zeros make 99 columns, the 99 in the heading of format
  // 2. The third zero is the -12.5, raised to 0.
  const std::string matrix_row = Zeros(3) + "\t 123457" + Zeros(95) + "\r\n";
  const struct {
    char format;
    const char* keys;
    const char* file;
    std::string text;
  } cases[] = {
      {'1', "S", "DATA\\T.ASC",
       "C:\\LAB\\DATA\\T.DAT\r\nnpt\tspacing\tnrun\tndisk\tTL\tbefore_"
       "irrad\ttlrun\tnatl\tbleachtime\tramprate\t"
       "grate\tbrate\tarate\tgammadose\tbetadose\talphadose\tshift\tgrunit\tbrunit\tarunit\tbfilter\tgsource"
       "\t"
       "bsource\tasource\tirrad_date\trunremark\tdata\r\n"
       "4\t5\t0\t4\tTL\tT\tT\tT\t30\t5\t0.000000\t0.100000\t0.100000\t0\t125\t0\t0\t\tGy/sec \tu-2/sec\t"
       "none  \t\tSr-90 \tAm-241\t21-Dec-1998\tr\t1\t0\t0\t-12\t123457\t\r\n"},
      // The matrix and the Berger input go to folders of their own, where their readers look.
      {'2', "id\r", "C:\\MATRIX\\T.AS1", "id\r\n  1\t 99\t0\t5\t0\t0\t0\t\r\n1\t12.5000\t-1" + matrix_row},
      {'3', "id\r", "DATA\\T.AS2", "id\r\n" + header + matrix_row},
      {'4', "\r", "DATA\\T.AS3",
       "\r\n" + header +
           "5.00000\t0.00000\r\n5.00000\t0.00000\r\n5.00000\t-12.50000\r\n5.00000\t 123457\r\n*\r\n\r\n"},
      {'5', "", "C:\\LDATA\\T.1",
       "4,4,1,N+1.25E1gB B30M,1,0,12.5000,0,-1\r\n0.00000,0.00000,0.00000, 123457\r\n"},
  };
  for (const char* folder : {"C:\\MATRIX", "C:\\LDATA"})
    std::filesystem::create_directory(pc.HostPath(folder));
  // The typed range 0 to 1 takes in both runs, yet one curve is reported: the background glow is
  // left out.
  Start({DosedGlow(), Glow(4).Background()});
  for (const auto& [format, keys, file, text] : cases) {
    // The keys after CY differ by format: S takes the subtracted data, and a typed id becomes the
    // first line of the file. Space closes the message, so that the next format starts from the
    // menu.
    pc.Type(std::string{'T', format} + "R0\r1\rCY" + keys).Answer("1 curves transferred.", "Space");
    EXPECT_EQ(pc.ReadText(file), text) << format;
  }
}

TEST_F(Transfer, TheFirstExportedRunDecidesTheHeading) {
  std::filesystem::create_directory(pc.HostPath("C:\\MATRIX"));
  Start(
      {DosedGlow(), Shine(2, {1, 1, 0, 0}, 21).BackgroundRate(20.5).Channels({7, 8}).Subtracted({-1, 5, 6})});
  // Run 0 is a glow but is not exported, so the heading must be that of the shine. R instead of S
  // writes the channels 7 and 8, not the subtracted 5 and 6.
  pc.Type("T1S1\rDCYR T2S1\rDCY\r ");
  EXPECT_THAT(pc.ReadText("DATA\\T.ASC"),
              HasSubstr("alphadose\ttb10ms\ttb100ms\ttb1s\ttb10s\tBGD\t@tmp\tgrunit"));
  EXPECT_THAT(pc.ReadText("DATA\\T.ASC"), HasSubstr("\r\n2\t5\t1\t2\tOSL#1\tF\tT\tF\t0\t50\t"));
  EXPECT_THAT(pc.ReadText("DATA\\T.ASC"), HasSubstr("\t0\t1\t1\t0\t0\t20.5\t0\t\tGy/sec "));
  EXPECT_THAT(pc.ReadText("DATA\\T.ASC"), ::testing::EndsWith("\t0\t7\t8\t\r\n"));
  EXPECT_THAT(pc.ReadText("C:\\MATRIX\\T.AS1"),
              HasSubstr("  1\t 99\t1\t1\t1\t0\t0\t\r\n0\t0.0\t0\t5.00000\t6.00000\t"));
}

TEST_F(Transfer, ARegenerativeDiskStandsForAllItsRuns) {
  lab.mode.aliquots = files::AliquotMode::kSingleRegenerative;
  const auto shine = [](int disk) { return Shine(disk, {0, 2, 0, 0}).Regenerative().Subtracted({-1, 9, 8}); };
  std::filesystem::create_directory(pc.HostPath("C:\\LDATA"));
  // S7 names a disk here, not a run. Disk 7 has runs 2 and 4, hence two curves.
  Start({shine(3), shine(3), shine(7), shine(3), shine(7)}).Type("T5S7\rDCY").Await("2 curves transferred.");
  EXPECT_EQ(pc.ReadText("C:\\LDATA\\T.2"),
            "7,2,1,  ,0,0,0,0,0\r\n9.00000,8.00000\r\n7,2,1,  ,0,0,0,0,0\r\n9.00000,8.00000\r\n");
}

TEST_F(Transfer, RegenerativeSignalsNeedWindowsWithChannelsButNoSelectedRun) {
  lab.mode.aliquots = files::AliquotMode::kSingleRegenerative;
  lab.parameters.sar_luminescence_window = {0, 1};
  // The three channels last 1 s each, so a window from 2 to 2.2 s holds none of them, while 2 to 3
  // s holds the third.
  lab.parameters.sar_background_window = {2, 2.2};
  const auto shine = [](double counts) {
    return Shine(3, {0, 0, 3, 0}).Regenerative().Channels({counts, 50, 10});
  };
  Start({shine(500).Natural(), shine(110).Beta(20)}).Type("T7S3\rDCYS").Answer("covers no channel", "Space");
  EXPECT_FALSE(pc.Exists("DATA\\T.ASC"));

  lab.parameters.sar_background_window = {2, 3};
  for (records::RunEntry& run : lab.data.runs()) run.selected = false;
  pc.Type("T7S3\rDCYS").Await("1 disks transferred.");
  // The third channel is the background: 500 - 10 = 490 at dose 0, and 110 - 10 = 100 at 20 * 0.1
  // = 2.
  EXPECT_THAT(pc.ReadText("DATA\\T.ASC"), HasSubstr("  3   0.00   490.00   2.00   100.00\r\n"));
}

TEST_F(Transfer, AdditiveDataGoOutAsADoseTable) {
  StartAdditive({test::ShortShine(3, 90).Subtracted(80), test::ShortShine(5, 9).Subtracted(8),
                 test::ShortShine(3, 190).Beta(125).Subtracted(180.25)});
  pc.Type("TS3\rDC").Answer("Write to T.ASC OK? (Y/N)", "Y").Await("1 curves transferred.");
  // Both runs of disk 3 go into one table and count as one curve.
  EXPECT_EQ(pc.ReadText("DATA\\T.ASC"),
            "C:\\LAB\\DATA\\T.SAD\r\n\"disk#\" \"no. of doses\"\r\n\"dose\" \"luminescence\"\r\n"
            "3 2\r\n0.0000 80.0\r\n12.5000 180.2\r\n");
}

TEST_F(Transfer, NoFileIsLostAndAFailureIsReported) {
  pc.WriteFile("C:\\LDATA\\T.1", "old");
  Start({DosedGlow()}).Press("T Space").Await("PRINT DATA");
  // Kept to show at the end that no attempt to export over the open data file changed it.
  const auto data = pc.ReadBytes("DATA\\T.DAT");
  pc.Type("T5S0\rDCY").Answer("File ALREADY EXISTS!", "N");
  for (const char* name : {"t.dat", "data\\t.sub", "nowhere\\x"})
    pc.Press("N").Type(name).Press("Enter").Answer("Unable to open file!", "R");
  pc.Press("N Enter").Answer("Unable to open file!", "A").Await("PRINT DATA");

  lab.console.files().SetWriteFault([] { return platform::IoCode::kDiskWriteError; });
  // The second Y agrees to replace T.1. The write then fails, and the old text must still be
  // there.
  pc.Type("T5S0\rDCYY").Answer("T.1 was not written", "Space");
  EXPECT_FALSE(pc.Shows("transferred"));
  EXPECT_EQ(pc.ReadText("C:\\LDATA\\T.1"), "old");
  EXPECT_EQ(pc.ReadBytes("DATA\\T.DAT"), data);

  lab.console.files().SetWriteFault({});
  pc.Type("T5S0\rDCNnew.txt\r").Await("1 curves transferred.");
  EXPECT_TRUE(pc.Exists("DATA\\NEW.TXT"));
}

}  // namespace
}  // namespace ostrabel::processing
