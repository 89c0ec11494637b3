#include "shell/main_program.h"

#include <exception>
#include <new>

#include "platform/crash_rescue.h"
#include "shell/exit_procedure.h"
#include "shell/laboratory.h"
#include "shell/main_menu.h"
#include "shell/start_up.h"

namespace ostrabel::shell {
namespace {

using platform::ProgramStop;

/// However the program ends, the heater must not be left on: every exception becomes a reason to stop,
/// and even a crash goes through the exit procedure.
ProgramStop RunToEnd(Laboratory& lab) {
  const platform::CrashRescue rescue(
      [&lab](int code) { ExitProcedure(lab, ProgramStop::RunTimeError(code)); });
  try {
    StartUp(lab);
    RunMainMenu(lab);
    return ProgramStop::Halt(0);
  } catch (const ProgramStop& stop) {
    return stop;
  } catch (const std::bad_alloc&) {
    return ProgramStop::RunTimeError(platform::kHeapOverflowError);
  } catch (const std::exception& failure) {
    lab.console.machine().LeaveMessage(failure.what());
    return ProgramStop::RunTimeError(platform::kRangeCheckError);
  }
}

}  // namespace

int MainProgram(platform::Machine& machine, Hardware& hardware, std::span<const std::string> arguments) {
  Laboratory lab(machine, hardware, arguments);
  const ProgramStop stop = RunToEnd(lab);
  ExitProcedure(lab, stop);
  return stop.code();
}

}  // namespace ostrabel::shell
