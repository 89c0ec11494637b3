/*
 * Records what is printed while the printer is ready and answers kDeviceWriteFault while it is
 * not; text is stored twice, by itself and in the byte stream.
 */
#include "platform/memory/memory_printer.h"

namespace ostrabel::platform {

IoCode MemoryPrinter::WriteText(std::string_view text) {
  if (ready_) text_ += text;
  return WriteCommand(text);
}

IoCode MemoryPrinter::WriteCommand(std::string_view bytes) {
  if (!ready_) return IoCode::kDeviceWriteFault;
  bytes_ += bytes;
  return IoCode::kOk;
}

IoCode MemoryPrinter::WritePicture(std::span<const std::uint8_t> png) {
  if (!ready_) return IoCode::kDeviceWriteFault;
  pictures_.emplace_back(png.begin(), png.end());
  return IoCode::kOk;
}

}  // namespace ostrabel::platform
