// The parameter file with its configuration profiles, and the live settings of the current one.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file_system.h"
#include "records/parameter_file.h"

namespace ostrabel::files {

/// In the start directory.
inline constexpr std::string_view kInfoFile = "TLINFO.DTA";

/// Changes to the live settings hold for this run; they reach the file only by the calls below. Each of those
/// replaces the file whole, so after a failure neither it nor the live settings have changed. References to
/// the live settings stay valid when the profile changes.
class ParameterStore {
 public:
  explicit ParameterStore(platform::FileSystem& files) : files_(files) {}

  /// Loads the profile that the file marks as current, and plans its SAR time bases. A file too short to hold
  /// one record is a read error; any other code says that it could not be opened.
  platform::IoCode LoadSystemRecord();

  [[nodiscard]] records::SystemParameters& parameters() { return live_.parameters; }
  [[nodiscard]] const records::SystemParameters& parameters() const { return live_.parameters; }
  [[nodiscard]] records::PickLists& pick_lists() { return live_.pick_lists; }
  [[nodiscard]] records::PrinterTable& printer_table() { return live_.printer_table; }
  [[nodiscard]] const records::PrinterRecord& default_printer() const { return live_.printer_table[0]; }

  [[nodiscard]] int current_profile() const { return current_profile_; }
  [[nodiscard]] const std::vector<std::string>& profile_names() const { return profile_names_; }
  [[nodiscard]] int last_profile() const { return static_cast<int>(profile_names_.size()) - 1; }

  /// The data directory in a form that its field has room for. Without one, a save keeps the stored
  /// directory.
  [[nodiscard]] std::optional<std::string> StorableDataDirectory() const;

  /// The current profile as the file has it now.
  platform::IoResult<records::Profile> StoredProfile() const;
  /// Whether the file has a record of the current profile's printers; one too short for a profile has none.
  [[nodiscard]] bool StoresPrinterTable() const;

  platform::IoCode WriteParameterRecord();
  /// Drops the changes to the lists that were not saved.
  platform::IoCode LoadPickLists();
  platform::IoCode SavePickLists();
  platform::IoCode SavePrinterTable();

  /// Loads everything of that profile, and marks it for the next start.
  platform::IoCode SelectProfile(int profile);
  /// Also saves the parameters.
  platform::IoCode RenameProfile(std::string_view name);
  /// Appends a copy of the current profile as it is stored. Access is denied when there is no room for one.
  platform::IoCode AddProfile();
  /// Any but profile 0, which takes over when the current one goes. When one below it goes, the current
  /// profile moves down and is saved there with the parameters as they stand.
  platform::IoCode RemoveProfile(int profile);

 private:
  platform::IoResult<records::ParameterFile> Read(int wanted_profile) const;
  platform::IoCode Update(int wanted_profile, const std::function<void(records::ParameterFile&)>& change);
  void StoreParameters(records::ParameterFile& file, int profile, records::SystemParameters parameters) const;
  void MakeCurrent(int profile, records::Profile contents);

  platform::FileSystem& files_;
  records::Profile live_;
  int current_profile_ = 0;
  std::vector<std::string> profile_names_;
};

}  // namespace ostrabel::files
