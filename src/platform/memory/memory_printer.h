// A printer that keeps what it is sent.
#pragma once

#include <string>
#include <vector>

#include "platform/printer/printer.h"

namespace ostrabel::platform {

// Stands in for a printer whose state the caller controls. While it is not ready, a write stores
// nothing and reports a fault, but what came earlier stays readable.
class MemoryPrinter : public Printer {
 public:
  MemoryPrinter(bool ready, bool takes_raster) : ready_(ready), takes_raster_(takes_raster) {}

  [[nodiscard]] bool Ready() const override { return ready_; }
  IoCode WriteText(std::string_view text) override;
  IoCode WriteCommand(std::string_view bytes) override;
  [[nodiscard]] bool takes_raster() const override { return takes_raster_; }
  IoCode WritePicture(std::span<const std::uint8_t> png) override;

  void SetReady(bool ready) { ready_ = ready; }

  [[nodiscard]] const std::string& text() const { return text_; }
  /// Text and commands, in the order in which they came.
  [[nodiscard]] const std::string& bytes() const { return bytes_; }
  [[nodiscard]] const std::vector<std::vector<std::uint8_t>>& pictures() const { return pictures_; }

 private:
  bool ready_;
  bool takes_raster_;
  // Filled by WriteText alone, so it can be read without printer commands in between.
  std::string text_;
  std::string bytes_;
  // One entry for each accepted WritePicture, in order; pictures leave no trace in bytes_.
  std::vector<std::vector<std::uint8_t>> pictures_;
};

}  // namespace ostrabel::platform
