#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace engine {

/// The longest side that a texture can have on every device.
constexpr int MaxTextureSide = 4096;

struct Bitmap {
    glm::ivec2 size{};
    std::vector<std::uint8_t> pixels;  ///< RGBA, top row first; alpha is not premultiplied.
};

/// Reads PNG, JPEG, BMP, GIF or WebP. Nothing if the bytes do not decode, or a side exceeds `MaxTextureSide`. A picture
/// with a side longer than `longestSide` is shrunk to that, keeping its shape, as it is decoded: each pixel is the mean
/// of the area that it covers, weighted by opacity so that the colour of transparent pixels does not bleed in.
std::optional<Bitmap> DecodeImage(std::string_view bytes, int longestSide = MaxTextureSide);
/// The same, taken from the file in pieces, so that it is never held whole. Throws `std::system_error` if the file
/// cannot be opened or read.
std::optional<Bitmap> ReadImage(const std::filesystem::path& file, int longestSide = MaxTextureSide);

/// The size of a picture of that size shrunk, if it must be, so that no side exceeds `longestSide`; each side is at
/// least 1.
glm::ivec2 FittedSize(glm::ivec2 size, int longestSide);

/// Throws `std::runtime_error`.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}
