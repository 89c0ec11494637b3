// The settings that a new installation starts with. The dose rates, calibration dates and wavelengths are
// only examples: a laboratory must enter its own.

#include "records/parameter_file.h"

#include "lab_files.h"

namespace ostrabel::starter_lab {
namespace {

using records::OslParameterBlock;
using records::PickList;

// A QX2 with xenon source, filter wheel and beam-switch LEDs has all nine light sources.
OslParameterBlock CommonBlock() {
  // The three blocks below start from a copy of this one and override what differs. The time bases
  // give 60 channels of 0.1 s and 34 of 1 s: 94 channels in 6 + 34 = 40 s. Channel regions that
  // are used with them have to end by channel 94.
  return {.power = 500,
          .nd_transmission = 10,
          .bandwidth = {40, 30},
          .wavelength = {470, 514},
          .background = {200, 200, 0, 0, 0, 0, 0, 0, 200},
          .attachments = {.beam_switch_leds = true, .filter_wheel = true, .xenon_source = true},
          .preheat_type = 'W',
          .time_bases = {.points = {0, 60, 34, 0}, .background_tenths = 200, .sample_temperature = 125}};
}

OslParameterBlock MultipleAliquotBlock() {
  OslParameterBlock block = CommonBlock();
  block.tl_roi_table = {{{50, 61}, {60, 81}}};
  // Channels 1 to 10 are the first second of the shine, and 85 to 93 are nine channels of 1 s near
  // its end.
  block.osl_roi_table = {{{1, 10}, {85, 93}}};
  return block;
}

OslParameterBlock AdditiveBlock() {
  OslParameterBlock block = CommonBlock();
  block.power = 100;
  block.beta_position = 'X';
  block.preheat_time = 10;
  block.preheat_temperature = 220;
  // This replaces the 40 s shine by a single channel of 0.1 s, so the channel regions of the other
  // blocks have no meaning here.
  block.time_bases.points = {0, 1, 0, 0};
  return block;
}

OslParameterBlock RegenerativeBlock() {
  OslParameterBlock block = CommonBlock();
  block.beta_position = 'X';
  block.preheat_time = 10;
  block.preheat_temperature = 240;
  block.test_preheat_time = 10;
  block.test_preheat_temperature = 160;
  // These channels agree with the windows in seconds in Parameters: 1 to 10 cover 0 to 1 s.
  // Channel 61 begins at 6 s, so 85 begins at 30 s and 93 ends at 39 s. The tail is the last
  // channel, 94. A change of the time bases shifts all of them.
  block.channels = {.luminescence = {1, 10}, .background = {85, 93}, .tail = {94, 94}};
  return block;
}

records::SystemParameters Parameters() {
  constexpr records::PackedDate kCalibrated = records::PackDate(2026, 1, 1);
  // Designated initialisers must follow the order in which the members are declared, so a new
  // setting goes at its member's place; members left out keep their defaults. The data directory
  // is the DATA folder that MakeLab creates. Unit texts are padded to seven characters and
  // isotopes to six. The shine time of 40 s is the total of the time bases in CommonBlock, and
  // both windows lie within it.
  return {.profile_name = "QX50 default",
          .greeting = "operator",
          .data_directory = "DATA\\",
          .reserve_count = 50,

          .system_type = records::SystemType::kQX50,
          .interface_address = 768,
          .grain_threshold = 0.2,
          .dead_time_pulse_width = 100,

          .alpha_dose_rate = 0.1,
          .beta_dose_rate = 0.1,
          .top_beta_dose_rate = 0.1,
          .low_beta_dose_rate = 0.05,
          .high_beta_dose_rate = 0.2,
          .gamma_dose_rate = 0.01,
          .alpha_unit = "u-2/sec",
          .beta_unit = "Gy/sec ",
          .gamma_unit = "Gy/sec ",
          .alpha_isotope = "Am-241",
          .beta_isotope = "Sr-90 ",
          .gamma_isotope = "Co-60 ",
          .alpha_calibration_date = kCalibrated,
          .beta_calibration_date = kCalibrated,
          .gamma_calibration_date = kCalibrated,
          .alpha_half_life = 432.2,
          .beta_half_life = 28.8,
          .gamma_half_life = 5.27,
          .dose_rate_time_unit = 1,
          .irradiator_type = records::IrradiatorType::kInternal,
          .beta_position = 'X',
          .irradiator_in_place = true,

          .ramp_rate = 5,
          .ramp_max_temperature = 500,
          .cool_temperature = 60,

          .display_scale = 10000,
          .tl_integral_low = 200,
          .tl_integral_high = 450,

          .norm_beta_position = 'X',
          .norm_exposure_time = 50,
          .norm_preheat_time = 10,
          .norm_preheat_temperature = 160,
          .norm_position = 19,

          .lamp_stabilisation_time = 180,
          .lamp_max_idle_time = 600,

          .osl_block = MultipleAliquotBlock(),
          .saa_block = AdditiveBlock(),
          .sar_block = RegenerativeBlock(),
          .sar_luminescence_window = {0, 1},
          .sar_background_window = {30, 39},
          .sar_shine_time = 40,

          .test_dose = 50,
          .batch_data_mode = true};
}

// The columns leave room for the fixed menus of the run-description screen.
records::PickLists Lists() {
  // The number lists share row 3 and differ in title, column and values; the filter list has texts
  // and is built separately.
  const auto times = [](const char* title, int col, const std::vector<double>& numbers) {
    return PickList{
        .title = title, .col = col, .row = 3, .kind = records::PickListKind::kNumbers, .numbers = numbers};
  };
  const std::vector<double> beta_times = {10, 50, 100, 200, 400, 800};
  const std::vector<double> long_times = {100, 200, 500, 1000, 2000};
  // Titles are 11 characters wide and the columns 15, 28, 41, 54 and 67 lie 13 apart, which leaves
  // two cells between neighbours. The four beta lists share column 28 and row 3, so two of them
  // drawn together would cover one another. A wider title or another list has to fit this grid.
  return {.bleach_filters = {.title = " FILTER    ",
                             .col = 54,
                             .row = 8,
                             .texts = {"none      ", "sun       ", "UV cut    "}},
          .bleach_times = times(" MINUTES   ", 67, {1, 10, 30, 60, 240}),
          .gamma = times(" GAMMA     ", 41, long_times),
          .external_beta = times(" BETA ext  ", 28, beta_times),
          .alpha = times(" ALPHA     ", 15, long_times),
          .high_beta = times(" BETA high ", 28, beta_times),
          .low_beta = times(" BETA low  ", 28, beta_times),
          .top_beta = times(" BETA top  ", 28, beta_times)};
}

}  // namespace

Bytes StarterParameterFile() {
  records::ParameterFile file;
  // Both calls fill profile 0; the type of the argument decides whether the settings or the pick
  // lists are stored.
  file.Put(0, Parameters());
  file.Put(0, Lists());
  return file.bytes();
}

}  // namespace ostrabel::starter_lab
