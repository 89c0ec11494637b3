#include "platform/screen/png.h"

#include <png.h>

#include <new>

namespace ostrabel::platform {

std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap) {
  static_assert(sizeof(Rgb) == 3, "the palette is handed over as it lies in memory");
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = bitmap.width();
  image.height = bitmap.height();
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = bitmap.palette().size();

  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::vector<std::uint8_t> bytes(size);
  if (png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels().data(), 0,
                                bitmap.palette().data()) == 0) {
    // The picture is well formed and the buffer large enough, so only memory can have been wanting.
    throw std::bad_alloc();
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace ostrabel::platform
