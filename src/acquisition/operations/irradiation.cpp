/*
 * Gives a dose by splitting it into chunks, sending each as one command and reading the reader's
 * status lines until the irradiation has been seen to start and then stop. IrradiateSample wraps
 * this in the carousel moves, while Expose assumes that the sample is already under the source.
 * The flag panel.irradiating ties the parts together: Expose raises it, CancelIrradiation clears
 * it from inside the wait, and both the wait and the chunk loop stop when it falls. A cancel
 * therefore counts as a normal end, and only a watch that breaks in makes Expose return false.
 */
#include "acquisition/operations/irradiation.h"

#include <fmt/core.h>

#include <algorithm>

#include "acquisition/display/status_texts.h"
#include "acquisition/operations/lamp.h"
#include "acquisition/operations/moves.h"
#include "graphics/graph_input.h"
#include "reader/operations/carousel.h"
#include "records/numbers.h"

namespace ostrabel::acquisition {
namespace {

namespace command = reader::command;
using reader::ReaderStatus;

constexpr int kHighestHandSample = 19;

/// Switches the purge once for each change of mind, however late the reader's flag follows.
class PurgeManager {
 public:
  // Reads the purge flag once, before the first chunk is sent, because the commands sent later
  // change that flag and would hide how the operator had left it.
  PurgeManager(Station& station, int total_seconds)
      : station_(station),
        total_seconds_(total_seconds),
        on_at_start_(station.status().Has(reader::StatusFlag::kPurge)) {}

  // Between a command and the status line that confirms it, the flag still shows the old state;
  // last_sent_ keeps the same command from going out again on each line in between.
  void Follow(int elapsed_seconds) {
    if (station_.parameters().purge_during_irradiation) return;
    const bool on = station_.status().Has(reader::StatusFlag::kPurge);
    const bool wanted = PurgeWanted(on, on_at_start_, elapsed_seconds, total_seconds_);
    if (wanted == on || wanted == last_sent_) return;
    last_sent_ = wanted;
    station_.link().SendCommand(command::Purge(wanted));
  }

 private:
  Station& station_;
  int total_seconds_;
  bool on_at_start_;
  std::optional<bool> last_sent_;
};

bool WaitForChunk(Station& station, PurgeManager& purge, const reader::Watch& watch) {
  const PanelModel& panel = station.panel;
  // Chunks count from 1 and Expose raises the count before it sends, so in the second chunk 32767
  // s are already behind and a status time of 100 means 32867 s elapsed.
  const int earlier_seconds = (panel.irradiation_chunk - 1) * command::kLongestExposure;
  bool started = false;
  bool finished = false;
  const auto on_line = [&](bool decoded) {
    if (watch.on_line) watch.on_line(decoded);
    if (!decoded) return;
    const ReaderStatus& status = station.status();
    // Compares the previous line with this one, so it must run before `started` is overwritten. A
    // line from before the reader has begun cannot end the wait, since `started` is still false.
    finished = started && !status.IrradiationRunning();
    started = status.IrradiationRunning();
    if (started) purge.Follow(earlier_seconds + status.time);
  };
  // A cancel ends the wait at once, without a line that shows the source stopped, and still counts
  // as kReached.
  const auto over = [&] { return finished || !panel.irradiating; };
  return WaitUntil(station.link(), over, {on_line, watch.interrupted}) == reader::WaitEnd::kReached;
}

// Irradiators without two positions get kTop and no question. Otherwise other keys are ignored
// until L or H comes, so there is no way to decline here.
Elevation AskElevation(Station& station) {
  using records::IrradiatorType;
  const IrradiatorType type = station.parameters().irradiator_type;
  if (type != IrradiatorType::kTwoPositions && type != IrradiatorType::kTransferTwoPositions) {
    return Elevation::kTop;
  }
  ShowBottomMessage(station, "Sample position for Irrad: L(ow, H(igh?");
  for (;;) {
    const char key = station.console.GetKey();
    if (key == 'L') return Elevation::kLow;
    if (key == 'H') return Elevation::kHigh;
  }
}

}  // namespace

bool Expose(Station& station, const Exposure& exposure, const ExposeOptions& options,
            const reader::Watch& watch) {
  PanelModel& panel = station.panel;
  PurgeManager purge(station, exposure.seconds);
  panel.irradiating = true;
  panel.irradiation_chunk = 0;
  ShowStatusText(station, options.status_text);

  bool carried_on = true;
  for (const ExposureChunk& chunk : PlanIrradiation(exposure, station.parameters(), options.after)) {
    // Before a dose of 40000 s the command waits until the 32767 s chunk is over and precedes the
    // 7233 s one. A dose under 32767 s has it first, and an exact multiple never sends it.
    if (chunk.seconds < command::kLongestExposure && !options.before_remainder.empty()) {
      station.link().SendCommand(options.before_remainder);
    }
    ++panel.irradiation_chunk;
    station.link().SendCommand(command::Irradiate(chunk.seconds, chunk.elevation_code));
    // Told before the wait, so that a chunk is on record even if the wait for it is broken off.
    if (options.on_chunk_sent) options.on_chunk_sent(chunk);
    carried_on = WaitForChunk(station, purge, watch);
    // After a cancel carried_on is still true, so the flag has to be tested too, or the next chunk
    // would be sent.
    if (!carried_on || !panel.irradiating) break;
  }
  panel.irradiating = false;
  return carried_on;
}

std::string ExposureText(const Exposure& exposure, std::string_view verb) {
  // Indexed by the value of Elevation, so the order must match that enum; kTop adds no word.
  constexpr std::string_view kElevations[] = {"", "(low)", "(high)"};
  return fmt::format("{} sample {} for {} sec {}", verb, exposure.sample, exposure.seconds,
                     kElevations[static_cast<int>(exposure.elevation)]);
}

bool WaitForDoseEnd(Station& station, const reader::Watch& watch) {
  // Goes by the last status received: if that shows no irradiation, nothing is flushed or awaited.
  if (!station.status().IrradiationRunning()) return true;
  reader::ReaderLink& link = station.link();
  // A line that waited in the port may be older than the end of the dose.
  link.FlushPort();
  return reader::WaitForStatus(link, watch,
                               [](const ReaderStatus& status) { return !status.IrradiationRunning(); });
}

bool IrradiateSample(Station& station, const Exposure& exposure, const reader::Watch& watch,
                     const std::function<void(const ExposureChunk&)>& on_chunk_sent) {
  reader::ReaderLink& link = station.link();
  const bool in_batch = station.panel.batch_irradiation;
  link.SendCommand(command::kOvenOff);
  // In a batch the profile can keep the lamp burning through the doses; a single sample rests it
  // whenever the exposure outlasts the permitted idle time.
  if (!in_batch || !station.parameters().lamp_during_irradiation) RestLampFor(station, exposure.seconds);
  ShowStatusText(station, "Advance (Irrad)");
  BeginCondensedLine(station,
                     fmt::format("Irradiate Pos {} {}sec at elev {}  {}", exposure.sample, exposure.seconds,
                                 static_cast<int>(exposure.elevation), station.TimeOfDay()));
  if (!in_batch) link.SendCommand(command::kSampleToPlatterBare);
  ShowBottomMessage(station, ExposureText(exposure));

  // In a batch even the last chunk leaves the irradiator awaiting another sample, so the end of
  // the transfer is not sent from here.
  const ExposeOptions options{
      .after = in_batch ? AfterExposure::kAwaitNextSample : AfterExposure::kEndTransfer,
      .on_chunk_sent = on_chunk_sent};
  // The short circuit matters: if the move is broken off, no dose is started at a wrong position.
  const bool exposed =
      JumpAndWait(station, reader::IrradiationPosition(station.system_type(), exposure.sample), watch) &&
      Expose(station, exposure, options, watch);
  EndCondensedLine(station, exposed ? fmt::format(" done {}.", station.TimeOfDay()) : "");
  // A break during the move to the plate also returns false, although the dose has been given by
  // then. Only on_chunk_sent tells a caller what the sample received.
  if (!exposed || (!in_batch && !AdvanceAndWait(station, exposure.sample, watch))) return false;
  ShowBottomMessage(station, "");
  return true;
}

std::optional<Exposure> AskIrradiation(Station& station, int unit_seconds, int longest) {
  const auto ask = [&](std::string_view question) {
    return records::Round(GraphInputReal(station.graphics, question));
  };
  Exposure exposure;
  do {
    exposure.sample = ask("Irradiate what sample? (-1 exits) ");
  } while (exposure.sample < -1 || exposure.sample > kHighestHandSample);
  if (exposure.sample < 0) return std::nullopt;

  exposure.elevation = AskElevation(station);
  const int time = ask(fmt::format("Exposure time ({}) ?=", unit_seconds > 1 ? "min" : "sec"));
  // The limit applies to the number typed, before the unit: 5 in minutes gives 300 s. Zero and
  // negative entries both become 0, which the next line turns into no exposure.
  exposure.seconds = std::clamp(time, 0, longest) * unit_seconds;
  return exposure.seconds > 0 ? std::optional(exposure) : std::nullopt;
}

void CancelIrradiation(Station& station) {
  ShowBottomMessage(station, "CANCEL current irradiation? Y(es, N(o");
  station.console.Bell();
  // The reader goes on irradiating while the question stands, and any key but Y leaves the dose
  // alone.
  if (station.console.GetKey() == 'Y') {
    station.link().SendCommand(command::kCancelIrradiation);
    station.panel.irradiating = false;
  }
  ShowBottomMessage(station, "");
}

}  // namespace ostrabel::acquisition
