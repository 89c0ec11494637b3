/*
 * Checks that profiles are read from and written to fixed byte offsets, that unusable stored
 * values are replaced on loading, and that a save leaves the bytes it has no field for as they
 * were. Most of the file tests take the starter file, alter its raw bytes, load them into a
 * ParameterFile and compare what Get returns and what Put leaves in bytes(). The last tests cover
 * source decay, the choice of light sources and typed printer commands.
 */
#include "records/parameter_file.h"

#include <gtest/gtest.h>

#include <random>

#include "records/sources.h"
#include "support/starter_lab.h"

namespace ostrabel::records {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ParameterFile, HasItsFieldsAtTheOffsetsThatLaboratoriesFilesUse) {
  const Bytes bytes = test::StarterFile().bytes();
  ASSERT_EQ(bytes.size(), 3200U);
  // The fields are packed without padding, with reals at offsets such as 126 and words at odd ones
  // such as 601. A struct with the usual alignment would not match, so values are loaded by
  // offset.
  const std::pair<int, double> reals[] = {{0, 5},      {8, 0.01},   {16, 0.2},   {24, 0.05},
                                          {56, 10000}, {126, 5.27}, {134, 28.8}, {142, 432.2},
                                          {270, 0.2},  {428, 100},  {984, 10},   {2278, 800}};
  for (const auto& [offset, value] : reals) EXPECT_EQ(Load<double>(bytes, offset), value) << offset;
  const std::pair<int, int> words[] = {
      {122, 64529}, {150, 1},   {158, 160}, {166, 500}, {266, 2},  {284, 768}, {288, 450},
      {292, 500},   {316, 514}, {364, 200}, {436, 50},  {450, 1},  {542, 220}, {594, 1},
      {601, 180},   {603, 600}, {699, 160}, {771, 50},  {814, 54}, {1924, 3},  {2080, 6}};
  for (const auto& [offset, value] : words) EXPECT_EQ(Load<std::uint16_t>(bytes, offset), value) << offset;
  // Trailing blanks belong to the stored texts, as in "Sr-90 ", and must survive loading.
  const std::pair<int, const char*> texts[] = {
      {88, "u-2/sec"},       {104, "Sr-90 "},     {168, "DATA\\"},       {226, "operator"},
      {775, "QX50 default"}, {846, "UV cut    "}, {1416, " ALPHA     "}, {2400, "HP PCL compatible"},
      {2561, "\x12"}};
  for (const auto& [offset, text] : texts) EXPECT_EQ(LoadText(bytes, offset, 41), text);
  EXPECT_EQ(Bytes(&bytes[380], &bytes[384]), (Bytes{50, 61, 60, 81}));
  // These channels, 1 to 10 and 85 to 93, fit the points 0, 60, 34, 0 checked next: 6 s of short
  // channels, then 1 s channels that reach 30 s at the end of channel 84.
  EXPECT_EQ(Bytes(&bytes[701], &bytes[705]), (Bytes{1, 10, 85, 93}));
  EXPECT_EQ(Bytes(&bytes[733], &bytes[741]), (Bytes{0, 60, 34, 0, 0, 0, 200, 125}));
  EXPECT_EQ(Load<float>(bytes, 763), 39);
}

TEST(ParameterFile, PutsRightWhatCannotBeUsedAsStored) {
  Bytes bytes = test::StarterFile().bytes();
  // The bad values go straight into the raw bytes, as they would stand in a damaged file, and all
  // are loaded together.
  Store<double>(bytes, 0, 2.5);
  bytes[153] = 'Q';
  bytes[266] = 4;
  bytes[381] = 250;
  bytes[452 + 86] = 0;
  Store<float>(bytes, 767, 123.456);
  bytes[799] = 1;
  bytes[818] = 99;
  bytes[1108 + 20] = 0;

  const ParameterFile file(bytes);
  const auto [parameters, lists, printers] = file.Get(0);
  EXPECT_EQ(file.current_profile(), 0);
  // The stored 2.5 is shown as the even whole number 2, while the fraction is kept beside it in
  // stored_ramp_rate.
  EXPECT_EQ(parameters.ramp_rate, 2);
  // A new curve record takes the heating rate as stored, until the rate is set anew.
  EXPECT_EQ(NewCurveRecord(parameters, {}).ramp_rate, 2.5);
  SystemParameters changed = parameters;
  // Only ramp_rate is changed here. As 7 is not what 2.5 rounds to, the new value wins over the
  // stored one.
  changed.ramp_rate = 7;
  EXPECT_EQ(NewCurveRecord(changed, {}).ramp_rate, 7);
  // The file keeps the fraction until the operator sets the rate, even to the whole number it was shown as.
  ParameterFile saved = file;
  saved.Put(0, parameters);
  EXPECT_EQ(Load<double>(saved.bytes(), 0), 2.5);
  // Setting ramp_rate alone to 2 would look just like the freshly loaded state, and Put would keep
  // 2.5. Both fields must therefore be set.
  changed.ramp_rate = changed.stored_ramp_rate = 2;
  saved.Put(0, changed);
  EXPECT_EQ(Load<double>(saved.bytes(), 0), 2);
  EXPECT_EQ(parameters.preheat_kind, 'W');
  EXPECT_EQ(parameters.norm_position, 59);
  EXPECT_EQ(parameters.osl_block.tl_roi_table[0].upper, kLastPoint);
  EXPECT_EQ(parameters.saa_block.preheat_type, 'W');
  // The file holds a float, which cannot represent 123.456 exactly; rounding to two decimals on
  // loading gives a double equal to 123.46.
  EXPECT_EQ(parameters.sar_shine_time, 123.46);
  EXPECT_EQ(lists.bleach_filters.count(), PickList::kMaxTexts);
  EXPECT_EQ(lists.gamma.count(), 0);
  EXPECT_FALSE(lists.gamma.holds_texts());
}

TEST(ParameterFile, GarbageLoadsAndKeepsItsCarriedBytesThroughASave) {
  // The fixed seed gives the same garbage in every run, so a failure can be repeated.
  std::mt19937 random(1);
  for (int round = 0; round < 50; ++round) {
    // The 900 bytes behind the 3200 of one profile check that a tail of the file is carried along
    // too, as at offset 4000 below.
    Bytes bytes(3200 + 900);
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
    ParameterFile file(bytes);
    const Profile profile = file.Get(0);
    file.Put(0, profile.parameters);
    file.Put(0, profile.pick_lists);
    file.Put(0, profile.printer_table);
    // Loading what was just saved must change nothing more: values put right once have to be
    // acceptable the second time.
    EXPECT_EQ(file.Get(0), profile);
    // Put has to write into the bytes already there. Building the record anew from the parameters
    // would lose the values at these offsets.
    for (const int carried :
         {64, 155, 210, 259, 268, 278, 292 + 75, 439, 442, 588, 605 + 100, 743, 1599, 2399, 4000}) {
      EXPECT_EQ(file.bytes()[carried], bytes[carried]) << carried;
    }
  }
}

TEST(PickLists, ARemovalMovesTheSlotsUpAndTheListsAreWrittenWhole) {
  Bytes bytes = test::StarterFile().bytes();
  // Slot 0 of the alpha times: the alpha record begins 616 bytes, or two records of 308, after the
  // pick lists at 800, and its numbers 22 bytes into it.
  constexpr int kAlpha = 800 + 616 + 22;
  constexpr int kFilters = 800 + 22;
  // What the file holds past the last of the five alpha times.
  for (int slot = 5; slot <= 12; ++slot) Store<double>(bytes, kAlpha + slot * 8, 100 + slot);
  ParameterFile file(bytes);
  PickLists lists = file.Get(0).pick_lists;
  const double second = lists.alpha.numbers[2];
  lists.alpha.Remove(1);
  lists.bleach_filters.Remove(0);
  file.Put(0, lists);

  const Bytes& saved = file.bytes();
  EXPECT_EQ(Load<double>(saved, kAlpha + 8), second);
  // The removal shifts the whole array and not only the five times in use: the 105 planted in slot
  // 5 is now in slot 4, and so on up to slot 11.
  for (int slot = 4; slot <= 11; ++slot)
    EXPECT_EQ(Load<double>(saved, kAlpha + slot * 8), 101 + slot) << slot;
  // Nothing follows the last slot, so it is cleared instead of keeping a second copy of 112.
  EXPECT_EQ(Load<double>(saved, kAlpha + 12 * 8), 0);
  EXPECT_EQ(LoadText(saved, kFilters + 9 * 12, 11), "    ");
  EXPECT_EQ(file.Get(0).pick_lists, lists);
  // The second record is made from the first, and so begins with its bleach lists.
  EXPECT_TRUE(std::equal(&saved[800], &saved[1108], &saved[1600]));
  // The lists from offset 1908 on were not edited, and must come through the save byte for byte.
  EXPECT_TRUE(std::equal(&saved[1908], &saved[2370], &bytes[1908]));
}

TEST(ParameterFile, AProfileWithoutAPrinterRecordGetsTheDefaultPrinters) {
  Bytes bytes = test::StarterFile().bytes();
  // The printer record begins at 2400, so this cut leaves only its first 50 bytes. Such a fragment
  // is not used; the defaults replace the record whole.
  bytes.resize(2450);
  EXPECT_EQ(ParameterFile(bytes).bytes(), test::StarterFile().bytes());
}

TEST(Sources, DecayOnlyWhenTheProfileSaysSo) {
  SystemParameters parameters = test::StarterFile().Get(0).parameters;
  parameters.beta_half_life = 2;
  const PackedDate later = PackDate(2028, 1, 1);
  EXPECT_EQ(DoseRateOn(parameters, 'H', later), 0.2);
  parameters.decay_correction = true;
  // 0.2 halved three times is 0.025, so three half-lives lie between the starter file's
  // calibration and this day.
  EXPECT_DOUBLE_EQ(DoseRateOn(parameters, 'L', later), 0.025);
  EXPECT_EQ(DoseRateOn(parameters, ' ', later), 0);
}

TEST(LightSources, DependOnTheAttachments) {
  const std::pair<OslAttachments, std::string> cases[] = {
      {{}, ""},
      {{.external_shutter = true}, "0"},
      {{.infrared_leds = true}, "8"},
      {{.beam_switch_leds = true, .xenon_source = true}, "08"},
      {{.filter_wheel = true}, "01234567"}};
  for (const auto& [attachments, expected] : cases) {
    std::string available;
    // The loop runs one step past both ends, so a source number out of range that was accepted
    // would show up in the text.
    for (int source = -1; source <= kLightSourceCount; ++source) {
      if (LightSourceAvailable(attachments, source)) available += std::to_string(source);
    }
    EXPECT_EQ(available, expected);
  }
}

TEST(PrinterCommands, AreReadUpToTheFirstBadItem) {
  // One blank, comma or dash may part two items, but a second blank ends the reading, so "1B  45"
  // gives a single byte. "1B45" is no valid first item and gives nothing.
  const std::pair<const char*, const char*> cases[] = {{"  1B 26,6c-38 44", "\x1B&l8D"},
                                                       {"0F", "\x0F"},
                                                       {"F", ""},
                                                       {"1B45", ""},
                                                       {"1B 4G 45", "\x1B"},
                                                       {"1B  45", "\x1B"}};
  for (const auto& [typed, command] : cases) EXPECT_EQ(ParseHexCommand(typed), command) << typed;
}

}  // namespace
}  // namespace ostrabel::records
