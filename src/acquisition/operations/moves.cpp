/*
 * Both kinds of move take one path, which sends the command and then waits for arrival, skipping
 * the wait if the sending was broken off.
 */
#include "acquisition/operations/moves.h"

#include "acquisition/display/status_texts.h"
#include "reader/operations/carousel.h"

namespace ostrabel::acquisition {
namespace {

bool Move(Station& station, decltype(reader::AdvanceTo) send, int position, const reader::Watch& watch) {
  const auto show = [&station](std::string_view text) { ShowStatusText(station, text); };
  // Escape works as a way out only while this is set, so it is cleared after a failed move too.
  station.panel.advancing = true;
  const bool arrived =
      send(station.link(), position, watch, show) && WaitForArrival(station.link(), position, watch);
  station.panel.advancing = false;
  return arrived;
}

}  // namespace

bool AdvanceAndWait(Station& station, int position, const reader::Watch& watch) {
  return Move(station, reader::AdvanceTo, position, watch);
}

bool JumpAndWait(Station& station, int position, const reader::Watch& watch) {
  return Move(station, reader::JumpTo, position, watch);
}

}  // namespace ostrabel::acquisition
