// The driver of the QX3 interface card, behind which the modular system has its ramp, its LEDs and its
// counter.
#pragma once

#include <functional>

#include "platform/machine.h"
#include "platform/ports/io_ports.h"
#include "records/system_parameters.h"

namespace ostrabel::reader {

inline constexpr int kMaxDacValue = 4095;
inline constexpr int kMaxPointSpacing = 15;
inline constexpr int kFirstAuxiliaryFunction = 192;
inline constexpr int kLastAuxiliaryFunction = 223;
inline constexpr double kMaxLedCurrent = 50;  // mA

enum class CardStatus {
  kPointReady = 0,
  kRampRunning = 1,
  kSignalRamp = 3,  ///< Clear during a background ramp.
  kPenInPlace = 4,
};

/// The card is not probed: a missing one reads as whatever the bus delivers.
class InterfaceCard {
 public:
  /// The card's address is taken from the live parameters at each access.
  InterfaceCard(platform::Machine& machine, platform::IoPorts& ports,
                const records::SystemParameters& parameters)
      : machine_(machine), ports_(ports), parameters_(parameters) {}

  /// Also the way to an auxiliary function.
  void WriteInterfaceRegister(int address, int data = 0);
  [[nodiscard]] int ReadStatusByte();
  [[nodiscard]] bool InterfaceStatusBit(CardStatus bit);
  /// The counts of the point that is ready.
  [[nodiscard]] double ReadInterfaceCounter();

  /// Values beyond a DAC's range give its nearest end.
  void SetXDac(int value);
  void SetYDac(int value);
  /// The caller waits for kPenInPlace.
  void SetPen(bool down);
  void Increment(int step);
  void SetPointSpacing(int spacing);
  void SetMode(int mode);
  void Reset();
  void SetRampGenerator(bool on);

  /// The set point, through the X DAC.
  void SetSampleTemperature(double celsius);
  /// Switches the LEDs on, through the Y DAC.
  void SetLedCurrent(double milliamperes);
  void LedsOff();
  /// Starts counting on time base 0 to 3: 10 ms, 100 ms, 1 s or 10 s.
  void ConfigureCounting(int time_base);

  /// Stops the ramp, takes the heat off and puts the LEDs out. A card that was never driven may not be
  /// there, and its address is left alone.
  void Park();

  /// Polls until `done`, which may read the card and take its points, or until `interrupted`, which handles
  /// the operator's input. False when it was the latter.
  bool WaitUntil(const std::function<bool()>& done, const std::function<bool()>& interrupted);

 private:
  void SetDac(int low_register, int high_register, int value);
  void Select(int address);
  [[nodiscard]] int Read();

  platform::Machine& machine_;
  platform::IoPorts& ports_;
  const records::SystemParameters& parameters_;
  bool driven_ = false;
};

}  // namespace ostrabel::reader
