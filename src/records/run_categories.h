// What was done to a run's sample, as a set by which the analyses pick their runs.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace ostrabel::records {

/// 0 to 15 are the slots of the BleachTable: see BleachSlotCategory.
enum class RunCategory {
  kBleached = 16,
  kUnbleached = 17,
  kBleachedAfter = 18,  ///< After the irradiation. A natural without any dose is both "after" and "before".
  kBleachedBefore = 19,
  kNatural = 20,
  kNotNatural = 21,
  kAlpha = 22,
  kNoAlpha = 23,
  kBeta = 24,
  kNoBeta = 25,
  kGamma = 26,
  kNoGamma = 27,
  kPositiveFactor = 28,  ///< The stored normalization factor is above 0.
  kRescaled = 29,        ///< Its magnitude is not 1.
  kRegenerative = 32,
  kTl = 33,
  kOsl = 34,
  kNormalization = 35,
};

[[nodiscard]] constexpr RunCategory BleachSlotCategory(int slot) { return static_cast<RunCategory>(slot); }

class RunCategorySet {
 public:
  constexpr RunCategorySet() = default;
  constexpr RunCategorySet(std::initializer_list<RunCategory> members) {
    for (const RunCategory member : members) Add(member);
  }

  constexpr void Add(RunCategory member) { bits_ |= Bit(member); }
  constexpr void Remove(RunCategory member) { bits_ &= ~Bit(member); }
  constexpr void Set(RunCategory member, bool included) { included ? Add(member) : Remove(member); }

  [[nodiscard]] constexpr bool Has(RunCategory member) const { return (bits_ & Bit(member)) != 0; }
  [[nodiscard]] constexpr bool HasAll(RunCategorySet members) const {
    return (bits_ & members.bits_) == members.bits_;
  }
  [[nodiscard]] constexpr bool empty() const { return bits_ == 0; }

  /// The union.
  [[nodiscard]] friend constexpr RunCategorySet operator+(RunCategorySet a, RunCategorySet b) {
    a.bits_ |= b.bits_;
    return a;
  }
  [[nodiscard]] friend constexpr RunCategorySet operator+(RunCategorySet set, RunCategory member) {
    set.Add(member);
    return set;
  }

  constexpr bool operator==(const RunCategorySet&) const = default;

 private:
  static constexpr std::uint64_t Bit(RunCategory member) {
    return std::uint64_t{1} << static_cast<int>(member);
  }

  std::uint64_t bits_ = 0;
};

}  // namespace ostrabel::records
