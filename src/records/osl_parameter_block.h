// The settings of one kind of OSL measurement, and the light sources that the reader has for it.
#pragma once

#include <array>

#include "records/bytes.h"
#include "records/osl_time_bases.h"

namespace ostrabel::records {

/// Light sources 0 to 7 are LED groups or positions of the filter wheel; 8 is the IR LEDs.
inline constexpr int kInfraredSource = 8;
inline constexpr int kLightSourceCount = 9;

struct OslAttachments {
  bool beam_switch_leds = false;  ///< IR LEDs on the beam switch of the QX2.
  bool filter_wheel = false;
  bool xenon_source = false;
  bool external_shutter = false;
  bool infrared_leds = false;  ///< Those of the QX50 series.
  bool filter_changer = false;

  /// A lamp outside the reader, which is light source 0.
  [[nodiscard]] bool has_lamp() const { return xenon_source || external_shutter; }
  [[nodiscard]] bool has_infrared() const { return infrared_leds || beam_switch_leds; }

  bool operator==(const OslAttachments&) const = default;
};

/// Whether the attachments provide this light source, whatever its wavelength. False outside 0..8.
[[nodiscard]] bool LightSourceAvailable(const OslAttachments& attachments, int source);

/// A region of interest, in channels with both ends included.
struct Roi {
  int lower = 0;
  int upper = 0;

  [[nodiscard]] bool in_use() const { return upper != 0; }

  bool operator==(const Roi&) const = default;
};

inline constexpr int kRoiCount = 10;
using RoiTable = std::array<Roi, kRoiCount>;

struct OslParameterBlock {
  static constexpr int kSize = 136;

  int power = 0;            ///< Tenths of a per cent; on the modular system, tenths of mA.
  int nd_transmission = 0;  ///< Tenths.
  int light_source = 0;     ///< As stored, so not always 0..8.
  std::array<int, kInfraredSource> bandwidth{};   ///< nm.
  std::array<int, kInfraredSource> wavelength{};  ///< nm; 0 for a source that is not used.
  std::array<int, kLightSourceCount> detector_filter{};
  std::array<int, kLightSourceCount> background{};  ///< Tenths of counts per second.
  OslAttachments attachments;
  char preheat_type = '\0';  ///< 'W' with cooling, 'S' stage and continue.
  char beta_position = '\0';
  OslTimeBaseGroup time_bases;

  // The single-aliquot blocks alone store these,
  int preheat_time = 0;
  int preheat_temperature = 0;
  int test_preheat_time = 0;
  int test_preheat_temperature = 0;
  WindowChannels channels;

  // and the first block keeps these in their place.
  RoiTable tl_roi_table{};
  RoiTable osl_roi_table{};

  /// The block names one of the light sources 0 to 8.
  [[nodiscard]] bool has_light_source() const {
    return light_source >= 0 && light_source < kLightSourceCount;
  }

  /// Counts per second with the chosen light source; 0 when that is none of 0..8.
  [[nodiscard]] double background_rate() const;

  bool operator==(const OslParameterBlock&) const = default;
};

enum class OslBlockKind { kMultipleAliquot, kSingleAliquot };

[[nodiscard]] OslParameterBlock DecodeOslParameterBlock(ByteView bytes, OslBlockKind kind);
void PatchOslParameterBlock(ByteSpan bytes, OslBlockKind kind, const OslParameterBlock& block);

}  // namespace ostrabel::records
