// Little-endian fields at fixed offsets: the stuff of every file record.
//
// FieldReader and FieldWriter answer to the same calls, so a record states its layout once:
//
//   void Layout(auto fields, auto& lamp) {
//     fields.I16(0, lamp.power);
//     fields.Text(2, 7, lamp.name);
//     fields.R64(10, lamp.spectrum);       // a std::array: consecutive fields
//     TimerLayout(fields.At(90), lamp.timer);
//   }
//   Layout(FieldReader(bytes), lamp);      // decodes
//   Layout(FieldWriter(bytes), lamp);      // patches
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace ostrabel::records {

using ByteView = std::span<const std::uint8_t>;
using ByteSpan = std::span<std::uint8_t>;

static_assert(std::endian::native == std::endian::little, "fields are copied as they lie in memory");

/// The number stored at `offset`. A real that is not finite can only be damage, and reads as 0.
template <typename Stored>
[[nodiscard]] Stored Load(ByteView bytes, std::size_t offset) {
  Stored value;
  std::memcpy(&value, bytes.subspan(offset, sizeof value).data(), sizeof value);
  if constexpr (std::is_floating_point_v<Stored>) {
    if (!std::isfinite(value)) return 0;
  }
  return value;
}

/// Stores `value` at `offset`. What does not fit is stored as the nearest value that does; NaN as 0.
template <typename Stored>
void Store(ByteSpan bytes, std::size_t offset, double value) {
  using Limits = std::numeric_limits<Stored>;
  const auto stored =
      static_cast<Stored>(std::isnan(value) ? 0 : std::clamp<double>(value, Limits::lowest(), Limits::max()));
  std::memcpy(bytes.subspan(offset, sizeof stored).data(), &stored, sizeof stored);
}

/// A length byte followed by room for `capacity` characters. A longer length counts as `capacity`.
[[nodiscard]] std::string LoadText(ByteView bytes, std::size_t offset, std::size_t capacity);

/// Cuts `text` to `capacity`. The bytes past its end are carried as they stand.
void StoreText(ByteSpan bytes, std::size_t offset, std::size_t capacity, std::string_view text);

/// The numeric field types. A value is any number, `char` or enumeration, or a `std::array` of them.
template <typename Codec>
class NumericFields {
 public:
  void U8(std::size_t offset, auto& value) const { Field<std::uint8_t>(offset, value); }
  void I16(std::size_t offset, auto& value) const { Field<std::int16_t>(offset, value); }
  void U16(std::size_t offset, auto& value) const { Field<std::uint16_t>(offset, value); }
  void I32(std::size_t offset, auto& value) const { Field<std::int32_t>(offset, value); }
  void R32(std::size_t offset, auto& value) const { Field<float>(offset, value); }
  void R64(std::size_t offset, auto& value) const { Field<double>(offset, value); }
  void Char(std::size_t offset, auto& value) const { Field<char>(offset, value); }

 private:
  template <typename Stored>
  void Field(std::size_t offset, auto& value) const {
    if constexpr (requires { value.begin(); }) {
      for (auto& element : value) {
        Field<Stored>(offset, element);
        offset += sizeof(Stored);
      }
    } else {
      static_cast<const Codec&>(*this).template Number<Stored>(offset, value);
    }
  }
};

/// Fills a record's members from its bytes.
class FieldReader : public NumericFields<FieldReader> {
 public:
  /// For the rare field whose two directions differ: `if constexpr (fields.kReads)`.
  static constexpr bool kReads = true;

  explicit FieldReader(ByteView bytes) : bytes_(bytes) {}

  [[nodiscard]] ByteView bytes() const { return bytes_; }
  [[nodiscard]] FieldReader At(std::size_t offset) const { return FieldReader(bytes_.subspan(offset)); }

  void Bool(std::size_t offset, bool& value) const { value = bytes_[offset] != 0; }
  void Text(std::size_t offset, std::size_t capacity, std::string& value) const {
    value = LoadText(bytes_, offset, capacity);
  }
  template <typename Stored, typename Value>
  void Number(std::size_t offset, Value& value) const {
    value = static_cast<Value>(Load<Stored>(bytes_, offset));
  }

 private:
  ByteView bytes_;
};

/// Patches a record's bytes from its members. A field that already reads as its value is not touched.
class FieldWriter : public NumericFields<FieldWriter> {
 public:
  static constexpr bool kReads = false;

  explicit FieldWriter(ByteSpan bytes) : bytes_(bytes) {}

  [[nodiscard]] ByteSpan bytes() const { return bytes_; }
  [[nodiscard]] FieldWriter At(std::size_t offset) const { return FieldWriter(bytes_.subspan(offset)); }

  void Bool(std::size_t offset, bool value) const {
    if ((bytes_[offset] != 0) != value) bytes_[offset] = value ? 1 : 0;
  }
  void Text(std::size_t offset, std::size_t capacity, std::string_view value) const {
    if (LoadText(bytes_, offset, capacity) != value) StoreText(bytes_, offset, capacity, value);
  }
  template <typename Stored, typename Value>
  void Number(std::size_t offset, const Value& value) const {
    const auto number = static_cast<double>(value);
    if (Load<Stored>(bytes_, offset) != number) Store<Stored>(bytes_, offset, number);
  }

 private:
  ByteSpan bytes_;
};

}  // namespace ostrabel::records
