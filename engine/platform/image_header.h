#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// The size that an image file claims to have.
struct ImageHeader {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

/// Zero by zero unless the bytes begin as a PNG, JPEG, BMP, GIF or WebP file does.
ImageHeader ReadImageHeader(std::string_view bytes);

}
