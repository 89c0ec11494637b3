/*
 * Reads the port numbers from the first argument that starts with /C, and keeps the default for a
 * digit that is missing or refused.
 */
#include "reader/link/port_numbers.h"

#include "platform/ports/serial_port.h"
#include "records/text.h"

namespace ostrabel::reader {
namespace {

bool NamesPort(char digit) { return digit >= '1' && digit < '1' + platform::kSerialPortCount; }

}  // namespace

PortNumbers ParsePortNumbers(std::span<const std::string> arguments) {
  PortNumbers numbers;
  for (const std::string& argument : arguments) {
    if (!records::UpperStr(argument).starts_with("/C")) continue;
    const std::string digits = argument.substr(2);
    if (!digits.empty() && NamesPort(digits[0])) numbers.reader_port = digits[0] - '0';
    // Compared with the reader's port as just set: /C34 gives 3 and 4, /C33 leaves the scanner on
    // 2.
    if (digits.size() == 2 && NamesPort(digits[1]) && digits[1] - '0' != numbers.reader_port) {
      numbers.device_port = digits[1] - '0';
    }
    break;
  }
  return numbers;
}

}  // namespace ostrabel::reader
