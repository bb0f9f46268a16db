#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/asset.h"
#include "engine/platform/bitmap.h"

namespace engine {

enum class PixelFormat {
    Rgba,      ///< Four bytes; alpha is not premultiplied.
    Coverage,  ///< One byte, drawn as white of that opacity.
};

/// A picture, top row first: the texture coordinate (0, 0) is its top left corner. It needs no graphics context, since
/// the renderer fetches what has changed when it next draws with it. A still picture read from a file is held only by
/// the device once the renderer has it, and read from the file again should another renderer need it.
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

    /// A still picture, null where `ReadImage` gives none. One with a side longer than the screen's longer side, which
    /// is the most of it that can be shown, is shrunk to that as it is read. Throws `std::system_error` if the file
    /// cannot be read.
    static std::unique_ptr<Texture> Load(const std::filesystem::path& file);

    glm::ivec2 Size() const { return size; }
    PixelFormat Format() const { return format; }
    bool IsStill() const { return isStill; }
    /// Reads the file again if the renderer has let them go; a picture whose file is gone, or now holds a picture of
    /// another size, is transparent then.
    std::span<const std::uint8_t> Pixels() const;
    /// Bytes of pixels that it holds itself, beside the device's copy; none once the renderer has let them go.
    std::size_t HeldBytes() const { return pixels.capacity(); }
    std::size_t RowBytes() const { return static_cast<std::size_t>(size.x) * (format == PixelFormat::Rgba ? 4 : 1); }

    /// Leaves it transparent. Throws `ArgumentError` unless both sides are 1 to `MaxTextureSide`.
    void Resize(glm::ivec2 newSize);
    /// Takes on that size, and the pixels; bytes after the last row are ignored.
    void SetPixels(glm::ivec2 newSize, std::span<const std::uint8_t> picture);
    /// Copies only those rows out of a whole picture of this texture's size.
    void SetRows(Rows rows, std::span<const std::uint8_t> picture);

    /// For the renderer: the rows that were written since the last call.
    Rows TakeChangedRows() const;
    /// For the renderer, once the device holds the whole picture: one that can be read from its file again lets its own
    /// copy go.
    void LetPixelsGo() const;

private:
    glm::ivec2 size{};
    PixelFormat format = PixelFormat::Rgba;
    bool isStill = false;
    mutable std::vector<std::uint8_t> pixels;
    mutable Rows changed;
    std::filesystem::path file;  ///< Where the pixels can be read again; empty once they are written.
    int longestSide = MaxTextureSide;
};

}
