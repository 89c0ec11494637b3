// The bytes of a whole parameter file: up to eight profiles of four records each.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/pick_list.h"
#include "records/printer_table.h"
#include "records/system_parameters.h"

namespace ostrabel::records {

inline constexpr int kMaxProfiles = 8;

struct Profile {
  SystemParameters parameters;
  PickLists pick_lists;
  PrinterTable printer_table;

  bool operator==(const Profile&) const = default;
};

/// Profile numbers must be below profile_count().
class ParameterFile {
 public:
  /// A first profile that lacks records is made up with zeros and the default printers. Records behind the
  /// last whole profile are carried.
  explicit ParameterFile(std::vector<std::uint8_t> bytes = {});

  [[nodiscard]] const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  /// The bytes that it was made from were too short for the first profile, which was completed as above: its
  /// printers at least are not in the file.
  [[nodiscard]] bool made_up() const { return made_up_; }

  [[nodiscard]] int profile_count() const;
  [[nodiscard]] std::vector<std::string> ProfileNames() const;

  /// The profile to start with; 0 when the file marks one that it does not hold.
  [[nodiscard]] int current_profile() const;
  void SetCurrentProfile(int profile);

  [[nodiscard]] Profile Get(int profile) const;
  void Put(int profile, const SystemParameters& parameters);
  void Put(int profile, const PickLists& lists);
  void Put(int profile, const PrinterTable& table);

  /// Does nothing when there are eight already.
  void AddCopyOf(int profile, std::string_view name);
  void Remove(int profile);

 private:
  [[nodiscard]] ByteSpan BytesOf(int profile);
  [[nodiscard]] ByteView BytesOf(int profile) const;

  std::vector<std::uint8_t> bytes_;
  bool made_up_ = false;
};

}  // namespace ostrabel::records
