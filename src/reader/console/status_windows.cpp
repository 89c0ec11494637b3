/*
 * Draws the model, the measured values, the status flags and the error bits in four windows, all
 * from one ReaderStatus. Without a status a default one stands in, so the labels are in place and
 * only the values stay blank. Flags and errors have no value text: WriteInSlot highlights the
 * label of one that is set. The system type chooses between two sets of flag labels and replaces
 * three of the analog readings.
 */
#include "reader/console/status_windows.h"

#include <fmt/core.h>

#include <array>

#include "reader/console/console_window.h"
#include "records/numbers.h"
#include "records/version.h"

namespace ostrabel::reader {
namespace {

using records::SystemType;

// The windows meet without gaps: this one fills rows 19 to 22 under the DATA window, in columns 41
// to 57, and the other two take columns 58 to 80. A change of size here must be matched by the
// neighbours, among them the command window, which starts in row 23.
constexpr ConsoleWindow kSystemWindow{.area = {41, 19, 17, 4}};
constexpr ConsoleWindow kDataWindow{.area = {41, 1, 17, 18}};
constexpr ConsoleWindow kStatusWindow{.area = {58, 1, 23, 18}};
constexpr ConsoleWindow kErrorWindow{.area = {58, 19, 23, 7}};

/// The values of the DATA window end in this column.
constexpr int kValueEnd = 16;
// From this pressure on the DATA window shows "ATM" in place of a number.
constexpr int kAtmosphericPressure = 1000;

// Marks a flag that has no label on that kind of system; WriteInSlot passes over it.
constexpr int kHidden = -1;

// The slot is a place on the screen, counted down the first column and then down the second.
struct FlagLabel {
  std::string_view name;
  int slot;
};

// An entry's index in the table is the number of the flag, so entries must keep their order. To
// move a label on the screen, change its slot, which no other label of the same system may share.
struct FlagLabels {
  FlagLabel qx80;
  FlagLabel others;
};

// clang-format off
constexpr std::array<FlagLabels, kStatusFlagCount> kFlagLabels{{
    {{"Sample up ", 4},       {"Elev OK   ", 27}},
    {{"Sample OK ", 5},       {"Elev home ", 28}},
    {{"Irrad up  ", 6},       {"Arm out   ", 19}},
    {{"Irrad OK  ", 7},       {"Arm home  ", 20}},
    {{"TEM cool  ", 15},      {"Arm in    ", 21}},
    {{"TEM enable", 14},      {"Arm OK    ", 18}},
    {{"Plat home ", 25},      {"Plat home ", 24}},
    {{"Plat OK   ", 24},      {"Plat OK   ", 23}},
    {{"Elev enabl", kHidden}, {"Elev enabl", 25}},
    {{"Calibrate ", 16},      {"Calibrate ", 11}},
    {{"Irradiate ", 17},      {"Irradiate ", 10}},
    {{"Vac main  ", kHidden}, {"Vac main  ", 4}},
    {{"Vac bleed ", kHidden}, {"Vac bleed ", 5}},
    {{"Purge     ", 18},      {"Purge     ", 6}},
    {{"Cool      ", 19},      {"Cool      ", 7}},
    {{"Oven enabl", 11},      {"Oven enabl", 2}},
    {{"Lid down  ", 1},       {"Has QX7   ", 13}},
    {{"TCfault/OT", 12},      {"TCfault/OT", 3}},
    {{"Shutr open", 2},       {"HV interlk", 1}},
    {{"HV enable ", 0},       {"HV enable ", 0}},
    {{"Has elev  ", kHidden}, {"Has elev  ", 12}},
    {{"Busy      ", 31},      {"Busy      ", 31}},
    {{"Both down ", 8},       {"Elev direc", 15}},
    {{"QX7 OK    ", kHidden}, {"QX7 OK    ", 26}},
    {{"IR enable ", 21},      {"IR enable ", 9}},
    {{"OSL enabl ", 22},      {"OSL enabl ", 8}},
    {{"Sampl heat", 10},      {"Elev pos1 ", 29}},
    {{"Plat fast ", 28},      {"Elev pos2 ", 30}},
    {{"QX7 contrl", kHidden}, {"QX7 contrl", 14}},
    {{"Plat direc", 27},      {"Arm enable", 16}},
    {{"Plat brake", 29},      {"Arm direct", 17}},
    {{"Plat enabl", 26},      {"Plat enabl", 22}},
}};

// Here the index serves as both the error bit and the slot, so the order fixes the place on the
// screen as well.
constexpr std::array<std::string_view, kErrorBitCount> kErrorLabels{
    "    T     ", "    HV    ", "   Ramp   ", "  Irrad   ", " Elevator ", " Position ",
    "  Stuck   ", " Pos sync ", "  Change  ", "Serial err", "BufferOVFL", " Deck  err"};
// clang-format on

constexpr std::array<std::string_view, records::kSystemTypeCount> kModelTexts{
    " MANUAL ", " QX40 TL", " QX50 TL", " QX55 TL", " QX80OSL"};

// Both parts are finished text, which lets counts, temperatures and "ATM" share one way of
// drawing.
struct Reading {
  std::string label;
  std::string value;
};

std::string Whole(double value) { return std::to_string(records::Round(value)); }
std::string Tenths(double value) { return records::FormatFixed(value, 1, 1); }

// The order is that of the rows on the screen, and the replacements for the QX80 rely on it. The
// scales turn a byte into units: a gauge byte of 250 shows as 20.0 mA, a heater duty byte of 250
// as 100.0 percent.
std::array<Reading, kAnalogCount> ConvertAnalogValues(const ReaderStatus& status, SystemType type) {
  const int pressure = records::PressureFromGauge(status.Byte(Analog::kVacuum));
  std::array<Reading, kAnalogCount> readings{{
      {"T max", Whole(status.Byte(Analog::kLightMonitor) * kCelsiusPerAnalogUnit)},
      {"Temp", Whole(status.temperature())},
      {"T error", Tenths(status.temperature_error())},
      {"Vac uHg", pressure >= kAtmosphericPressure ? "ATM" : Whole(pressure)},
      {"gauge mA", Tenths(status.Byte(Analog::kGauge) * 0.08)},
      {"Ramp", Whole(status.Byte(Analog::kRamp) * kCelsiusPerAnalogUnit)},
      {"LTDF %", Tenths(status.Byte(Analog::kHeaterDuty) * 0.4)},
      {"HV", Whole(status.high_voltage())},
  }};
  // The light monitor, vacuum and gauge bytes carry other quantities on a QX80. Its OSL readings
  // are percentages of the byte's range: 255 / 2.55 gives 100.0.
  if (type == SystemType::kQX80) {
    readings[0] = {"OSL 2", Tenths(status.Byte(Analog::kLightMonitor) / 2.55)};
    readings[3] = {"TEM temp", Whole(records::TemTempFromByte(status.Byte(Analog::kVacuum)))};
    readings[4] = {"OSL 1   ", Tenths(status.Byte(Analog::kGauge) / 2.55)};
  }
  return readings;
}

// Gives twelve rows and one more for each detector. The window has 17 below its title, and Write
// cuts text only at the right edge, so further rows would run into the window beneath. The number
// of detectors must not exceed the counts that the status holds.
std::vector<Reading> DataRows(const ReaderStatus& status, SystemType type, int detectors) {
  std::vector<Reading> rows{{"sample#", Whole(status.position)}};
  for (int detector = 0; detector < detectors; ++detector) {
    // A single detector goes without a number; several are numbered from 0.
    rows.push_back(
        {detectors == 1 ? "photons" : fmt::format("photon{}", detector), Whole(status.counts[detector])});
  }
  rows.push_back({"point #", Whole(status.point_number)});
  rows.push_back({"rampseg", Whole(static_cast<int>(status.state))});
  for (Reading& reading : ConvertAnalogValues(status, type)) rows.push_back(std::move(reading));
  rows.push_back({"Time", Whole(status.time)});
  return rows;
}

/// The slots fill two columns from the top.
void WriteInSlot(ui::Console& console, const ConsoleWindow& window, int slots, const FlagLabel& label,
                 bool set) {
  // With 32 slots a column has 16 rows: slot 25 goes to row 25 % 16 + 2 = 11, column 1 * 12 + 1 =
  // 13. The twelve error slots make columns of six.
  const int rows = slots / 2;
  if (label.slot != kHidden)
    window.Write(console, label.name, label.slot % rows + 2, label.slot / rows * 12 + 1, set);
}

void DrawSystemWindow(ui::Console& console, SystemType type) {
  // The type indexes the model texts directly, so these must follow the order of the enumeration.
  // A value beyond them shows as unknown.
  const auto index = static_cast<std::size_t>(type);
  kSystemWindow.Draw(console,
                     fmt::format("{} SYSTEM ", index < kModelTexts.size() ? kModelTexts[index] : " unknown"));
  kSystemWindow.Write(console, fmt::format(" Ferrundo {}", records::kProgramVersion), 2, 1);
}

}  // namespace

void DrawStatusWindows(ui::Console& console, SystemType type, int detectors, const ReaderStatus* status) {
  // A copy, so that the code below needs no second path for a missing status.
  const ReaderStatus shown = status ? *status : ReaderStatus{};
  DrawSystemWindow(console, type);

  kDataWindow.Draw(console, " DATA           ");
  for (int row = 2; const Reading& reading : DataRows(shown, type, detectors)) {
    kDataWindow.Write(console, reading.label, row, 1);
    // Aligned on the right: a value of three characters starts in column 16 + 1 - 3 = 14. Default
    // values would look like measurements, so they are not written.
    if (status)
      kDataWindow.Write(console, reading.value, row, kValueEnd + 1 - static_cast<int>(reading.value.size()));
    ++row;
  }

  kStatusWindow.Draw(console, "        STATUS        ");
  for (int flag = 0; flag < kStatusFlagCount; ++flag) {
    // Both sets describe the same flag number, but name and place it differently: flag 0 is
    // "Sample up" in slot 4 on a QX80 and "Elev OK" in slot 27 on the others.
    const FlagLabel& label = type == SystemType::kQX80 ? kFlagLabels[flag].qx80 : kFlagLabels[flag].others;
    WriteInSlot(console, kStatusWindow, kStatusFlagCount, label, shown.flags[flag]);
  }

  kErrorWindow.Draw(console, "         ERROR        ");
  for (int bit = 0; bit < kErrorBitCount; ++bit) {
    // The label is built on the spot, with the bit's own number as its slot, so no error is ever
    // hidden.
    WriteInSlot(console, kErrorWindow, kErrorBitCount, {kErrorLabels[bit], bit},
                shown.Has(static_cast<ErrorBit>(bit)));
  }
}

}  // namespace ostrabel::reader
