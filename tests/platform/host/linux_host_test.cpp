#include "platform/host/linux_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "platform/memory/memory_printer.h"
#include "support/scratch_directory.h"

namespace ostrabel::platform {
namespace {

using namespace std::chrono_literals;

/// Keeps, for each frame that it is sent, how many marks the first row holds.
class RecordingDisplay : public Display {
 public:
  [[nodiscard]] int descriptor() const override { return -1; }
  [[nodiscard]] RealTime next_attendance() const override { return RealTime::max(); }
  bool Attend(Machine& /*machine*/) override { return false; }
  void Present(const Machine& machine) override {
    const TextPage& page = machine.text().page();
    frames.push_back(static_cast<int>(std::count_if(page.begin(), page.begin() + kColumns,
                                                    [](const Cell& cell) { return cell.character == '.'; })));
  }
  void Bell() override {}
  void WithScreenReleased(const std::function<void()>& action) override { action(); }

  std::vector<int> frames;
};

TEST(LinuxHost, SendsProgressOfWorkThatNeverWaitsAtMostOnceAFrame) {
  Signals signals;
  RecordingDisplay display;
  LinuxHost host(display, signals, 1);
  const test::ScratchDirectory drive;
  FileSystem files({{'C', drive.path()}}, drive.path());
  MemoryPrinter printer(true, false);
  Machine machine(host, files, printer, false);
  const auto mark = [&](int index) {
    machine.text().page()[index % kColumns].character = '.';
    machine.Present();
  };

  // A scan slowed on purpose, a frame and more for each record: every mark is sent as it comes.
  for (int index = 0; index < 5; ++index) {
    std::this_thread::sleep_for(50ms);
    mark(index);
  }
  EXPECT_EQ(display.frames, (std::vector<int>{1, 2, 3, 4, 5}));

  // A fast one costs no more frames than the time that it takes.
  const RealTime start = RealClock::now();
  for (int index = 5; index < 405; ++index) mark(index);
  const auto frames = std::ssize(display.frames) - 5;
  EXPECT_LE(frames, (RealClock::now() - start) / 40ms + 1);

  // The last marks reach the screen with the next frame, and an unchanged screen is not sent again.
  std::this_thread::sleep_for(50ms);
  machine.Present();
  EXPECT_EQ(display.frames.back(), kColumns);
  const std::size_t sent = display.frames.size();
  std::this_thread::sleep_for(50ms);
  machine.Present();
  EXPECT_EQ(display.frames.size(), sent);
}

}  // namespace
}  // namespace ostrabel::platform
