#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

/// The size that an image file claims to have.
struct ImageHeader {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

/// The byte at that offset of a file, or 0 past its end.
using ByteReader = std::function<std::int64_t(std::size_t offset)>;

/// Zero by zero unless the bytes begin as a PNG, JPEG, BMP, GIF or WebP file does. A JPEG file is walked from marker to
/// marker, so that only the bytes of its markers are read however much comes before its frame.
ImageHeader ReadImageHeader(const ByteReader& byteAt);
ImageHeader ReadImageHeader(std::string_view bytes);

}
