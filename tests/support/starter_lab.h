// The starter lab, for tests that need a laboratory's settings.
//
//   TestPc pc;
//   InstallStarterLab(pc, [](records::SystemParameters& p) { p.system_type = records::SystemType::kQX80; });
//   files::ParameterStore store = LoadedStore(pc);
#pragma once

#include <functional>

#include "files/parameters/parameter_store.h"
#include "records/parameter_file.h"
#include "support/test_pc.h"

namespace ostrabel::test {

/// A file of the starter lab, such as "PROGRAMS/SAR.TXT".
[[nodiscard]] std::string StarterText(std::string_view name);

/// The starter lab's TLINFO.DTA, for tests that need no PC: StarterFile().Get(0).parameters.
[[nodiscard]] records::ParameterFile StarterFile();

/// Copies the whole starter lab into the PC's start directory, with its parameters changed by `change`.
void InstallStarterLab(TestPc& pc, const std::function<void(records::SystemParameters&)>& change = {});

/// Changes the current profile in the PC's TLINFO.DTA: parameters, pick lists or printers.
void ChangeStoredProfile(TestPc& pc, const std::function<void(records::Profile&)>& change);

/// A store that has loaded the PC's TLINFO.DTA, as it would after a start.
[[nodiscard]] files::ParameterStore LoadedStore(TestPc& pc);

}  // namespace ostrabel::test
