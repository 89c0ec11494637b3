/*
 * Types keys and clicks into the parameter editor and compares the outcome in four places: the
 * screen, the live parameters, the curve record and the profile read back from disk. Live values
 * can change without a save, so a claim about saving needs Stored() and one about editing needs
 * live_. Both suite names stand for one fixture, so each test begins with a fresh starter lab.
 * Finish() must end one screen before Open() starts the next.
 */
#include "files/parameters/parameter_editor.h"

#include "files/parameters/parameter_screen_fixture.h"

namespace ostrabel::files {
namespace {

using records::PackDate;
using records::SystemParameters;
using records::SystemType;

using ParameterEditor = ParameterScreenTest;

TEST_F(ParameterEditor, ShowsTheProfileAndKeepsUnsavedChangesForThisRunOnly) {
  Open(EditParameters).Await("CHANGE PARAMETERS FOR : QX50 default");
  EXPECT_TRUE(pc_.ShowsAt(9, 8, "Beta:    0.1000Gy/sec  Sr-90  on  1-Jan-2026 halflife=   28.80yr"));
  EXPECT_TRUE(pc_.ShowsAt(16, 8, "Limits for integrals: 200 to 450C, 2 TL ROIs, 2 OSL ROIs"));
  EXPECT_TRUE(pc_.ShowsAt(24, 8, "Other parameters for QX50 TL system"));

  // The impossible date 32-Jan-98 is asked for again and 5-mar-98 is read as 5 March 1998. The
  // closing space leaves without a save, so the live flag and the record change but the stored
  // profile does not.
  pc_.Click(17, 8).Await("Will BLEACH samples: YES").Type("I32-Jan-98\r5-mar-98\r ").Finish();
  EXPECT_TRUE(live_.will_bleach);
  EXPECT_EQ(record_.irradiation_date, PackDate(1998, 3, 5));
  EXPECT_FALSE(Stored().parameters.will_bleach);
  EXPECT_EQ(link_setups_, 0);
}

TEST_F(ParameterEditor, EveryMainFieldIsFoundAgainAfterASave) {
  SystemParameters expected = Stored().parameters;
  // Large entries are held to a limit: R40 ends as 25 and N640 as 400. A comma counts as a decimal
  // point, so S2,5 gives 2.5.
  Open(EditParameters)
      .Type("MB")
      .Type("R40\r")
      .Type("S2,5\r")
      .Type("W")
      .Type("N640\r")
      .Type("C")
      .Type("FN35\r")
      .Type("H")
      .Type("P800\r")
      .Type("T3");
  // The isotope is cut to six characters, Pu-238. A half-life of 0 is refused, which is why 87.7
  // follows, and the year 30 becomes 2030 although 98 is read as 1998.
  pc_.Type("AOPu-238x\rB").Type("2.5\r").Type("0\r87.7\r").Type("1-Feb-30\r");
  pc_.Type("GBC").Type("30.1\r").Type("2-Feb-2020\r").Type("USE").Finish();

  expected.ramp_mode = records::RampMode::kSingle;
  expected.ramp_rate = 25;
  expected.stored_ramp_rate = 25;
  expected.display_scale = 2.5;
  expected.will_bleach = expected.decay_correction = expected.dead_time_correction = true;
  expected.reserve_count = 400;
  expected.dead_time_pulse_width = 35;
  expected.printer_ibm_charset = true;
  expected.interface_address = 800;
  expected.curve_filter = records::CurveFilter::kGaussian5;
  expected.alpha_isotope = "Pu-238";
  expected.alpha_unit = "u-2/min";
  expected.alpha_dose_rate = 2.5;
  expected.alpha_half_life = 87.7;
  expected.alpha_calibration_date = PackDate(2030, 2, 1);
  expected.gamma_isotope = "Cs-137";
  expected.gamma_unit = "Gy     ";
  expected.gamma_dose_rate = 1;
  expected.gamma_half_life = 30.1;
  expected.gamma_calibration_date = PackDate(2020, 2, 2);
  EXPECT_EQ(Stored().parameters, expected);
  EXPECT_EQ(record_.alpha.unit, "u-2/min");
}

TEST_F(ParameterEditor, AMistypedOrImpossibleNumberLeavesTheOldValue) {
  const SystemParameters before = live_;
  record_.beta.unit = "Gy/min ";  // left by a look at an old file
  // Letters among the digits, as in P3o0 and O.1, a double point, zeros and huge numbers are tried
  // in turn. The date 1-Jan-26 is the one already stored, so taking it changes nothing.
  Open(EditParameters)
      .Type("Rx\r")
      .Type("S1..\r")
      .Type("S0\r")
      .Type("S1e40\r")
      .Type("Nten\r")
      .Type("P3o0\r")
      .Type("BAA")
      .Type("O.1\r")
      .Type("2B\r")
      .Type("1-Jan-26\r");
  pc_.Type("LI2OO\r4S0\r").Type("^").Type("0\rx\r1x\rx\r").Type("5\r300\r\r9\rC");
  pc_.Type("OT-\r")
      .Type("Xa\r")
      .Type("Pa\rb\r")
      .Type("C700\r")
      .Type("R0\r")
      .Type("*N4000\r")
      .Type("0a\rb\r1e9\rC")
      .Type("UEE")
      .Finish();
  // Comparing the whole structure also catches an entry that lands in the wrong field, or a unit
  // copied back from the record.
  EXPECT_EQ(live_, before);
  EXPECT_EQ(Stored().parameters, before);
}

TEST_F(ParameterEditor, AHeatingRateChangesOnlyWhenANumberIsTaken) {
  // The two rates must differ on disk before the screen opens; otherwise a refused entry that
  // still copied the live 2 over the stored 2.5 would go unnoticed.
  live_.ramp_rate = 2;
  live_.stored_ramp_rate = record_.ramp_rate = 2.5;
  ASSERT_EQ(store_.WriteParameterRecord(), platform::IoCode::kOk);
  Open(EditParameters).Type("Rx\r").Type("USE").Finish();
  EXPECT_EQ(Stored().parameters.stored_ramp_rate, 2.5);
  EXPECT_EQ(record_.ramp_rate, 2.5);

  // The typed 2 equals the live rate already, yet it must replace the stored 2.5.
  Open(EditParameters).Type("R2\r").Type("USE").Finish();
  EXPECT_EQ(Stored().parameters.stored_ramp_rate, 2);
  EXPECT_EQ(record_.ramp_rate, 2);
}

TEST_F(ParameterEditor, AProfileIsRemovedOnlyWhenItsNumberIsTyped) {
  Open(EditParameters).Type("UN").Await("1 NEW PROFILE");
  // Profile 0 cannot be removed, so with one profile added the range is 1 to 1 and a 0 is asked
  // for again.
  pc_.Type("R0\r").Await(" (1 - 1) : ").Press("Esc").Await("E)xit");
  EXPECT_EQ(store_.profile_names().size(), 2U) << "Escape removes nothing, nor does a number out of range";
  pc_.Type("R1\r").Type("E").Finish();
  EXPECT_EQ(store_.profile_names().size(), 1U);
}

TEST_F(ParameterEditor, ADataDirectoryIsConfirmedOrMade) {
  // With a file inside, OLD is accepted without a question, unlike the empty DATA below.
  pc_.WriteFile("OLD\\A.DAT", "");
  Open(EditParameters).Type("DOLD\r").Await("DIRECTORY name: OLD\\ ");
  // Y at the empty directory asks for another name. NO\SUCH cannot be made because its parent is
  // absent, and the earlier choice then stays.
  pc_.Type("DDATA\r").Answer("EMPTY DIRECTORY", "Y").Type("NO\\SUCH\r").Answer("Make it?", "Y");
  pc_.Answer("CANNOT MAKE DIRECTORY!", "N").Await("DIRECTORY name: OLD\\ ");
  pc_.Type("DNEW.DIRS\r").Await("Name too long, try again!").Type("A*B\r").Await("Illegal char in name");
  pc_.Type("NEW\r").Answer("Make it?", "Y").Await("DIRECTORY name: NEW\\ ");
  EXPECT_FALSE(pc_.machine().files().DirectoryExists("NEW.DIRS"));
  EXPECT_TRUE(pc_.machine().files().DirectoryExists("NEW"));
}

TEST_F(ParameterEditor, SaysWhatASaveCouldNotStore) {
  live_.data_directory = R"(C:\FIELD\SITE0001\TRENCH01\LAYER001\SAMPLE01\CORE01\)";
  Open(EditParameters).Await("CHANGE PARAMETERS");
  // The 52 characters are shortened to 48 for display: the first 20, three dots and the last 25.
  EXPECT_TRUE(
      pc_.ShowsAt(15, 8, R"(Default DIRECTORY name: C:\FIELD\SITE0001\TR...LAYER001\SAMPLE01\CORE01\)"));
  pc_.Type("US").Answer("too long to save", "Space");
  // Filled only now, so that the save before it had nothing but the long directory to report.
  FillDisk();
  pc_.Type("S").Answer(" Unable to Update, I/O err# 101", "Space");
  pc_.Type("N").Answer("Can't add new profile", "Space").Type("E").Finish();
}

TEST_F(ParameterEditor, TheAutomatedSettingsAreLimitedAndSaved) {
  record_.beta = {.unit = "Gy/min ", .isotope = "Kr-85"};  // left by a look at an old file
  // The preheat typed as -900 and 400 ends as 500C and 300 sec, while a cooling temperature of 0
  // is a valid entry.
  Open(EditParameters)
      .Type("OI")
      .Type("T.25\r")
      .Type("L.5\r")
      .Type("H1\r")
      .Type("WWW")
      .Type("MN")
      .Type("X75\r")
      .Type("P-900\r400\r")
      .Type("K")
      .Type("C0\r")
      .Type("R699\r");
  // Unit and isotope come from the curve record set above, not from the profile's Gy/sec and
  // Sr-90.
  EXPECT_TRUE(pc_.ShowsAt(12, 24, "Top BETA doserate=  0.250Gy/min   Kr-85"));
  EXPECT_TRUE(pc_.ShowsAt(19, 24, "Preheat (norm) at 500C for  300 sec"));
  pc_.Type("U  ").Finish();

  const SystemParameters p = Stored().parameters;
  EXPECT_EQ(p.irradiator_type, records::IrradiatorType::kTwoPositions);
  EXPECT_EQ(std::tie(p.top_beta_dose_rate, p.low_beta_dose_rate, p.high_beta_dose_rate),
            std::tuple(0.25, 0.5, 1.0));
  EXPECT_EQ(std::tie(p.beta_position, p.preheat_kind), std::tuple('B', 'S'));
  EXPECT_EQ(std::tie(p.irradiator_in_place, p.normalize_after_batch), std::tuple(false, true));
  EXPECT_EQ(std::tie(p.norm_exposure_time, p.cool_temperature, p.ramp_max_temperature),
            std::tuple(75, 0, 699));
}

TEST_F(ParameterEditor, AdvancedSettingsAppearWithTheirHardwareAndSaveThemselves) {
  Open(EditParameters).Type("OA").Type("TNA");
  EXPECT_FALSE(pc_.Shows("QX9 OSL lamp"));
  // A stabilization time of 60 is raised to 180, and an idle time of -1 becomes 0.
  pc_.Type("HA.5\r").Type("ES60\r").Type("M-1\r").Type("IQ");
  EXPECT_TRUE(pc_.ShowsAt(10, 8, "QX9 OSL lamp S(tabilization time       180sec"));
  EXPECT_TRUE(pc_.ShowsAt(11, 50, "ON "));
  pc_.Type("CEE").Finish();

  // No save key was typed: leaving the screens stores these settings, and the link is set up once
  // however many of them changed.
  const SystemParameters p = Stored().parameters;
  EXPECT_EQ(std::tie(p.lamp_during_tl, p.short_data_enabled, p.lamp_during_irradiation,
                     p.quadruple_detector_option),
            std::tuple(false, false, true, true));
  EXPECT_EQ(std::tie(p.grain_threshold, p.lamp_max_idle_time), std::tuple(0.5, 0));
  EXPECT_EQ(link_setups_, 1);
}

TEST_F(ParameterEditor, LightSourcesGoIntoAllThreeBlocks) {
  // Source 2 takes 830, 20 and 12.5, but its 7 is brought down to 3. The 0 typed for source 1
  // empties that row.
  Open(EditParameters).Type("O*D").Type("2830\r20\r12.5\r7\r").Type("10\r").Type("N.5\r");
  EXPECT_TRUE(pc_.ShowsAt(14, 3, "1:      "));
  EXPECT_TRUE(pc_.ShowsAt(15, 3, "2:   830     20     12.5        3"));
  EXPECT_EQ(pc_.AttributeAt(4, 29), ui::kReverse);
  pc_.Type("IFL").Type("83\r1\r");
  // Transmission and background are held in tenths, so .5 is stored as 5 and 3 as 30. The braces
  // copy the blocks, so the loop sees them as they are at this moment.
  for (const auto& block : {live_.osl_block, live_.saa_block, live_.sar_block}) {
    EXPECT_EQ(block.attachments, (records::OslAttachments{.infrared_leds = true, .filter_changer = true}));
    EXPECT_EQ(std::tie(block.wavelength[2], block.background[8], block.nd_transmission),
              std::tuple(830, 30, 5));
  }
  pc_.Type("EXF");
  // Xenon has replaced the infrared LEDs and brought the filter wheel with it.
  EXPECT_EQ(live_.sar_block.attachments,
            (records::OslAttachments{.filter_wheel = true, .xenon_source = true, .filter_changer = true}));
}

TEST_F(ParameterEditor, ANewSystemTypeIsSavedAndTheLinkSetUpAgain) {
  live_.system_type = SystemType::kModular;
  Open(EditParameters).Type("O").Answer("System type: manual", "S").Answer("CHANGE SYS", "Space 4");
  pc_.Answer("Other parameters for QX80", "E").Finish();
  EXPECT_EQ(Stored().parameters.system_type, SystemType::kQX80);
  EXPECT_EQ(live_.norm_position, 59);
  EXPECT_EQ(link_setups_, 1);
}

using Profiles = ParameterScreenTest;

TEST_F(Profiles, AreAddedChosenRenamedAndRemoved) {
  // Eight profiles, numbered 0 to 7, are the limit, so the last N is refused.
  Open(EditParameters).Type("UNNNNNNNN").Answer("Can't add more", "Space");
  // An empty name keeps PROFILE 2, and Escape drops the half-typed one.
  pc_.Type("2C\r").Type("3CQuartz\r").Type("Cslip\x1B");
  EXPECT_TRUE(pc_.ShowsAt(9, 12, "2 PROFILE 2"));
  // After Escape, 0 and 8 fall outside the range and 1 is taken. The later profiles move down one,
  // so Quartz goes from 3 to 2.
  pc_.Type("R\x1B").Type("R0\r8\r1\r").Await("Current profile: Quartz");
  EXPECT_TRUE(pc_.ShowsAt(9, 12, "2 Quartz"));
  pc_.Type("E").Finish();
  EXPECT_EQ(test::LoadedStore(pc_).last_profile(), 6);
  EXPECT_EQ(Stored().parameters.profile_name, "Quartz");
}

TEST_F(Profiles, AChoiceRenewsTheRecordButNotTheNumbersOfAnOpenFile) {
  record_.run_number = 12;
  record_.disk = 3;
  file_open_ = true;
  Open(EditParameters).Type("U0");
  // The unit is renewed from the chosen profile, but run and disk number belong to the open file
  // and stay.
  EXPECT_EQ(std::tie(record_.run_number, record_.disk, record_.beta.unit), std::tuple(12, 3, "Gy/sec "));
  EXPECT_EQ(record_.irradiation_date, PackDate(2026, 3, 14));
  file_open_ = false;
  // The editor asks about the open file again at this second choice, so the flag cleared while it
  // runs now lets the run number be reset.
  pc_.Type("0E").Finish();
  EXPECT_EQ(record_.run_number, 0);
}

}  // namespace
}  // namespace ostrabel::files
