// What zlib does for us: deflate in both directions, and CRC-32.

#define ZLIB_CONST
#include <zlib.h>

#include <memory>
#include <new>

#include "platform/zip/decoders.h"

namespace ostrabel::platform {
namespace {

/// A negative window size asks for bare data, without zlib's own header.
constexpr int kBareWindow = -MAX_WBITS;
constexpr int kMemoryLevel = 8;

// zlib keeps the pointer and copies nothing here, so the bytes must outlive the calls that read
// them.
void SetInput(z_stream& stream, std::string_view bytes) {
  stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
  stream.avail_in = bytes.size();
}

void SetOutput(z_stream& stream, std::string& buffer) {
  stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
  stream.avail_out = buffer.size();
}

}  // namespace

// Input is fetched once zlib has used up the last chunk, while the sink gets the output of every
// successful call, so one chunk may fill the buffer many times over.
bool Inflate(const ChunkSource& source, const ChunkSink& sink) {
  z_stream stream{};
  if (inflateInit2(&stream, kBareWindow) != Z_OK) throw std::bad_alloc();
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> release(&stream, inflateEnd);
  std::string buffer(kZipChunkSize, '\0');
  for (int result = Z_OK; result != Z_STREAM_END;) {
    if (stream.avail_in == 0) SetInput(stream, source());
    SetOutput(stream, buffer);
    result = inflate(&stream, Z_NO_FLUSH);
    // Data cut short end here too: with no input left and nothing more to give out, inflate
    // returns Z_BUF_ERROR.
    if (result != Z_OK && result != Z_STREAM_END) return false;
    if (!sink({buffer.data(), buffer.size() - stream.avail_out})) return false;
  }
  // The end mark has to close the packed data, so bytes left in this chunk or in a further one
  // count as damage.
  return stream.avail_in == 0 && source().empty();
}

std::string Deflate(std::string_view contents) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kBareWindow, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  const std::unique_ptr<z_stream, decltype(&deflateEnd)> release(&stream, deflateEnd);
  // An upper limit for the packed size, which gives a single call with Z_FINISH the room to
  // finish; the string is then cut to what was written.
  std::string packed(deflateBound(&stream, contents.size()), '\0');
  SetInput(stream, contents);
  SetOutput(stream, packed);
  deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  return packed;
}

std::uint32_t Crc32(std::string_view bytes, std::uint32_t so_far) {
  // zlib takes a null pointer for a wish to start again.
  return bytes.empty() ? so_far : crc32_z(so_far, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

}  // namespace ostrabel::platform
