/*
 * Carries out the commands of a reader on a simulated carousel. Execute() changes flags and stored
 * values directly, while moves, heatings, shines and irradiations become steps whose finish
 * callbacks do the real work. Those callbacks run later and read position_ then, so a treatment
 * hits the disk that earlier moves have brought into place. StorePoint() collects the curve from
 * them, and Remember() writes the disks through the keeper when their text has changed. The
 * callbacks hold this, so the Mechanism must stay at its address while the timeline has steps.
 */
#include "simulator/reader/mechanism.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ostrabel::simulator {
namespace {

constexpr int kMostPositions = 60;
constexpr int kDeckPositions = 20;
constexpr int kQX80IrradiatorOffset = 15;

// A move is over well within the ten seconds after which the program gives up on a shine and sends it again.
constexpr double kArmSeconds = 1;
constexpr double kSecondsPerPosition = 0.04;

enum ServiceFunction { kStepOn = 4, kSeekHome = 5, kLowerIrradiator = 8, kLowerSample = 11 };

constexpr double kFullPowerLevel = 4095;
constexpr int kLampSource = 2;
constexpr int kRampedInfraredSource = 5;
constexpr int kRampedLampSource = 6;
constexpr int kMostChannelsPerBase = 255;

/// Gy/s at the elevations top, low and high.
constexpr std::array kDoseRates{0.1, 0.05, 0.2, 0.1};

/// No slice of a heating step spans more degrees, so that the glow peaks keep their shape.
constexpr double kSliceCelsius = 2.5;

double Power(int level) { return std::min(level / kFullPowerLevel, 1.0); }

// Leans on the order of Model: kQX55 and those after it have 60 positions, the earlier ones 20.
int Positions(Model model) { return model >= Model::kQX55 ? kMostPositions : kDeckPositions; }

// On a QX80, position 10 gives (10 + 60 - 15) % 60 = disk 55; the added 60 keeps the remainder
// from going negative. On a QX55, position 25 with deck 1 gives opposite = 15 and so disk 35.
int DiskUnderSource(Model model, int position, int deck) {
  if (model == Model::kQX80) return (position + kMostPositions - kQX80IrradiatorOffset) % kMostPositions;
  const int opposite = (position + kDeckPositions / 2) % kDeckPositions;
  return model == Model::kQX55 ? deck * kDeckPositions + opposite : opposite;
}

}  // namespace

// A carousel that is absent or cannot be decoded gives 60 fresh disks of load 0, whatever the
// model. remembered_ starts as the kept text or that of the fresh disks, so that Remember() has
// something to compare with.
Mechanism::Mechanism(SampleSource& source, const ReaderScript& script, Timeline& timeline, DiskKeeper keeper)
    : source_(source), script_(script), timeline_(timeline), keeper_(std::move(keeper)) {
  const std::optional<std::string> kept = keeper_.read ? keeper_.read() : std::nullopt;
  const std::optional<CarouselState> carousel = kept ? DecodeCarousel(*kept, kMostPositions) : std::nullopt;
  if (carousel) {
    load_ = carousel->load;
    for (const DiskState& disk : carousel->disks) disks_.emplace_back(source, disk);
    remembered_ = *kept;
  } else {
    for (int position = 0; position < kMostPositions; ++position)
      disks_.emplace_back(source, DiskPlace{0, position});
    // Disks that nothing has been done to are not worth a file.
    remembered_ = EncodeCarousel(State());
  }
  flags_.set(kSampleOkFlag).set(kPlatterOkFlag).set(kInterlockFlag);
}

void Mechanism::Execute(const Command& command, const Surroundings& surroundings, Instant now) {
  const Model model = surroundings.model;
  // clang-format off
  switch (command.letter) {
    case 'C': Switch(kCoolFlag, command[0]); break;
    case 'H': Switch(kHighVoltageFlag, command[0]); break;
    case 'K': Switch(kCalibrateFlag, command[0]); break;
    case 'P': Switch(kPurgeFlag, command[0]); break;
    case 'V': Switch(kVacuumFlag, command[0]); break;
    case '@': hold_celsius_ = command[0]; break;
    case 'D': heating_.spacing = command[0]; break;
    case 'L': heating_.low_celsius = command[0]; break;
    case 'R': heating_.rate = command[0]; break;
    case 'N': SetSteadyLight(Power(command[0]), now); break;
    case 'X': channels_ = {command[0], command[1], command[2], command[3]}; break;
    case '_': errors_.reset(); break;
    case 'A': QueueTurn(command[0], true, model, now); break;
    case 'J': QueueTurn(command[0], false, model, now); break;
    case 'M': QueueMove(now, kArmSeconds, [this] { sample_loaded_ = false; }); break;
    case 'T': Service(command, now); break;
    // clang-format on
    case 'E':
      heating_.end_celsius = command[0];
      heating_.hold_seconds = command[1];
      break;
    case 'S':
    case 'W':
      heating_.cool_after_stage = command.letter == 'W';
      heating_.stage_celsius = command[0];
      heating_.stage_seconds = command[1];
      break;
    // B without arguments, as when the line pauses after the letter, turns to position 0 instead
    // of setting times.
    case 'B':
      command.arguments.empty() ? QueueTurn(0, false, model, now) : SetChannelTimes(command);
      break;
    case '[':
      // The filter wheel takes its time; the beam switch does not.
      if (command[0] == 0) QueueMove(now, kArmSeconds, [] {});
      break;
    case 'G':
      command[0] != 0 ? QueueHeating(model, now) : timeline_.Cancel(Work::kHeating, now);
      Remember();
      break;
    case 'U':
      command[2] != 0 ? QueueShine(command, surroundings, now) : timeline_.Cancel(Work::kShine, now);
      Remember();
      break;
    case 'I':
      command[0] != 0 ? QueueIrradiation(command[0], command[1], model, now)
                      : timeline_.Cancel(Work::kIrradiation, now);
      Remember();
      break;
    // Z comes from the parser with no arguments, so command[0] reads 0 and the fall through acts
    // as O with 0. Together they cancel irradiation, heating and shine, switch the oven off and
    // put out the steady light.
    case 'Z':
      timeline_.Cancel(Work::kIrradiation, now);
      [[fallthrough]];
    case 'O':
      Switch(kOvenFlag, command[0]);
      if (flags_[kOvenFlag]) break;
      timeline_.Cancel(Work::kHeating, now);
      timeline_.Cancel(Work::kShine, now);
      SetSteadyLight(0, now);
      break;
    default:
      break;
  }
}

// Service() undoes this piece by piece: function 11 lowers the sample, 8 the irradiator, and 4 or
// 5 brings the platter to position 0 and clears the error.
void Mechanism::LosePosition() {
  flags_.set(kSampleUpFlag).set(kIrradiatorUpFlag).reset(kPlatterOkFlag);
  errors_.set(kPositionSyncError);
}

// The higher load number becomes part of each disk's place, which Count() hands on, so counts of
// the new disks are keyed apart from those of the old ones at the same positions.
void Mechanism::LoadFreshDisks() {
  ++load_;
  disks_.clear();
  for (int position = 0; position < kMostPositions; ++position)
    disks_.emplace_back(source_, DiskPlace{load_, position});
  Remember();
}

// The time up to now has to be settled first, at the old power; setting steady_power_ before that
// would charge the past to the new light.
void Mechanism::SetSteadyLight(double power, Instant now) {
  ShineSteadily(now);
  steady_power_ = power;
  switched_at_ = now;
  ++switches_;
  Remember();
}

// lit_until_ moves on even when it is dark or no sample is loaded, so such time is not charged
// later. A time at or before lit_until_ gives 0 and does not turn it back, which lets IdleCounts()
// run up to a second ahead.
double Mechanism::ShineSteadily(Instant time) {
  double light = 0;
  if (time > lit_until_ && steady_power_ > 0 && sample_loaded_) {
    light = disks_[position_].Shine(std::nullopt, steady_power_, ToSeconds(time - lit_until_));
  }
  lit_until_ = std::max(lit_until_, time);
  return light;
}

CarouselState Mechanism::State() const {
  CarouselState carousel{.load = load_};
  for (const Disk& disk : disks_) carousel.disks.push_back(disk.state());
  return carousel;
}

void Mechanism::Remember() {
  if (!keeper_.write) return;
  std::string text = EncodeCarousel(State());
  if (text == remembered_) return;
  keeper_.write(text);
  remembered_ = std::move(text);
}

// Needs at least one step, with finish already set, since it wraps those callbacks. The old
// callback runs first because it changes the disk that is then written.
void Mechanism::RememberAfter(std::vector<Step>& steps) {
  const auto remember_after = [this](Step& step) {
    step.finish = [this, finish = std::move(step.finish)](double seconds) {
      finish(seconds);
      Remember();
    };
  };
  // The program stores the curve as soon as its last point is in, while the plate may still be cooling.
  const auto last_point = std::ranges::find_if(steps.rbegin(), steps.rend(),
                                               [](const Step& step) { return step.point.has_value(); });
  // In a shine the last point is also the last step, and the line below covers it.
  if (last_point != steps.rend() && last_point != steps.rbegin()) remember_after(*last_point);
  remember_after(steps.back());
}

void Mechanism::Service(const Command& command, Instant now) {
  switch (command[0]) {
    case kLowerSample:
      return QueueMove(now, kArmSeconds, [this] { flags_.reset(kSampleUpFlag); });
    case kLowerIrradiator:
      return QueueMove(now, kArmSeconds, [this] { flags_.reset(kIrradiatorUpFlag); });
    case kStepOn:
    case kSeekHome:
      return QueueMove(now, kArmSeconds, [this] {
        position_ = 0;
        flags_.set(kPlatterOkFlag);
        errors_.reset(kPositionSyncError);
      });
    default:
      return;
  }
}

// Each base gets the product of two bytes, in milliseconds: 10 and 100 give 1000. Only the low 8
// bits of an argument count, and a missing pair gives 0.
void Mechanism::SetChannelTimes(const Command& command) {
  for (std::size_t base = 0; base < channel_milliseconds_.size(); ++base) {
    channel_milliseconds_[base] = (command[2 * base] & 0xFF) * (command[2 * base + 1] & 0xFF);
  }
}

void Mechanism::QueueMove(Instant now, double seconds, std::function<void()> arrive) {
  const auto finish = [arrive = std::move(arrive)](double) { arrive(); };
  timeline_.Add({{.length = FromSeconds(seconds), .finish = finish}}, now);
}

void Mechanism::QueueTurn(int target, bool load_sample, Model model, Instant now) {
  const int positions = Positions(model);
  const auto arrive = [=, this] {
    // A target outside the carousel raises the error and leaves position, sample and deck as they
    // were; the next good turn clears it.
    errors_[kPositionError] = target >= positions;
    if (target >= positions) return;
    position_ = target;
    sample_loaded_ = load_sample;
    // After loading at 25 the deck is 1. A J to 5 keeps it, so irradiation stays on that deck,
    // while an A to 5 goes back to deck 0.
    if (load_sample || target >= kDeckPositions) deck_ = target / kDeckPositions;
  };
  QueueMove(now, kArmSeconds + kSecondsPerPosition * (std::abs(target - position_) % positions), arrive);
}

void Mechanism::QueueHeating(Model model, Instant now) {
  // The QX40 heats whatever stands at its measuring position.
  const bool manual = model == Model::kQX40;
  const int curve = heatings_++;
  std::vector<Step> steps = PlanHeating(heating_, !manual);
  for (Step& step : steps) {
    // The callback keeps its own copy of the step, as the vector is moved away below and a
    // reference would dangle.
    step.finish = [=, this](double seconds) { FinishHeatingStep(step, curve, manual, seconds); };
  }
  RememberAfter(steps);
  timeline_.Add(std::move(steps), now);
}

// A ramp of 5 degrees is cut into 2 slices, heated at 1.25 and 3.75 degrees above its start. If
// seconds falls short of the step, slices not yet begun are left out and the last one gets just
// its remaining part.
void Mechanism::FinishHeatingStep(const Step& step, int curve, bool always_loaded, double seconds) {
  const double span = step.to_celsius - step.from_celsius;
  const int slices = std::max(1, static_cast<int>(std::ceil(std::abs(span) / kSliceCelsius)));
  const double slice_seconds = ToSeconds(step.length) / slices;
  double light = 0;
  for (int slice = 0; slice < slices && slice * slice_seconds < seconds; ++slice) {
    const double celsius = step.from_celsius + span * (slice + 0.5) / slices;
    const double dwell = std::min(slice_seconds, seconds - slice * slice_seconds);
    light += BackgroundLight(celsius, 0, dwell);
    if (sample_loaded_ || always_loaded) light += disks_[position_].Heat(celsius, dwell);
  }
  if (step.point) StorePoint(Reading::kGlow, curve, *step.point, light);
}

void Mechanism::QueueShine(const Command& command, const Surroundings& surroundings, Instant now) {
  const int light_source = command[1];
  const bool ramped = light_source == kRampedInfraredSource || light_source == kRampedLampSource;
  // Sources 2 and 6 depend on the lamp's power; the others are lit without it.
  shine_lit_ =
      surroundings.lamp_powered || (light_source != kLampSource && light_source != kRampedLampSource);
  const int curve = shines_++;
  const std::optional<int> grain = surroundings.scanner.TakeGrain();

  std::vector<Step> steps;
  for (std::size_t base = 0; base < channels_.size(); ++base) {
    for (int channel = 0; channel < std::min(channels_[base], kMostChannelsPerBase); ++channel) {
      // Points are numbered from 1 across all four bases: channels 2 and 3 give points 1 and 2 at
      // the first base's time, then 3 to 5 at the second's.
      const int point = static_cast<int>(steps.size()) + 1;
      // On a ramp, point n gets n times the level, capped at full power: with 41, point 99 has
      // 4059 / 4095 and point 100 stays at 1.
      const double power = Power(ramped ? command[0] * point : command[0]);
      const auto count = [=, this](double seconds) {
        shine_power_ = shine_lit_ && !script_.lamp_failure ? power : 0;
        sample_loaded_ = true;
        const double light = disks_[position_].Shine(grain, shine_power_, seconds);
        StorePoint(Reading::kShine, curve, point,
                   light + BackgroundLight(HoldCelsius(), shine_power_, seconds));
        // The program follows a long curve only at multiples of its group of raw points, and 0 is always one.
        if (ramped) resting_point_ = 0;
      };
      steps.push_back({.work = Work::kShine,
                       .state = State::kShine,
                       .length = std::chrono::milliseconds(channel_milliseconds_[base]),
                       .point = point,
                       .finish = count});
    }
  }
  // A shine without channels still gets a step, for RememberAfter() needs one, and storing its
  // point 0 replaces the former curve.
  if (steps.empty()) {
    const auto count_nothing = [=, this](double) { StorePoint(Reading::kShine, curve, 0, 0); };
    steps.push_back({.work = Work::kShine, .state = State::kShine, .point = 0, .finish = count_nothing});
  }
  RememberAfter(steps);
  timeline_.Add(std::move(steps), now);
}

// Elevation 5 counts as 5 % 4 = 1 and gives 0.05 Gy/s.
void Mechanism::QueueIrradiation(int seconds, int elevation, Model model, Instant now) {
  // The higher bits of the elevation code only steer the transfer irradiator.
  const double dose_rate = kDoseRates[elevation % kDoseRates.size()];
  // The dose follows the exposure handed in, not the seconds asked for: 100 seconds at 0.1 Gy/s
  // give 10 Gy. Position and deck are read at that moment, not when the command came.
  const auto irradiate = [=, this](double exposure) {
    if (exposure > 0) disks_[DiskUnderSource(model, position_, deck_)].Irradiate(dose_rate * exposure);
    Remember();
  };
  timeline_.Add({{.work = Work::kIrradiation, .length = std::chrono::seconds(seconds), .finish = irradiate}},
                now);
}

}  // namespace ostrabel::simulator
