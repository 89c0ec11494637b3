// A whole bench of simulated instruments, plugged into the ports of the PC.
#pragma once

#include <functional>

#include "platform/ports/io_ports.h"
#include "platform/ports/serial_port.h"
#include "platform/settings.h"
#include "simulator/profile.h"
#include "simulator/reader/simulated_reader.h"
#include "simulator/simulated_card.h"
#include "simulator/simulated_scanner.h"

namespace ostrabel::simulator {

/// The reader answers on whichever serial port is opened at its line settings, and the scanner likewise.
class Simulator : public platform::SerialPorts, public platform::IoPorts {
 public:
  /// `profile` is asked afresh at every use, so that the bench follows the operator's configuration. The
  /// disks on the carousel are those that `keeper` kept, if any.
  Simulator(const platform::Clock& clock, const platform::SimulatorSettings& settings,
            std::function<Profile()> profile, DiskKeeper keeper = {});
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;

  [[nodiscard]] std::unique_ptr<platform::SerialPort> Open(int number,
                                                           const platform::LineSettings& line) override;

  [[nodiscard]] std::uint8_t In(int address) override;
  void Out(int address, std::uint8_t value) override;
  [[nodiscard]] Instant NextPoll() const override { return card_.NextPoll(); }

  [[nodiscard]] SimulatedReader& reader() { return reader_; }
  [[nodiscard]] SimulatedScanner& scanner() { return scanner_; }
  [[nodiscard]] SimulatedCard& card() { return card_; }
  [[nodiscard]] bool lamp_on() const { return lamp_on_; }

  /// Nothing on the wire tells that the operator has opened the reader and put fresh disks on the carousel:
  /// whoever knows that the disks were changed says so here.
  void LoadFreshDisks() { reader_.mechanism().LoadFreshDisks(); }

 private:
  [[nodiscard]] Surroundings ReaderSurroundings();

  std::function<Profile()> profile_;
  SampleSource source_;
  SimulatedScanner scanner_;
  SimulatedReader reader_;
  SimulatedCard card_;
  bool lamp_on_ = false;
};

}  // namespace ostrabel::simulator
