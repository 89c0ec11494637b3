/*
 * Copies the command line without the program's name, then builds the hardware and runs the main
 * program inside the host's callback.
 */
#include <string>
#include <vector>

#include "platform/machine.h"
#include "shell/main_program.h"

int main(int argc, char** argv) {
  using namespace ostrabel;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return platform::RunOnHost("Ostrabel", [&](platform::Machine& machine, const platform::Settings& settings) {
    shell::Hardware hardware(machine, settings);
    return shell::MainProgram(machine, hardware, arguments);
  });
}
