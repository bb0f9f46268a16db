#include "engine/platform/bitmap.h"

#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/platform/image_header.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

bool FitsTexture(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= MaxTextureSide && height <= MaxTextureSide;
}

}

std::optional<Bitmap> DecodeImage(std::string_view bytes) {
    // The decoder would allocate whatever a few bytes claim, and knows more formats than we want to trust.
    const ImageHeader header = ReadImageHeader(bytes);
    if (!FitsTexture(header.width, header.height) || bytes.size() > std::numeric_limits<int>::max()) return {};

    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (!decoded || !FitsTexture(decoded->w, decoded->h)) return {};
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return {};

    const std::size_t rowBytes = 4 * static_cast<std::size_t>(rgba->w);
    Bitmap bitmap{{rgba->w, rgba->h}, std::vector<std::uint8_t>(rowBytes * rgba->h)};
    for (std::size_t row = 0; row < static_cast<std::size_t>(rgba->h); ++row) {
        std::memcpy(&bitmap.pixels[row * rowBytes], static_cast<const char*>(rgba->pixels) + row * rgba->pitch,
                    rowBytes);
    }
    return bitmap;
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()),
                                                             bitmap.size.x, bitmap.size.y, 32, 4 * bitmap.size.x,
                                                             SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}
