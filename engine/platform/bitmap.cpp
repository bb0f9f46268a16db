#include "engine/platform/bitmap.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <system_error>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/platform/image_header.h"
#include "engine/platform/picture_shrink.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

/// Rows converted at a time; a band of the widest picture is half a mebibyte of RGBA.
constexpr int BandRows = 32;
/// Bytes of a file read at a time for its header.
constexpr std::size_t HeaderBlockBytes = 16 << 10;

bool FitsTexture(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= MaxTextureSide && height <= MaxTextureSide;
}

/// Calls `take(firstRow, rowCount, rgba, pitch)` with the surface's rows as RGBA, a band at a time and top first, so
/// that a picture in another format is never held twice over. False if SDL cannot convert it.
template <class Take>
bool ForEachBand(SDL_Surface& surface, Take take) {
    // Asked first, since a failing call sets SDL's error, which on a thread of ours would leak its buffer.
    Uint32 key = 0;
    const bool isKeyed = SDL_HasColorKey(&surface) && SDL_GetColorKey(&surface, &key) == 0;
    const bool isRgba = surface.format->format == SDL_PIXELFORMAT_RGBA32 && !isKeyed;
    for (int first = 0; first < surface.h; first += BandRows) {
        const int count = std::min(BandRows, surface.h - first);
        std::uint8_t* rows =
            static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(first) * surface.pitch;
        if (isRgba) {
            take(first, count, rows, surface.pitch);
            continue;
        }
        const Surface band(SDL_CreateRGBSurfaceWithFormatFrom(rows, surface.w, count, surface.format->BitsPerPixel,
                                                              surface.pitch, surface.format->format));
        if (!band || (surface.format->palette && SDL_SetSurfacePalette(band.get(), surface.format->palette) != 0) ||
            (isKeyed && SDL_SetColorKey(band.get(), SDL_TRUE, key) != 0)) {
            return false;
        }
        const Surface rgba(SDL_ConvertSurfaceFormat(band.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!rgba) return false;
        take(first, count, static_cast<const std::uint8_t*>(rgba->pixels), rgba->pitch);
    }
    return true;
}

std::optional<Bitmap> FromSurface(SDL_Surface& surface, int longestSide) {
    const glm::ivec2 from(surface.w, surface.h);
    const glm::ivec2 to = FittedSize(from, longestSide);
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return {};
    bool isWhole = false;
    std::optional<Bitmap> bitmap;
    if (to == from) {
        const std::size_t rowBytes = 4 * static_cast<std::size_t>(from.x);
        bitmap.emplace(Bitmap{from, std::vector<std::uint8_t>(rowBytes * from.y)});
        isWhole = ForEachBand(surface, [&](int first, int count, const std::uint8_t* rgba, int pitch) {
            for (int row = 0; row < count; ++row) {
                std::memcpy(&bitmap->pixels[(first + row) * rowBytes], rgba + static_cast<std::ptrdiff_t>(row) * pitch,
                            rowBytes);
            }
        });
    } else {
        PictureShrink shrink(from, to);
        isWhole = ForEachBand(surface, [&](int /*first*/, int count, const std::uint8_t* rgba, int pitch) {
            for (int row = 0; row < count; ++row) shrink.AddRow(rgba + static_cast<std::ptrdiff_t>(row) * pitch);
        });
        if (isWhole) bitmap = shrink.Take();
    }
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    return isWhole ? std::move(bitmap) : std::nullopt;
}

/// Takes the stream, which the header was read from.
std::optional<Bitmap> Decode(SDL_RWops* stream, const ImageHeader& header, int longestSide) {
    // The decoder would allocate whatever a few bytes claim, and knows more formats than we want to trust.
    if (!stream || !FitsTexture(header.width, header.height)) {
        if (stream) SDL_RWclose(stream);
        return {};
    }
    const Surface decoded(IMG_Load_RW(stream, SDL_TRUE));
    if (!decoded || !FitsTexture(decoded->w, decoded->h)) return {};
    return FromSurface(*decoded, longestSide);
}

}

glm::ivec2 FittedSize(glm::ivec2 size, int longestSide) {
    const int longest = std::max(size.x, size.y);
    if (longest <= longestSide) return size;
    const double scale = static_cast<double>(std::max(longestSide, 1)) / longest;
    return glm::max(glm::ivec2(std::lround(size.x * scale), std::lround(size.y * scale)), 1);
}

std::optional<Bitmap> DecodeImage(std::string_view bytes, int longestSide) {
    if (bytes.size() > std::numeric_limits<int>::max()) return {};
    return Decode(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), ReadImageHeader(bytes),
                  longestSide);
}

std::optional<Bitmap> ReadImage(const std::filesystem::path& file, int longestSide) {
    const File stream(std::fopen(file.c_str(), "rb"));
    if (!stream) {
        const int error = errno;
        throw std::system_error(error, std::generic_category(), "Cannot open " + file.string());
    }
    // A block at a time, since the walk over a JPEG's markers may call for each of its bytes in turn.
    std::array<unsigned char, HeaderBlockBytes> block{};
    std::size_t blockStart = 0;
    std::size_t blockSize = 0;
    const ImageHeader header = ReadImageHeader([&](std::size_t offset) -> std::int64_t {
        if (offset < blockStart || offset - blockStart >= blockSize) {
            blockStart = offset / HeaderBlockBytes * HeaderBlockBytes;
            const bool isThere = blockStart <= std::numeric_limits<off_t>::max() &&
                                 fseeko(stream.get(), static_cast<off_t>(blockStart), SEEK_SET) == 0;
            blockSize = isThere ? std::fread(block.data(), 1, block.size(), stream.get()) : 0;
        }
        return offset - blockStart < blockSize ? block[offset - blockStart] : 0;
    });
    const bool hasFailed = std::ferror(stream.get()) != 0;
    if (!hasFailed) std::rewind(stream.get());
    std::optional<Bitmap> bitmap =
        hasFailed ? std::nullopt : Decode(SDL_RWFromFP(stream.get(), SDL_FALSE), header, longestSide);
    if (hasFailed || std::ferror(stream.get())) {
        throw std::system_error(EIO, std::generic_category(), "Cannot read " + file.string());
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
