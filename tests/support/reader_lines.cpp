/*
 * Sends commands to the reader and gathers the decoded status lines until it has worked and come
 * to rest.
 */
#include "support/reader_lines.h"

#include <algorithm>
#include <tuple>

namespace ostrabel::test {
namespace {

bool AtWork(const reader::ReaderStatus& status) {
  return status.busy() || status.IrradiationRunning() || status.state != reader::ReaderState::kIdle;
}

}  // namespace

Lines RunCommands(ReaderBench& pc, std::string_view commands, platform::Duration lateness) {
  Lines lines;
  const auto keep = [&](bool decoded) {
    if (decoded) lines.push_back(pc.link().status());
    if (lateness > platform::Duration::zero()) pc.machine().Delay(lateness);
  };
  // Idle lines may come before the work begins, so an idle last line counts only once some line
  // has shown work. With no lines yet, any_of is false and back() is not reached.
  const auto over = [&] { return std::ranges::any_of(lines, AtWork) && !AtWork(lines.back()); };
  pc.link().SendCommand(commands);
  std::ignore = reader::WaitUntil(pc.link(), over, {.on_line = keep}, std::chrono::days(2));
  return lines;
}

}  // namespace ostrabel::test
