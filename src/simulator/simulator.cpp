/*
 * Connects the program's port accesses to the simulated instruments. Serial ports are matched by
 * line settings and reached through a Cable, while I/O addresses lead to the card or the lamp
 * relay. The profile is fetched anew for each access, so the card's address may change between two
 * calls. The instruments share one sample source and outlast the cables that point to them.
 */
#include "simulator/simulator.h"

#include <utility>

namespace ostrabel::simulator {
namespace {

using platform::SerialPort;

constexpr platform::LineSettings kReaderLine{.baud = 9600, .data_bits = 7, .stop_bits = 2};
constexpr platform::LineSettings kScannerLine{.baud = 19200, .data_bits = 8, .stop_bits = 1};

constexpr int kRelayAddress = 0x224;
constexpr int kLampRelayBit = 0x20;

/// The instrument lives on when the port is closed. At the wrong line settings it hears and says nothing.
class Cable : public SerialPort {
 public:
  // The instrument is borrowed, and null stands for settings that fit none.
  explicit Cable(SerialPort* instrument) : instrument_(instrument) {}

  // Without an instrument the bytes vanish, yet sending still succeeds.
  bool Send(std::string_view bytes) override { return !instrument_ || instrument_->Send(bytes); }
  std::string Receive() override { return instrument_ ? instrument_->Receive() : std::string(); }
  void DiscardReceived() override {
    if (instrument_) instrument_->DiscardReceived();
  }
  [[nodiscard]] std::optional<Instant> NextPoll() const override {
    return instrument_ ? instrument_->NextPoll() : std::nullopt;
  }

 private:
  SerialPort* instrument_;
};

}  // namespace

// The reader and the card are handed source_, which is therefore declared before them. The
// callback holds this, so the object must stay where it was built.
Simulator::Simulator(const platform::Clock& clock, const platform::SimulatorSettings& settings,
                     std::function<Profile()> profile, DiskKeeper keeper)
    : profile_(std::move(profile)),
      source_(settings.natural_dose, settings.seed),
      scanner_(clock),
      reader_(
          clock, source_, [this] { return ReaderSurroundings(); }, std::move(keeper)),
      card_(clock, source_) {}

std::unique_ptr<SerialPort> Simulator::Open(int /*number*/, const platform::LineSettings& line) {
  SerialPort* instrument = nullptr;
  if (line == kReaderLine) instrument = &reader_;
  if (line == kScannerLine) instrument = &scanner_;
  auto cable = std::make_unique<Cable>(instrument);
  // Replies left over from an earlier opening must not reach the new one.
  cable->DiscardReceived();
  return cable;
}

std::uint8_t Simulator::In(int address) {
  const Profile profile = profile_();
  return address == profile.card_address ? card_.Read(profile.external_ramp_start) : platform::kEmptyBus;
}

void Simulator::Out(int address, std::uint8_t value) {
  const int base = profile_().card_address;
  if (address == base) card_.Write(value);
  // The card takes two addresses: data at the base, the register number one above it.
  if (address == base + 1) card_.Select(value);
  if (address == kRelayAddress) lamp_on_ = (value & kLampRelayBit) != 0;
}

Surroundings Simulator::ReaderSurroundings() {
  const Profile profile = profile_();
  // A lamp that is not wired through the relay counts as powered whatever lamp_on_ says.
  return {.model = profile.model, .scanner = scanner_, .lamp_powered = lamp_on_ || !profile.lamp_on_relay};
}

}  // namespace ostrabel::simulator
