#include "support/random_operator.h"

#include <fmt/core.h>

#include <atomic>
#include <cctype>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/code_page.h"
#include "platform/program_stop.h"
#include "platform/screen/bitmap.h"
#include "records/system_type.h"
#include "shell/main_program.h"
#include "support/data_files.h"
#include "support/key_script.h"
#include "support/lab_pc.h"

// Given by the sanitizers when they are linked in, under a name of theirs.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace ostrabel::test {
namespace {

using platform::Instant;
using platform::Key;
using platform::Machine;
using platform::MouseButton;
using platform::Pause;
using namespace std::chrono_literals;

// A wait for input must come within these after the last one. A night's batch run waits for input between
// its steps, so only a program that goes round in circles meets them.
constexpr std::int64_t kPauseLimit = 2'000'000;
constexpr platform::Duration kTimeLimit = std::chrono::days(3);
// So many pauses in a row without the clock moving are a loop that spins.
constexpr std::int64_t kStandstillLimit = 1'000'000;
// A program that computes for this long without pausing at all is taken to be in an endless loop.
constexpr auto kRealTimeLimit = 120s;
// After the operator's last event a break must end the program within so many more.
constexpr std::int64_t kEventsToEnd = 10'000;
constexpr std::size_t kEventsRemembered = 24;
// What the exit procedure sends to leave the reader safe after a break.
constexpr std::string_view kEmergencyStop = "O0 P0 C0 M ";

/// The keys that move about a form or a list.
constexpr std::string_view kMovementKeys =
    "Up Down Left Right PgUp PgDn Home End Ins Del Tab ShiftTab Backspace";

/// From the main menu into the depths: measuring by the lab's scripts, a growth curve of each kind, a plot of
/// a glow, an age, the take-data modes. The random events go on from where a journey ends.
constexpr std::string_view kJourneys[] = {
    R"(R F "SAR.TXT" Enter C E C C G Y Y G Space)",
    R"(R F "TLADD.TXT" Enter C E C C G Y Y G Space)",
    R"(R F "SAA.TXT" Enter C E C C G Y Y G Space)",
    R"(C M F "ADD.DAT" Enter C C C G C X)",
    R"(C M F "ADD.DAT" Enter C C C G C X 1 A C C)",
    R"(C M F "ADD.DAT" Enter C C C G C X 1 S "300" Enter X C L)",
    R"(C S R F "SAR.DAT" Enter C C C G C X 2 C 4 M 4 A)",
    R"(C S A F "SAA.SAD" Enter C C C G C X A A)",
    R"(C S R F "SAR.DAT" Enter C C C G C X)",
    R"(C S A F "SAA.SAD" Enter C C C G C X)",
    R"(C M F "ADD.DAT" Enter C C C L 0 Enter)",
    R"(C M F "ADD.DAT" Enter C C C S)",
    R"(A)",
    R"(T E C)",
    R"(O E C)",
    R"(I A E C)",
    R"(I R E C)",
};

/// A crash of the program ends the process too, so the report goes to standard error first: on a fault, a
/// failed assertion, or a finding of the sanitizers.
class CrashReport {
 public:
  explicit CrashReport(std::function<std::string()> report) : report_(std::move(report)) {
    active = this;
    for (const int signal : kSignals) std::signal(signal, Handle);
    if (__sanitizer_set_death_callback != nullptr) __sanitizer_set_death_callback(Write);
  }
  ~CrashReport() {
    for (const int signal : kSignals) std::signal(signal, SIG_DFL);
    active = nullptr;
  }
  CrashReport(const CrashReport&) = delete;
  CrashReport& operator=(const CrashReport&) = delete;

 private:
  static constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

  // Nothing is safe to call here, but the process is lost anyway.
  static void Write() {
    if (CrashReport* const report = active.exchange(nullptr)) {
      std::fputs(("The program crashed. " + report->report_()).c_str(), stderr);
    }
  }

  static void Handle(int signal) {
    Write();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  }

  static inline std::atomic<CrashReport*> active = nullptr;
  std::function<std::string()> report_;
};

/// Stops the process with a report when the program neither pauses nor ends for too long, so that a loop
/// without any wait in it is found too.
class Watchdog {
 public:
  explicit Watchdog(std::function<std::string()> report)
      : report_(std::move(report)), thread_([this] { Watch(); }) {}
  ~Watchdog() {
    {
      const std::scoped_lock lock(mutex_);
      done_ = true;
    }
    woken_.notify_one();
    thread_.join();
  }

  void Feed() { ++meals_; }

 private:
  void Watch() {
    std::unique_lock lock(mutex_);
    std::uint64_t seen = meals_;
    auto last_meal = std::chrono::steady_clock::now();
    while (!woken_.wait_for(lock, 1s, [this] { return done_; })) {
      if (meals_ != seen) {
        seen = meals_;
        last_meal = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - last_meal > kRealTimeLimit) {
        // The program's thread is busy, so the screen is read while it may change: good enough to die with.
        std::fputs(report_().c_str(), stderr);
        std::abort();
      }
    }
  }

  std::function<std::string()> report_;
  std::atomic<std::uint64_t> meals_ = 0;
  std::mutex mutex_;
  std::condition_variable woken_;
  bool done_ = false;
  std::thread thread_;
};

/// What an event is, before it is drawn in detail.
enum class Kind {
  kAnswer,
  kScreenLetter,
  kAnyLetter,
  kDigit,
  kEnter,
  kEscape,
  kSpace,
  kMovement,
  kFunction,
  kControl,
  kClick,
};

/// How each walk's operator goes about it: some click, some type, some are patient. The weights of the kinds
/// of event are those of the table, each scaled by a factor from a quarter to four.
struct Temper {
  explicit Temper(std::mt19937_64& random) {
    constexpr double kWeights[] = {4, 26, 8, 10, 10, 10, 5, 10, 4, 1, 12};
    const auto factor = [&] { return std::exp2(std::uniform_real_distribution<double>(-2, 2)(random)); };
    std::vector<double> weights;
    for (const double weight : kWeights) weights.push_back(weight * factor());
    kinds = std::discrete_distribution<int>(weights.begin(), weights.end());
    breaks = 0.0005 * factor();
    patience = 40 * factor();
    journeys = std::min(0.9, 0.3 * factor());
  }

  std::discrete_distribution<int> kinds;
  double breaks = 0;
  /// After how many events on one screen the operator is as keen to leave it as to stay.
  double patience = 0;
  /// How often a journey starts from the main menu.
  double journeys = 0;
};

class RandomOperator {
 public:
  RandomOperator(LabPc& pc, const RandomWalk& walk)
      : pc_(pc),
        walk_(walk),
        random_(walk.seed),
        temper_(random_),
        watchdog_([this] { return Report("it computes for ever"); }),
        crash_report_([this] { return Report("it crashed"); }) {}

  RandomWalkCounts Walk() {
    while (counts_.events < walk_.events) RunOnce();
    for (const auto& [heading, count] : screens_) fmt::print("{:8} {}\n", count, platform::ToUtf8(heading));
    return counts_;
  }

 private:
  void RunOnce() {
    ++counts_.starts;
    break_given_ = false;
    const std::size_t messages = pc_.machine().messages().size();
    const std::size_t received = pc_.reader().received().size();
    // The traffic log is kept under DEBUGCOM, and the reader console is offered.
    std::vector<std::string> arguments;
    if (Chance(0.25)) arguments.emplace_back("DEBUGCOM");
    int code = -1;
    try {
      pc_.RunWith([this](Machine& machine, Pause& pause) { Act(machine, pause); },
                  [&] { code = shell::MainProgram(pc_.machine(), pc_.hardware(), arguments); });
    } catch (const Abandon&) {
    } catch (const std::exception& error) {
      Fail(fmt::format("it let out \"{}\"", error.what()));
    }
    if (!failure_.empty()) throw std::runtime_error(failure_);

    const std::vector<std::string>& all = pc_.machine().messages();
    std::string said;
    for (std::size_t i = messages; i < all.size(); ++i) said += "\n  " + all[i];
    // A break that comes as the program ends finds no wait left to stop.
    if (code == 0) {
      ++counts_.exits;
    } else if (code == platform::kBreakExitCode && break_given_) {
      ++counts_.breaks;
      // The exit procedure leaves its report behind, whatever became of the screen and the printer.
      if (all.size() < messages + 2 || all[all.size() - 2] != "Program halted; exit code: 255") {
        Fail("the exit procedure did not report the break; it said:" + said);
      } else if (pc_.reader().received().find(kEmergencyStop, received) == std::string::npos) {
        Fail("the exit procedure did not stop the reader");
      }
    } else {
      Fail(fmt::format("it ended with code {}{}; it said:{}", code, break_given_ ? " after a break" : "",
                       said));
    }
    if (!failure_.empty()) throw std::runtime_error(failure_);
  }

  /// Thrown through the program when it must be given up; nothing in it catches more than std::exception.
  struct Abandon {};

  void Act(Machine& machine, Pause& pause) {
    watchdog_.Feed();
    const Instant now = machine.clock().Now();
    standstill_ = now == last_pause_ ? standstill_ + 1 : 0;
    last_pause_ = now;
    if (release_) {
      machine.mouse().HostButton(*std::exchange(release_, std::nullopt), false);
      return;
    }
    if (!failure_.empty()) return GiveUp(machine, pause);

    if (pause.wants_input) {
      pauses_since_wait_ = 0;
      last_wait_ = now;
    } else if (++pauses_since_wait_ > kPauseLimit) {
      return Hang(machine, pause, "it pauses for ever without waiting for input");
    } else if (now - last_wait_ > kTimeLimit) {
      return Hang(machine, pause, "it waits for days without asking for input");
    }
    if (standstill_ > kStandstillLimit) return Hang(machine, pause, "it spins without the clock moving");
    // Ctrl-Break comes whenever the operator likes, also while the program is busy.
    if (!pause.wants_input) {
      if (break_given_ || counts_.events >= walk_.events) return;
      // Keys typed ahead while the program is busy, which it may take or drop.
      if (Chance(0.0002)) return GiveBreak(machine);
      if (Chance(0.01)) GiveEvent(machine);
      return;
    }

    if (pause.until && now < next_event_) {
      pause.until = std::min(*pause.until, next_event_);
      return;
    }
    if (counts_.events >= walk_.events) {
      if (counts_.events >= walk_.events + kEventsToEnd) {
        return Hang(machine, pause, "it does not end after Ctrl-Break");
      }
      if (!break_given_) return GiveBreak(machine);
    }
    GiveEvent(machine);
    next_event_ = now + ThinkingTime();
  }

  void Hang(Machine& machine, Pause& pause, std::string_view what) {
    Fail(std::string(what));
    GiveUp(machine, pause);
  }

  /// Lets the program unwind through its exit procedure, and abandons it if that hangs too.
  void GiveUp(Machine& machine, Pause& pause) {
    if (++pauses_giving_up_ > kPauseLimit && std::uncaught_exceptions() == 0) throw Abandon{};
    machine.RequestBreak();
    if (!pause.until && !machine.BreakDue()) machine.TakeKey({platform::kEscape});
  }

  void Fail(const std::string& what) {
    if (failure_.empty()) failure_ = Report(what);
  }

  [[nodiscard]] std::string Report(std::string_view what) const {
    std::string recent;
    for (const std::string& event : recent_) recent += " " + event;
    return fmt::format(
        "The random operator with seed {} on the {}, at event {} of {}: {}.\nLast events:{}\n{}", walk_.seed,
        records::SystemName(walk_.type), counts_.events, walk_.events, what, recent, pc_.Picture());
  }

  void Remember(std::string event) {
    recent_.push_back(std::move(event));
    if (recent_.size() > kEventsRemembered) recent_.pop_front();
  }

  void GiveBreak(Machine& machine) {
    ++counts_.events;
    break_given_ = true;
    Remember("Ctrl-Break");
    machine.RequestBreak();
  }

  void GiveKey(Machine& machine, Key key, std::string name) {
    ++counts_.events;
    Remember(std::move(name));
    machine.TakeKey(key);
  }

  void GiveEvent(Machine& machine) {
    if (const std::string number = NonNumber(machine); !number.empty() && !Typed(number)) {
      return Fail(fmt::format("it shows \"{}\", which is no number", number));
    }
    if (count_screens_) ++screens_[(machine.bitmap() ? "[G] " : "") + Heading(machine).substr(0, 50)];
    if (!typing_.empty()) {
      const Key key = typing_.front();
      typing_.pop_front();
      if (typing_.empty() && on_journey_) {
        // The operator leaves a run alone for a while, as one does.
        on_journey_ = false;
        next_event_ = machine.clock().Now() + Seconds(Uniform(60, 4 * 3600));
      }
      return GiveKey(machine, key, KeyName(key));
    }
    // Plots are drawn at every resolution of the graphics cards.
    if (ShowsText(machine, "Press Ctrl-V") && Chance(0.3)) {
      const char card = "VSL"[Below(3)];
      Queue(fmt::format("Ctrl-V {} {} {}", card, Below(9), Chance(0.5) ? 'Y' : 'N'));
      return GiveEvent(machine);
    }
    if (ShowsText(machine, "MAIN OSTRABEL MENU") && Chance(temper_.journeys)) {
      Queue(kJourneys[Below(std::size(kJourneys))]);
      on_journey_ = true;
      return GiveEvent(machine);
    }
    // Most of what is worth doing starts with one of the lab's files.
    if (ShowsText(machine, "file name, <Esc> exits") && Chance(0.25)) {
      constexpr std::string_view kFiles[] = {"ADD.DAT", "SAR.DAT",   "SAA.SAD",
                                             "SAR.TXT", "TLADD.TXT", "SAA.TXT"};
      Queue(fmt::format("F \"{}\" Enter C C C", kFiles[Below(std::size(kFiles))]));
      return GiveEvent(machine);
    }
    // The longer one screen stays, the more the operator tries to get out of it.
    const std::string heading = Heading(machine);
    boredom_ = heading == heading_ ? boredom_ + 1 : 0;
    heading_ = heading;
    if (Chance(std::min(0.6, boredom_ / temper_.patience))) {
      static const std::vector<Key> kWaysOut = ParseKeys("Esc Esc Space Enter E Q X N");
      if (Chance(0.2)) return Type(machine);
      const Key key = kWaysOut[Below(kWaysOut.size())];
      return GiveKey(machine, key, KeyName(key));
    }
    if (Chance(temper_.breaks)) return GiveBreak(machine);
    switch (static_cast<Kind>(temper_.kinds(random_))) {
      case Kind::kAnswer:
        return Type(machine);
      case Kind::kScreenLetter:
        // Menus name their keys on the screen, so these lead deeper in: most often a capital amid small
        // letters, as in "sIngle aliquot".
        if (const std::vector<char> letters = VisibleLetters(machine, Chance(0.6)); !letters.empty()) {
          const char letter = letters[Below(letters.size())];
          return GiveKey(machine, {letter}, std::string(1, letter));
        }
        [[fallthrough]];
      case Kind::kAnyLetter: {
        const char letter = static_cast<char>((Chance(0.5) ? 'a' : 'A') + Below(26));
        return GiveKey(machine, {letter}, std::string(1, letter));
      }
      case Kind::kDigit: {
        if (ShowsText(machine, "?=") && Chance(0.5)) return Type(machine);
        constexpr std::string_view kNumberKeys = "0123456789012345.-";
        const char digit = kNumberKeys[Below(kNumberKeys.size())];
        return GiveKey(machine, {digit}, std::string(1, digit));
      }
      case Kind::kEnter:
        return GiveKey(machine, {platform::kEnter}, "Enter");
      case Kind::kEscape:
        return GiveKey(machine, {platform::kEscape}, "Esc");
      case Kind::kSpace:
        return GiveKey(machine, {' '}, "Space");
      case Kind::kMovement: {
        static const std::vector<Key> kMovement = ParseKeys(kMovementKeys);
        const Key key = kMovement[Below(kMovement.size())];
        return GiveKey(machine, key, KeyName(key));
      }
      case Kind::kFunction: {
        const int number = 1 + static_cast<int>(Below(10));
        return GiveKey(machine, {0, platform::FunctionKey(number)}, fmt::format("F{}", number));
      }
      case Kind::kControl: {
        // Ctrl-C is a break, which has a weight of its own.
        char letter = static_cast<char>('A' + Below(26));
        if (letter == 'C') letter = 'V';
        return GiveKey(machine, {static_cast<char>(letter - 'A' + 1)}, fmt::format("Ctrl-{}", letter));
      }
      case Kind::kClick:
        if (!machine.mouse().present()) return GiveKey(machine, {platform::kEnter}, "Enter");
        return GiveClick(machine);
    }
  }

  /// Some prompts let go only of an answer that makes sense: a date, a number, a name. Others get a number
  /// at the edge of what fits.
  void Type(Machine& machine) {
    constexpr std::string_view kAnswers[] = {
        "14-Mar-2026",
        "1-Jan-25",
        "31-Dec-1999",
        "29-Feb-2025",
        "0",
        "1",
        "2",
        "5",
        "12.5",
        "-3",
        "200",
        "450",
        "100000",
        "0.001",
        "1,3,5",
        "1-10",
        "T",
        "X.DAT",
        "SAR.TXT",
        "DATA\\N",
        "*.DAT",
        "..",
        "A:",
        "NEW",
        // The file picker takes a name after F.
        "FADD.DAT",
        "FSAR.DAT",
        "FSAA.SAD",
        "FSAR.TXT",
        "FTLADD.TXT",
        "FSAA.TXT",
        "FNEW.DAT",
    };
    constexpr std::string_view kEdges[] = {
        "1e9",       "1e38",  "1e308",  "-1e308", "1e-300",     "-0",
        "32767",     "32768", "-32769", "65536",  "2147483648", "99999999999999999999",
        "0.0000001", "-1",    "1e",     "..5",
    };
    const std::string_view answer =
        Chance(0.7) ? kAnswers[Below(std::size(kAnswers))] : kEdges[Below(std::size(kEdges))];
    Queue(fmt::format("\"{}\" Enter", answer));
    GiveEvent(machine);
  }

  void GiveClick(Machine& machine) {
    const MouseButton button = Chance(0.15) ? MouseButton::kRight : MouseButton::kLeft;
    int x = 0;
    int y = 0;
    if (const platform::Bitmap* bitmap = machine.bitmap()) {
      const auto& strings = bitmap->strings();
      if (!strings.empty() && Chance(0.6)) {
        const platform::PixelBox& box = strings[Below(strings.size())].box;
        x = box.left + static_cast<int>(Below(std::max(1, box.right - box.left + 1)));
        y = box.top + static_cast<int>(Below(std::max(1, box.bottom - box.top + 1)));
      } else {
        x = static_cast<int>(Below(bitmap->width()));
        y = static_cast<int>(Below(bitmap->height()));
      }
    } else {
      int cell = static_cast<int>(Below(platform::kColumns * platform::kRows));
      const platform::TextPage& page = machine.text().page();
      // Most clicks are on something that is written there.
      for (int tries = 0; tries < 20 && page.at(cell).character == ' ' && Chance(0.9); ++tries) {
        cell = static_cast<int>(Below(platform::kColumns * platform::kRows));
      }
      x = (cell % platform::kColumns) * platform::kMousePixelsPerCell + 3;
      y = (cell / platform::kColumns) * platform::kMousePixelsPerCell + 3;
    }
    ++counts_.events;
    Remember(fmt::format("{}-click({},{})", button == MouseButton::kRight ? "right" : "left", x, y));
    machine.mouse().HostMoved(x, y);
    machine.mouse().HostButton(button, true);
    release_ = button;
  }

  /// The capitals on the screen; with `hot`, only those that stand alone, as hotkeys do.
  [[nodiscard]] std::vector<char> VisibleLetters(const Machine& machine, bool hot) const {
    std::vector<char> letters;
    const auto capital = [](char character) { return character >= 'A' && character <= 'Z'; };
    const auto take = [&](std::string_view text) {
      for (std::size_t i = 0; i < text.size(); ++i) {
        if (!capital(text[i])) continue;
        if (hot && ((i > 0 && capital(text[i - 1])) || (i + 1 < text.size() && capital(text[i + 1]))))
          continue;
        letters.push_back(text[i]);
      }
    };
    if (const platform::Bitmap* bitmap = machine.bitmap()) {
      for (const platform::DrawnString& string : bitmap->strings()) take(string.text);
    } else {
      for (int row = 1; row <= platform::kRows; ++row) take(pc_.TextAt(row, 1, platform::kColumns));
    }
    return letters;
  }

  /// Only on the text screen: a plot's strings say nothing of the prompts that the operator looks for.
  [[nodiscard]] bool ShowsText(const Machine& machine, std::string_view text) const {
    return machine.bitmap() == nullptr && pc_.Shows(text);
  }

  /// Whether the operator has just typed the text.
  [[nodiscard]] bool Typed(std::string_view text) const {
    std::string typed;
    for (const std::string& event : recent_) {
      if (event.size() == 1) typed += event;
    }
    return typed.find(text.substr(text.starts_with('-') ? 1 : 0)) != std::string::npos;
  }

  /// A NaN or an infinity that has reached the screen, as the C library writes them.
  [[nodiscard]] std::string NonNumber(const Machine& machine) const {
    if (const platform::Bitmap* bitmap = machine.bitmap()) {
      for (const platform::DrawnString& string : bitmap->strings()) {
        if (std::string found = NonNumberIn(string.text); !found.empty()) return found;
      }
      return {};
    }
    std::string lines;
    for (int row = 1; row <= platform::kRows; ++row) lines += '\n' + pc_.TextAt(row, 1, platform::kColumns);
    return NonNumberIn(lines);
  }

  [[nodiscard]] static std::string NonNumberIn(std::string_view text) {
    const auto letter = [](char character) {
      return std::isalpha(static_cast<unsigned char>(character)) != 0;
    };
    for (const std::string_view word : {"nan", "inf"}) {
      for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        // Not part of a word, nor an extension such as .inf.
        if ((at > 0 && (letter(text[at - 1]) || text[at - 1] == '.')) ||
            (end < text.size() && letter(text[end])))
          continue;
        return std::string(at > 0 && text[at - 1] == '-' ? "-" : "") + std::string(word);
      }
    }
    return {};
  }

  /// What tells one screen from another: the top row, or the first string of a plot.
  [[nodiscard]] std::string Heading(const Machine& machine) const {
    if (const platform::Bitmap* bitmap = machine.bitmap()) {
      return bitmap->strings().empty() ? std::string() : bitmap->strings().front().text;
    }
    return pc_.TextAt(1, 1, platform::kColumns);
  }

  /// Mostly none, so that the program is kept busy; sometimes long enough for a measurement to go on.
  platform::Duration ThinkingTime() {
    const double draw = Uniform(0, 1);
    if (draw < 0.75) return {};
    if (draw < 0.95) return std::chrono::duration_cast<platform::Duration>(Uniform(0.1, 5) * 1s);
    return std::chrono::duration_cast<platform::Duration>(Uniform(10, 1200) * 1s);
  }

  void Queue(std::string_view keys) {
    const std::vector<Key> parsed = ParseKeys(keys);
    typing_.assign(parsed.begin(), parsed.end());
  }

  static platform::Duration Seconds(double seconds) {
    return std::chrono::duration_cast<platform::Duration>(seconds * 1s);
  }

  bool Chance(double probability) { return Uniform(0, 1) < probability; }
  double Uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
  }
  std::size_t Below(std::size_t bound) {
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_);
  }
  std::size_t Below(int bound) { return Below(static_cast<std::size_t>(std::max(1, bound))); }

  LabPc& pc_;
  RandomWalk walk_;
  std::mt19937_64 random_;
  Temper temper_;
  RandomWalkCounts counts_;

  bool break_given_ = false;
  std::optional<MouseButton> release_;
  Instant next_event_{0};
  Instant last_wait_{0};
  Instant last_pause_{-1};
  std::int64_t pauses_since_wait_ = 0;
  std::int64_t standstill_ = 0;
  std::int64_t pauses_giving_up_ = 0;
  std::string heading_;
  /// How many events each screen got, to see how deep a walk goes.
  const bool count_screens_ = std::getenv("OSTRABEL_RANDOM_SCREENS") != nullptr;
  std::map<std::string, int> screens_;
  /// The rest of an answer that is being typed.
  std::deque<Key> typing_;
  /// Whether what is being typed leads from the main menu into a run or an analysis.
  bool on_journey_ = false;
  int boredom_ = 0;
  std::deque<std::string> recent_;
  std::string failure_;
  Watchdog watchdog_;
  CrashReport crash_report_;
};

/// Something to analyse from the start: glows with added doses, regenerated shines with their test doses,
/// and short shines.
void PutDataFiles(TestPc& pc) {
  std::vector<CurveRun> glows;
  for (const double dose : {0, 0, 10, 10, 20, 40}) {
    glows.push_back(Glow(1 + static_cast<int>(glows.size())).Natural().Beta(10 * dose).Points([dose](int i) {
      return 20 + (12 * dose + 240) * i / 80.0;
    }));
  }
  glows.push_back(Glow(1).Background());
  WriteDataFile(pc, "DATA\\ADD.DAT", glows);

  std::vector<CurveRun> shines;
  for (const int disk : {2, 3}) {
    for (const double dose : {0, 5, 10, 20}) {
      const double signal = 100 * (dose == 0 ? 12 : dose);
      CurveRun run = Shine(disk, {0, 0, 40, 0}).Regenerative().Beta(10 * dose);
      run.Points([signal](int channel) { return 50 + (channel == 1 ? signal : 0); });
      shines.push_back(run.Subtracted({1, signal, 1}).Natural());
      CurveRun test = Shine(disk, {0, 0, 40, 0}).Normalization().Beta(50);
      test.Points([](int channel) { return 50 + (channel == 1 ? 500 : 0); });
      shines.push_back(test.Subtracted({1, 500, 1}));
    }
  }
  WriteDataFile(pc, "DATA\\SAR.DAT", shines);

  std::vector<ShortShineRun> short_shines;
  for (int disk = 1; disk <= 3; ++disk) {
    for (int cycle = 0; cycle < 4; ++cycle) {
      const double signal = 900 * (12 + 10 * cycle * (disk - 1));
      short_shines.push_back(
          ShortShine(disk, signal).Natural().Beta(cycle == 0 ? 0 : 100).Preheat(220, 60).Subtracted(signal));
    }
  }
  WriteAliquotFile(pc, "DATA\\SAA.SAD", short_shines);
}

}  // namespace

RandomWalkCounts WalkAtRandom(const RandomWalk& walk) {
  const bool mouse = walk.seed % 4 != 3;
  const bool printer_ready = walk.seed % 5 != 4;
  LabPc pc([&](records::SystemParameters& parameters) { parameters.system_type = walk.type; },
           {.mouse = mouse, .printer_ready = printer_ready, .raster_printer = walk.seed % 3 == 2},
           {.natural_dose = 5.0 + static_cast<double>(walk.seed % 50), .seed = walk.seed});
  PutDataFiles(pc);
  RandomOperator person(pc, walk);
  return person.Walk();
}

}  // namespace ostrabel::test
