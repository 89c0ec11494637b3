// The printer: a device or file that takes its bytes, or a folder of what a person can open.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/files/io_result.h"

namespace ostrabel::platform {

class Printer {
 public:
  virtual ~Printer() = default;

  [[nodiscard]] virtual bool Ready() const = 0;

  /// Text in code page 437, with CR LF line ends and form feeds.
  virtual IoCode WriteText(std::string_view text) = 0;
  /// Bytes in the printer's own language. The folder leaves them out.
  virtual IoCode WriteCommand(std::string_view bytes) = 0;

  /// Whether plots go out as raster commands; if not, they go out through WritePicture.
  [[nodiscard]] virtual bool takes_raster() const = 0;
  virtual IoCode WritePicture(std::span<const std::uint8_t> png) = 0;
};

}  // namespace ostrabel::platform
