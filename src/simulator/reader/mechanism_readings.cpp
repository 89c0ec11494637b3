// The half of Mechanism that measures: counts, temperatures and the other fields of a status line.
#include <algorithm>
#include <cmath>

#include "simulator/reader/mechanism.h"

namespace ostrabel::simulator {
namespace {

/// Each further detector sees the sample through a denser filter.
constexpr std::array kDetectorEfficiency{1.0, 0.8, 0.6, 0.4};
constexpr double kCalibrationLightRate = 5000;
/// Far more seconds than a light stays switched.
constexpr int kSecondBits = 32;

/// The plate closes on its set point e-fold in this time.
constexpr double kSettlingSeconds = 1.5;
constexpr double kHottestHold = 700;

// The scales of the analog bytes.
constexpr double kCelsiusPerUnit = 4;
constexpr int kNoTemperatureError = 128;
// Centred on 128: a plate 5 degrees above its set point reads 128 + 64 = 192.
constexpr double kUnitsPerDegreeOfError = 12.8;
constexpr int kLampMonitorAtRest = 40;
constexpr int kLampMonitorSpan = 200;
constexpr int kGaugeInAir = 3;
constexpr int kGaugeInVacuum = 150;
constexpr int kGaugeCurrent = 50;
constexpr int kWorkingHighVoltage = 160;

int Byte(double value) { return static_cast<int>(std::lround(value)); }

bool Is(const Moment& moment, Work work) { return moment.step && moment.step->work == work; }

/// Holds and irradiations show their own seconds in the time field.
bool IsTimed(const Moment& moment) {
  if (!moment.step) return false;
  const State state = moment.step->state;
  return Is(moment, Work::kIrradiation) || state == State::kPreheatHold || state == State::kStage ||
         state == State::kHold;
}

}  // namespace

// Not a mere query: it moves the plate's temperature on and may let the steady light spend the
// disk. FollowPlate() has to come first, because the analog bytes and the idle counts both use
// plate_celsius_.
Report Mechanism::Describe(const Moment& moment, Model model) {
  FollowPlate(moment);
  Report report{
      .position = position_, .errors = errors_, .analog = AnalogValues(moment, model), .flags = flags_};
  if (moment.step) report.state = moment.step->state;
  // Without this, a new preheat would still show the last point number of the former curve.
  if (report.state == State::kPreheatRamp) resting_point_ = 0;

  const std::optional<int> point = moment.step ? moment.step->point : std::nullopt;
  report.point = point.value_or(resting_point_);
  // A point with no stored counts reports zeros; a step without a point gets the counts of the
  // current second instead.
  report.counts = point ? StoredCounts(*point).value_or(Counts{}) : IdleCounts(moment.time);
  // Clock time wraps at 65536 seconds, so 65540 reads 4.
  report.time = static_cast<int>(
      ToSeconds(IsTimed(moment) ? moment.elapsed : moment.time % std::chrono::seconds(0x10000)));

  report.flags[kBusyFlag] = moment.busy;
  report.flags[kIrradiateFlag] = Is(moment, Work::kIrradiation);
  report.flags[kIrradiatorOkFlag] = model != Model::kQX40;
  report.flags[kPlatterHomeFlag] = position_ == 0 && flags_[kPlatterOkFlag];
  return report;
}

std::optional<Counts> Mechanism::StoredCounts(int point) const {
  const auto stored = curve_.find(point);
  return stored == curve_.end() ? std::nullopt : std::optional(stored->second);
}

CurvePoint Mechanism::Identify(int point) const {
  CurvePoint identity = latest_point_;
  identity.point = point;
  return identity;
}

// Heatings and shines are numbered separately, so curves with the same number are told apart by
// their reading. BeginCurve() has to precede Count(), which takes disk.reads() into its key.
void Mechanism::StorePoint(Reading reading, int curve, int point, double light) {
  if (reading != latest_point_.reading || curve != latest_point_.curve) {
    curve_.clear();
    disks_[position_].BeginCurve();
  }
  latest_point_ = {reading, curve, point, position_, aliquot(position_).irradiations()};
  const Purpose purpose = reading == Reading::kGlow ? Purpose::kGlowCount : Purpose::kShineCount;
  curve_[point] = Count(latest_point_, light, purpose, point);
  resting_point_ = point;
}

// Counts given by the script replace the calculated ones, detector by detector. The others are
// keyed by the disk's place, its reads, the moment passed in and the detector.
Counts Mechanism::Count(const CurvePoint& point, double light, Purpose purpose, std::int64_t moment) {
  const Disk& disk = disks_[position_];
  Counts counts{};
  for (int detector = 0; detector < std::ssize(counts); ++detector) {
    const std::optional<int> given = script_.counts ? script_.counts(point, detector) : std::nullopt;
    counts[detector] =
        given ? *given
              : source_.Count(light * kDetectorEfficiency[detector], purpose,
                              {disk.place().load, disk.place().position, disk.reads(), moment, detector});
  }
  return counts;
}

Counts Mechanism::IdleCounts(Instant time) {
  const auto second = std::chrono::floor<std::chrono::seconds>(time);
  // Status lines within one second share their counts, so asking often spends no extra light.
  if (second == idle_second_) return idle_counts_;
  idle_second_ = second;
  // A steady light empties the disk for as long as it is on, whether or not a line tells of every second.
  ShineSteadily(second);
  // The light of seconds that no line asked about has just been dropped; this measures a single
  // second. After a line in second 10 lit_until_ is 11, so one in second 15 first shines from 11
  // to 15 and then counts 15 to 16.
  double light =
      BackgroundLight(plate_celsius_, steady_power_, 1) + ShineSteadily(second + std::chrono::seconds(1));
  if (flags_[kCalibrateFlag]) light += kCalibrationLightRate;
  // Gives -1 when the light was switched within this second: switched at 10.4, second 10 lies 0.4
  // before it. The sum then falls just below this switch's block of numbers, where the previous
  // switch would arrive only after about 2^32 seconds.
  const auto since_switch = std::chrono::floor<std::chrono::seconds>(second - switched_at_).count();
  return idle_counts_ = Count({.position = position_, .irradiations = aliquot(position_).irradiations()},
                              light, Purpose::kIdleCount, (switches_ << kSecondBits) + since_switch);
}

void Mechanism::FollowPlate(const Moment& moment) {
  if (Is(moment, Work::kHeating)) {
    const Step& step = *moment.step;
    // A step of no length counts as done, which avoids a division by zero.
    const double done =
        step.length > Duration::zero() ? ToSeconds(moment.elapsed) / ToSeconds(step.length) : 1;
    plate_celsius_ = std::lerp(step.from_celsius, step.to_celsius, done);
  } else {
    const double seconds = std::max(ToSeconds(moment.time - plate_time_), 0.0);
    // About 37 % of the gap to the hold temperature is left after 1.5 seconds. plate_time_ is
    // renewed while heating too, so that settling starts at the latest look and not before the
    // run.
    plate_celsius_ = std::lerp(HoldCelsius(), plate_celsius_, std::exp(-seconds / kSettlingSeconds));
  }
  plate_time_ = moment.time;
}

double Mechanism::HoldCelsius() const {
  return flags_[kOvenFlag] ? std::clamp<double>(hold_celsius_, kRoomCelsius, kHottestHold) : kRoomCelsius;
}

std::array<int, 8> Mechanism::AnalogValues(const Moment& moment, Model model) const {
  // While heating, the plate itself serves as the set point, so the error byte stays at 128.
  const double set_point = Is(moment, Work::kHeating) ? plate_celsius_ : HoldCelsius();
  const bool shining = Is(moment, Work::kShine);
  const bool lit = shining && shine_lit_ && !script_.lamp_failure;
  // Half power reads 40 + 100 = 140, and a shine that is not lit reads 0. shine_power_ is set as a
  // point is counted, so the monitor follows the last finished point.
  const int lamp_monitor = lit ? kLampMonitorAtRest + Byte(kLampMonitorSpan * shine_power_) : 0;
  const bool qx80 = model == Model::kQX80;
  // Except on a QX80, the first byte has two uses: the lamp monitor during a shine, otherwise the
  // end temperature, 500 / 4 = 125.
  return {
      shining || qx80 ? lamp_monitor : Byte(heating_.end_celsius / kCelsiusPerUnit),
      Byte(plate_celsius_ / kCelsiusPerUnit),
      kNoTemperatureError + Byte((plate_celsius_ - set_point) * kUnitsPerDegreeOfError),
      qx80 ? Byte(kRoomCelsius) : (flags_[kVacuumFlag] ? kGaugeInVacuum : kGaugeInAir),
      qx80 ? lamp_monitor : kGaugeCurrent,
      Byte(set_point / kCelsiusPerUnit),
      Byte((set_point - kRoomCelsius) / kCelsiusPerUnit),
      flags_[kHighVoltageFlag] ? kWorkingHighVoltage : 0,
  };
}

}  // namespace ostrabel::simulator
