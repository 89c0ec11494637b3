// The settings of one configuration profile, and the ParameterRecord that stores them.
#pragma once

#include <string>

#include "records/bytes.h"
#include "records/dates.h"
#include "records/osl_parameter_block.h"
#include "records/system_type.h"

namespace ostrabel::records {

enum class IrradiatorType {
  kExternal = 0,
  kInternal = 1,
  kTwoPositions = 2,  ///< Internal, on an elevator.
  kTransfer = 3,      ///< Internal with transfer and no elevator.
  kTransferTwoPositions = 4,
};

enum class RampMode {
  kRepeat = 0,  ///< Every TL run is followed by its background.
  kSingle = 1,
  kExternalSingle = 2,
  // The OSL parameter dialogs keep their choice in the same word.
  kManualOslBackground = 20,
  kAutomaticOslBackground = 21,
};

enum class CurveFilter { kNone = 0, kBoxcar3 = 1, kGaussian3 = 2, kGaussian5 = 3 };

inline constexpr int kMaxDataDirectoryLength = 41;
inline constexpr int kMaxProfileNameLength = 23;
inline constexpr int kMaxReserveCount = 400;
/// The hottest that the heater may be told to go, in degrees C.
inline constexpr int kMaxHeaterTemperature = 699;

/// Temperatures are in degrees C, times in seconds and half-lives in years. Enumerations and letters are as
/// stored, so a damaged file can bring others than those named.
struct SystemParameters {
  std::string profile_name;
  std::string greeting;
  /// Relative to the start directory or absolute, with a closing backslash. It may be longer than is stored.
  std::string data_directory;
  int reserve_count = 0;  ///< Records reserved in a new data file.
  bool printer_ibm_charset = false;

  // The reader.
  SystemType system_type = SystemType::kModular;
  int interface_address = 0;
  bool glitch_removal = false;
  bool quadruple_detector_option = false;
  bool short_data_enabled = false;
  bool has_scanner = false;
  double grain_threshold = 0;
  bool dead_time_correction = false;
  double dead_time_pulse_width = 0;  ///< ns.

  // The radiation sources; see also records/sources.h.
  double alpha_dose_rate = 0;
  double beta_dose_rate = 0;       ///< Position 'B', the external source.
  double top_beta_dose_rate = 0;   ///< Position 'X'.
  double low_beta_dose_rate = 0;   ///< Position 'L'.
  double high_beta_dose_rate = 0;  ///< Position 'H'.
  double gamma_dose_rate = 0;
  std::string alpha_unit;
  std::string beta_unit;
  std::string gamma_unit;
  std::string alpha_isotope;
  std::string beta_isotope;
  std::string gamma_isotope;
  PackedDate alpha_calibration_date;
  PackedDate beta_calibration_date;
  PackedDate gamma_calibration_date;
  double alpha_half_life = 0;
  double beta_half_life = 0;
  double gamma_half_life = 0;
  int dose_rate_time_unit = 0;  ///< Seconds in the time unit of the dose rates: 1 or 60.
  bool decay_correction = false;
  IrradiatorType irradiator_type = IrradiatorType::kExternal;
  char beta_position = 'B';
  bool irradiator_in_place = false;  ///< False: the operator is called to irradiate the batch.
  bool purge_during_irradiation = false;
  bool will_bleach = false;

  // Heating.
  /// The heating rate as loaded, which need not be whole. See StoredRampRate.
  double stored_ramp_rate = 0;
  int ramp_rate = 0;  ///< Degrees C per second.
  RampMode ramp_mode = RampMode::kRepeat;
  int ramp_max_temperature = 0;
  int cool_temperature = 0;
  char preheat_kind = 'W';  ///< 'W' with cooling, 'S' stage and continue.

  // Curves.
  bool osl_data_mode = false;
  int run_kind_code = 0;  ///< That of a new curve record.
  double display_scale = 0;
  int tl_integral_low = 0;
  int tl_integral_high = 0;
  CurveFilter curve_filter = CurveFilter::kNone;

  // Normalization runs.
  bool normalize_after_batch = false;
  char norm_beta_position = 'B';
  int norm_exposure_time = 0;
  int norm_preheat_time = 0;
  int norm_preheat_temperature = 0;
  int norm_position = 0;  ///< The last one to be run. Every load makes it the carousel's highest.

  // The QX9 lamp.
  bool lamp_power_switch = false;
  bool lamp_during_preheat = false;
  bool lamp_during_irradiation = false;
  bool lamp_during_tl = false;
  int lamp_stabilisation_time = 0;
  int lamp_max_idle_time = 0;

  // OSL.
  OslParameterBlock osl_block;  ///< The first block: multiple aliquots, and the regions of interest.
  OslParameterBlock saa_block;  ///< The second: single-aliquot additive.
  OslParameterBlock sar_block;  ///< The third: single-aliquot regenerative.
  TimeWindow sar_luminescence_window;
  TimeWindow sar_background_window;
  double sar_shine_time = 0;

  // Automatic program generation.
  int test_dose = 0;
  bool test_dose_by_tl = false;
  bool batch_data_mode = false;  ///< Each step on all disks, not all steps on each disk.

  [[nodiscard]] bool automated_system() const { return system_type != SystemType::kModular; }

  bool operator==(const SystemParameters&) const = default;
};

inline constexpr int kParameterRecordSize = 800;

[[nodiscard]] SystemParameters DecodeParameterRecord(ByteView bytes);

/// The heating rate that the file keeps and a new curve record takes: as loaded, fraction and all, unless the
/// rate has been set anew since.
[[nodiscard]] double StoredRampRate(const SystemParameters& parameters);

/// Only the bytes of the fields that differ change.
void PatchParameterRecord(ByteSpan bytes, const SystemParameters& parameters);

/// Plans the SAR shine: its windows are snapped to channels, and the SAR block gets those channels and, when
/// the plan is ok, its points.
OslTimeBasePlan PlanSarTimeBases(SystemParameters& parameters);

}  // namespace ostrabel::records
