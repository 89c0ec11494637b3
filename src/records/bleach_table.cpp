/*
 * Finds or enters a bleach treatment by its exact time and shortened filter name, scanning the
 * used slots from the front.
 */
#include "records/bleach_table.h"

namespace ostrabel::records {
namespace {

constexpr std::size_t kFilterLength = 6;

}  // namespace

int EnterBleachTreatment(BleachTable& table, double time, std::string_view filter) {
  // Cut before comparing, because stored names are cut too; a longer name would otherwise never
  // match its own slot.
  filter = filter.substr(0, kFilterLength);
  int slot = 0;
  for (; slot < kBleachSlots && table[slot].in_use(); ++slot) {
    if (table[slot].time == time && table[slot].filter == filter) return slot;
  }
  if (slot == kBleachSlots) --slot;
  table[slot] = {.time = time, .filter = std::string(filter)};
  return slot;
}

}  // namespace ostrabel::records
