/*
 * Drives the card through two adjacent ports: an address goes to the second, then one byte of data
 * is written to or read from the first. Writes all pass through WriteInterfaceRegister, which also
 * sets the mark that Park needs before it touches the card; reads leave that mark alone.
 * Temperature and LED current both end in SetDac, which clamps, inverts and splits the value.
 * WaitUntil knows nothing of the card itself and only runs its two callbacks in turn.
 */
#include "reader/card/interface_card.h"

#include <algorithm>
#include <tuple>

#include "records/numbers.h"

namespace ostrabel::reader {
namespace {

/// A command register takes its argument in the low bits of its own address.
enum Register {
  kStatus = 0x00,
  kCounter = 0x10,
  kClearCounter = 0x30,
  kXDacLow = 0x40,
  kXDacHigh = 0x50,
  kYDacLow = 0x60,
  kYDacHigh = 0x70,
  kPen = 0x80,
  kIncrement = 0x90,
  kSpacing = 0xA0,
  kMode = 0xB0,
  kLedsOff = 208,
  kLedsOn = 209,
  kStopCounting = 210,
  kStartCounting = 211,
  kTimeBaseRange = 212,
  kTimeBaseStep = 214,
  kTimedCounting = 217,
  kReset = 0xE0,
  kRampGenerator = 0xF0,
};

constexpr int kTimeBaseCount = 4;
// Full scale is 1000 degrees: 200 degrees give 819 units.
constexpr double kDacUnitsPerCelsius = 4.095;

}  // namespace

void InterfaceCard::WriteInterfaceRegister(int address, int data) {
  driven_ = true;
  Select(address);
  ports_.Out(parameters_.interface_address, static_cast<std::uint8_t>(data));
}

int InterfaceCard::ReadStatusByte() {
  Select(kStatus);
  return Read();
}

bool InterfaceCard::InterfaceStatusBit(CardStatus bit) {
  return (ReadStatusByte() >> static_cast<int>(bit) & 1) != 0;
}

double InterfaceCard::ReadInterfaceCounter() {
  Select(kCounter);
  // The first read only latches the counter, which holds pairs of photons.
  std::ignore = Read();
  int pairs = 0;
  // The bytes come lowest first from the one selected register: 0x10, 0x27 and 0 make 0x2710,
  // which is 10000 pairs or 20000 counts.
  for (const int shift : {0, 8, 16}) pairs |= Read() << shift;
  return 2.0 * pairs;
}

void InterfaceCard::SetXDac(int value) { SetDac(kXDacLow, kXDacHigh, value); }
void InterfaceCard::SetYDac(int value) { SetDac(kYDacLow, kYDacHigh, value); }
void InterfaceCard::SetPen(bool down) { WriteInterfaceRegister(kPen + down); }
// The mask keeps the address inside its block of sixteen: a step of 16 would otherwise land on
// kSpacing. A step of -1 goes out as 15.
void InterfaceCard::Increment(int step) { WriteInterfaceRegister(kIncrement + (step & 0xF)); }
void InterfaceCard::SetPointSpacing(int spacing) { WriteInterfaceRegister(kSpacing + (spacing & 0xF)); }
void InterfaceCard::SetMode(int mode) { WriteInterfaceRegister(kMode + (mode & 1)); }
void InterfaceCard::Reset() { WriteInterfaceRegister(kReset); }
void InterfaceCard::SetRampGenerator(bool on) { WriteInterfaceRegister(kRampGenerator + on); }

void InterfaceCard::SetSampleTemperature(double celsius) {
  SetXDac(records::Round(celsius * kDacUnitsPerCelsius));
}

void InterfaceCard::SetLedCurrent(double milliamperes) {
  // 10 mA give 10 / 50 * 4095 = 819. The DAC is set before the LEDs go on, so they light at the
  // new current.
  SetYDac(records::Round(milliamperes / kMaxLedCurrent * kMaxDacValue));
  WriteInterfaceRegister(kLedsOn);
}

void InterfaceCard::LedsOff() { WriteInterfaceRegister(kLedsOff); }

void InterfaceCard::ConfigureCounting(int time_base) {
  WriteInterfaceRegister(kStopCounting);
  WriteInterfaceRegister(kTimedCounting);
  // Two registers choose the time base: 2 writes addresses 213 and 214, 3 writes 213 and 215. A
  // number out of range writes neither, and the counter still starts.
  if (time_base >= 0 && time_base < kTimeBaseCount) {
    WriteInterfaceRegister(kTimeBaseRange + time_base / 2);
    WriteInterfaceRegister(kTimeBaseStep + time_base % 2);
  }
  WriteInterfaceRegister(kClearCounter);
  WriteInterfaceRegister(kStartCounting);
}

void InterfaceCard::Park() {
  if (!driven_) return;
  SetRampGenerator(false);
  // Zero goes out inverted, as code 4095: low byte 255, high part 15.
  SetXDac(0);
  LedsOff();
}

bool InterfaceCard::WaitUntil(const std::function<bool()>& done, const std::function<bool()>& interrupted) {
  // The interruption is asked first, so it wins over a point that became ready at the same time.
  while (!interrupted()) {
    if (done()) return true;
    machine_.Wait(platform::WakeOn::kInput, ports_.NextPoll());
  }
  return false;
}

void InterfaceCard::SetDac(int low_register, int high_register, int value) {
  // The DACs are inverted.
  const int code = kMaxDacValue - std::clamp(value, 0, kMaxDacValue);
  WriteInterfaceRegister(low_register, code % 256);
  WriteInterfaceRegister(high_register, code / 256);
}

void InterfaceCard::Select(int address) {
  ports_.Out(parameters_.interface_address + 1, static_cast<std::uint8_t>(address));
}

int InterfaceCard::Read() { return ports_.In(parameters_.interface_address); }

}  // namespace ostrabel::reader
