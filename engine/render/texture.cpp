/*
 * Keeps a picture's pixels in memory, with the range of rows that the renderer has yet to fetch.
 * Writes widen that range and `TakeChangedRows` empties it. A still picture from a file can drop
 * its pixels through `LetPixelsGo`, and `Pixels` reads them back, so code that needs the bytes
 * must go through `Pixels` rather than the member.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

void CheckSize(glm::ivec2 size) {
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > MaxTextureSide) {
        throw ArgumentError(fmt::format("A texture cannot be {} x {}.", size.x, size.y));
    }
}

}

Texture::Texture(glm::ivec2 pixelSize, PixelFormat pixelFormat) : format(pixelFormat) {
    Resize(pixelSize);
}

Texture::Texture(Bitmap bitmap) : size(bitmap.size), isStill(true), pixels(std::move(bitmap.pixels)) {
    CheckSize(size);
    if (pixels.size() < RowBytes() * size.y) throw ArgumentError("The pixels do not fit the texture.");
    pixels.resize(RowBytes() * size.y);
    changed = {0, size.y};
}

std::unique_ptr<Texture> Texture::Load(const std::filesystem::path& file) {
    const glm::ivec2 screen = ScreenSize();
    const int longestSide = std::max(screen.x, screen.y);
    std::optional<Bitmap> bitmap = ReadImage(file, longestSide);
    if (!bitmap) return nullptr;
    auto texture = std::make_unique<Texture>(std::move(*bitmap));
    texture->file = file;
    // Reading again with the same limit keeps the shrunk size the same, even if the screen has
    // changed since.
    texture->longestSide = longestSide;
    return texture;
}

std::span<const std::uint8_t> Texture::Pixels() const {
    if (!pixels.empty()) return pixels;
    try {
        std::optional<Bitmap> again = ReadImage(file, longestSide);
        if (again && again->size == size) return pixels = std::move(again->pixels);
        LogWarning("The picture {} has another size than when it was read, and is left out.", file.string());
    } catch (const std::system_error& failure) {
        LogWarning("The picture {} cannot be read again, and is left out: {}", file.string(), failure.what());
    }
    // Stored like real pixels, so the next call does not read the file and warn again.
    pixels.assign(RowBytes() * size.y, 0);
    return pixels;
}

void Texture::Resize(glm::ivec2 newSize) {
    CheckSize(newSize);
    size = newSize;
    pixels.assign(RowBytes() * size.y, 0);
    changed = {0, size.y};
    file.clear();
}

void Texture::SetPixels(glm::ivec2 newSize, std::span<const std::uint8_t> picture) {
    // Pixels that were let go are not read back here, since all of them are about to be
    // overwritten.
    if (newSize != size || pixels.empty()) Resize(newSize);
    SetRows({0, size.y}, picture);
}

void Texture::SetRows(Rows rows, std::span<const std::uint8_t> picture) {
    if (rows.first >= rows.end) return;
    if (rows.first < 0 || rows.end > size.y || picture.size() < RowBytes() * size.y) {
        throw ArgumentError("The pixels do not fit the texture.");
    }
    // The rows not written must be there first, and reading them back needs `file`, which is then
    // cleared because it no longer matches.
    Pixels();
    file.clear();
    const std::size_t offset = rows.first * RowBytes();
    std::copy_n(&picture[offset], (rows.end - rows.first) * RowBytes(), &pixels[offset]);
    // One range covers both: rows 0 to 4 pending and 10 to 12 new give 0 to 12.
    changed = changed.first == changed.end ? rows
                                           : Rows{std::min(changed.first, rows.first), std::max(changed.end, rows.end)};
}

Texture::Rows Texture::TakeChangedRows() const {
    return std::exchange(changed, {});
}

void Texture::LetPixelsGo() const {
    // Swapping with an empty vector frees the memory; `clear` would keep the capacity.
    if (isStill && !file.empty()) std::vector<std::uint8_t>().swap(pixels);
}

}
