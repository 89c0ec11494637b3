// The reader models: their names and the sample positions of their carousels.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostrabel::records {

/// A damaged parameter file may hold any other number: a model without a name or a carousel.
enum class SystemType { kModular = 0, kQX40 = 1, kQX50 = 2, kQX55 = 3, kQX80 = 4 };

inline constexpr int kSystemTypeCount = 5;

/// The positions of the largest carousel, 0 to 59.
inline constexpr int kMaxPositions = 60;

/// What each screen calls a model.
struct SystemTypeNames {
  std::string_view title;          ///< main menu: "Modular TL", "QX50 auto"
  std::string_view model_text;     ///< parameter editor: "modular", "QX50"
  std::string_view capitals;       ///< automated parameters: "MODULAR", "QX50"
  std::string_view configuration;  ///< system configuration: "manual", "QX50"
};

[[nodiscard]] SystemTypeNames NamesOf(SystemType type);

/// "QX50 auto system".
[[nodiscard]] std::string SystemName(SystemType type);

/// The QX50, QX55 and QX80 change their samples by themselves.
[[nodiscard]] constexpr bool HasCarousel(SystemType type) {
  return type >= SystemType::kQX50 && type <= SystemType::kQX80;
}

/// 59 on the QX55 and QX80, else 19.
[[nodiscard]] int HighestPosition(SystemType type);

/// A place where the reader takes a disk when the operator names it, to anneal it or to count a background
/// on it. QX50: 0 to 19. QX55: 1 to 59. QX80: 0 to 59. None without a carousel.
[[nodiscard]] bool IsCarouselPosition(SystemType type, int position);

/// A place that programs, scripts and normalization runs give a sample: a carousel position, but on the
/// QX55 neither 20 nor 40.
[[nodiscard]] bool IsValidPosition(SystemType type, int position);

/// The first valid position above `position`, if there is one. From -1 it is the first of the carousel.
[[nodiscard]] std::optional<int> NextPosition(SystemType type, int position);

}  // namespace ostrabel::records
