/*
 * Hands tests the files of the starter lab in the build directory, singly, as a parameter file or
 * as a whole laboratory on a PC. Changes are made in the PC's copy, which is read, altered and
 * written back, so the source stays as it was for other tests.
 */
#include "support/starter_lab.h"

#include <stdexcept>

#include "support/locations.h"

namespace ostrabel::test {
namespace {

std::filesystem::path StarterLabDirectory() { return BuildDirectory() / "starter-lab" / "untouched"; }

}  // namespace

std::string StarterText(std::string_view name) {
  const std::filesystem::path file = StarterLabDirectory() / name;
  // ReadHostFile gives an empty string for a missing file, so a wrong name has to be caught here.
  if (!exists(file)) throw std::runtime_error("the starter lab has no " + std::string(name));
  return ReadHostFile(file);
}

records::ParameterFile StarterFile() {
  const std::string bytes = StarterText(files::kInfoFile);
  return records::ParameterFile({bytes.begin(), bytes.end()});
}

void InstallStarterLab(TestPc& pc, const std::function<void(records::SystemParameters&)>& change) {
  using std::filesystem::copy_options;
  std::filesystem::copy(StarterLabDirectory(), pc.HostPath(files::kInfoFile).parent_path(),
                        copy_options::recursive | copy_options::overwrite_existing);
  if (change) ChangeStoredProfile(pc, [&](records::Profile& profile) { change(profile.parameters); });
}

void ChangeStoredProfile(TestPc& pc, const std::function<void(records::Profile&)>& change) {
  records::ParameterFile file(pc.ReadBytes(files::kInfoFile));
  const int current = file.current_profile();
  records::Profile profile = file.Get(current);
  change(profile);
  // The callback altered a local copy; nothing reaches the file's bytes until each of these parts
  // is put back.
  file.Put(current, profile.parameters);
  file.Put(current, profile.pick_lists);
  file.Put(current, profile.printer_table);
  pc.WriteFile(files::kInfoFile, file.bytes());
}

files::ParameterStore LoadedStore(TestPc& pc) {
  files::ParameterStore store(pc.machine().files());
  platform::Require(store.LoadSystemRecord());
  return store;
}

}  // namespace ostrabel::test
