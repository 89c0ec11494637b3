#include "platform/program_stop.h"

#include <fmt/core.h>

#include <cstdint>
#include <utility>

extern "C" const char __executable_start;  // NOLINT(bugprone-reserved-identifier): set by the linker.

namespace ostrabel::platform {

ProgramStop::ProgramStop(int code, std::string address) : code_(code), address_(std::move(address)) {}

ProgramStop ProgramStop::Halt(int exit_code) { return {exit_code, ""}; }

ProgramStop ProgramStop::RunTimeError(int code) {
  // Counted from the start of the executable, so that addr2line can name the place.
  const auto offset = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) -
                      reinterpret_cast<std::uintptr_t>(&__executable_start);
  return {code, fmt::format("{:04X}:{:04X}", (offset >> 16) & 0xFFFF, offset & 0xFFFF)};
}

}  // namespace ostrabel::platform
