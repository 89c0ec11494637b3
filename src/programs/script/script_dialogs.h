// Compiling a script file with the operator at hand.
#pragma once

#include <optional>
#include <string_view>

#include "programs/program_context.h"
#include "programs/script/compiler.h"

namespace ostrabel::programs {

struct CompiledScript {
  ScriptOptions options;  ///< With the name to show, and whether the scanner is used.
  DetectedMethod method = DetectedMethod::kMultipleAliquot;
};

/// Asks for open values, shows warnings and errors, and writes the listings beside the script.
///
/// The program replaces the batch table, and its shines the SAR windows and shine time. A SAR script also
/// puts the irradiator in place, since it needs each dose just before its shine. After an error, or a script
/// that gives no run to measure, there is no result and the table is not loaded. An Abort in a warning while
/// the runs are made leaves in the table the records made before it.
std::optional<CompiledScript> CompileScriptFile(const ProgramContext& context, std::string_view path);

}  // namespace ostrabel::programs
