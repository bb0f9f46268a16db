#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/platform/bitmap.h"

namespace engine {

enum class PixelFormat {
    Rgba,      ///< Four bytes; alpha is not premultiplied.
    Coverage,  ///< One byte, drawn as white of that opacity.
};

/// A picture, top row first: the texture coordinate (0, 0) is its top left corner. It needs no graphics context, since
/// the renderer fetches what has changed when it next draws with it.
class Texture : public Asset {
public:
    struct Rows {
        int first = 0;
        int end = 0;
    };

    /// One transparent pixel.
    Texture() : Texture({1, 1}, PixelFormat::Rgba) {}
    /// A transparent picture that is written often and drawn at about its own size.
    Texture(glm::ivec2 pixelSize, PixelFormat pixelFormat);
    /// A picture that stays as it is, and stays smooth when it is drawn much smaller.
    explicit Texture(Bitmap bitmap);

    /// Null where `DecodeImage` fails.
    static std::unique_ptr<Texture> Decode(std::string_view bytes);

    glm::ivec2 Size() const { return size; }
    PixelFormat Format() const { return format; }
    bool IsStill() const { return isStill; }
    std::span<const std::uint8_t> Pixels() const { return pixels; }
    std::size_t RowBytes() const { return static_cast<std::size_t>(size.x) * (format == PixelFormat::Rgba ? 4 : 1); }

    /// Leaves it transparent. Throws `ArgumentError` unless both sides are 1 to `MaxTextureSide`.
    void Resize(glm::ivec2 newSize);
    /// Takes on that size, and the pixels; bytes after the last row are ignored.
    void SetPixels(glm::ivec2 newSize, std::span<const std::uint8_t> picture);
    /// Copies only those rows out of a whole picture of this texture's size.
    void SetRows(Rows rows, std::span<const std::uint8_t> picture);

    /// For the renderer: the rows that were written since the last call.
    Rows TakeChangedRows() const;

private:
    glm::ivec2 size{};
    PixelFormat format = PixelFormat::Rgba;
    bool isStill = false;
    std::vector<std::uint8_t> pixels;
    mutable Rows changed;
};

}
