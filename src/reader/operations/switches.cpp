/*
 * Sends switching commands to the reader, chosen from the last status held by the link. While that
 * status is unchanged, a second toggle sends the same command as the first. Both ways of closing
 * down also release the vacuum, on the QX80 only.
 */
#include "reader/operations/switches.h"

namespace ostrabel::reader {
namespace {

void ReleaseQX80Vacuum(ReaderLink& link) {
  if (link.system_type() == records::SystemType::kQX80) link.SendCommand(command::Vacuum(false));
}

}  // namespace

void ToggleHighVoltage(ReaderLink& link) {
  link.SendCommand(command::HighVoltage(!link.status().Has(StatusFlag::kHvEnable)));
}

void ToggleCooling(ReaderLink& link) {
  link.SendCommand(command::Cooling(!link.status().Has(StatusFlag::kCool)));
}

void TogglePurge(ReaderLink& link) {
  link.SendCommand(command::Purge(!link.status().Has(StatusFlag::kPurge)));
}

void ToggleVacuum(ReaderLink& link) { link.SendCommand(command::Vacuum(!link.status().vacuum_on())); }

void ShutDownReader(ReaderLink& link, std::string_view text) {
  link.SendCommand(text);
  ReleaseQX80Vacuum(link);
}

// The stop is sent before the jump, so the jump to 0 is the last command the reader gets.
void ParkReader(ReaderLink& link) {
  // The next start of the program would not understand short lines.
  if (link.format().short_data_mode) link.SwitchShortData(false);
  ReleaseQX80Vacuum(link);
  link.SendCommand(command::kEmergencyStop);
  link.SendCommand(command::Jump(0));
}

}  // namespace ostrabel::reader
