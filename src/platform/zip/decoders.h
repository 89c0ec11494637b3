// The decoders of ZIP. They work piece by piece, so a file of any size needs the same little memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/zip/zip_entry.h"

namespace ostrabel::platform {

inline constexpr std::size_t kZipChunkSize = 256 << 10;

/// Gives the next piece of packed data, which lasts until the next call; an empty one at the end.
using ChunkSource = std::function<std::string_view()>;
/// Takes the next piece of the file; false stops the decoder.
using ChunkSink = std::function<bool(std::string_view)>;

// Each returns false when the data are damaged or the sink has refused.

bool Inflate(const ChunkSource& source, const ChunkSink& sink);
bool Unshrink(const ChunkSource& source, const ChunkSink& sink);
/// Imploded data have no end mark and come in four kinds, so the entry's size and flags are needed.
bool Explode(const ZipEntry& entry, const ChunkSource& source, const ChunkSink& sink);

/// The CRC-32 of `bytes`, carried on from that of the bytes before them.
[[nodiscard]] std::uint32_t Crc32(std::string_view bytes, std::uint32_t so_far = 0);

[[nodiscard]] std::string Deflate(std::string_view contents);

}  // namespace ostrabel::platform
