#include "shell/laboratory.h"

#include "records/dates.h"

namespace ostrabel::shell {

Laboratory::Laboratory(platform::Machine& machine, std::span<const std::string> arguments)
    : switches(ParseCommandLine(arguments, machine.files())), console(machine), store(machine.files()) {}

files::ParameterContext Laboratory::ParameterSetup() {
  return {console, store, data.current_curve(), [this] { return data.is_open(); }};
}

std::string Laboratory::TodayString() const {
  return records::FormatShortDate(records::PackDate(console.clock().Calendar().date));
}

}  // namespace ostrabel::shell
