#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/core/errors.h"

namespace engine {

Texture::Texture(glm::ivec2 pixelSize, PixelFormat pixelFormat) : format(pixelFormat) {
    Resize(pixelSize);
}

Texture::Texture(Bitmap bitmap) : isStill(true) {
    SetPixels(bitmap.size, bitmap.pixels);
}

std::unique_ptr<Texture> Texture::Decode(std::string_view bytes) {
    std::optional<Bitmap> bitmap = DecodeImage(bytes);
    return bitmap ? std::make_unique<Texture>(std::move(*bitmap)) : nullptr;
}

void Texture::Resize(glm::ivec2 newSize) {
    if (std::min(newSize.x, newSize.y) < 1 || std::max(newSize.x, newSize.y) > MaxTextureSide) {
        throw ArgumentError(fmt::format("A texture cannot be {} x {}.", newSize.x, newSize.y));
    }
    size = newSize;
    pixels.assign(RowBytes() * size.y, 0);
    changed = {0, size.y};
}

void Texture::SetPixels(glm::ivec2 newSize, std::span<const std::uint8_t> picture) {
    if (newSize != size || pixels.empty()) Resize(newSize);
    SetRows({0, size.y}, picture);
}

void Texture::SetRows(Rows rows, std::span<const std::uint8_t> picture) {
    if (rows.first >= rows.end) return;
    if (rows.first < 0 || rows.end > size.y || picture.size() < pixels.size()) {
        throw ArgumentError("The pixels do not fit the texture.");
    }
    const std::size_t offset = rows.first * RowBytes();
    std::copy_n(&picture[offset], (rows.end - rows.first) * RowBytes(), &pixels[offset]);
    changed = changed.first == changed.end ? rows
                                           : Rows{std::min(changed.first, rows.first), std::max(changed.end, rows.end)};
}

Texture::Rows Texture::TakeChangedRows() const {
    return std::exchange(changed, {});
}

}
