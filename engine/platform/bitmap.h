#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

/// The longest side that a texture can have on every device.
constexpr int MaxTextureSide = 4096;

struct Bitmap {
    glm::ivec2 size{};
    std::vector<std::uint8_t> pixels;  ///< RGBA, top row first; alpha is not premultiplied.
};

/// Reads PNG, JPEG, BMP, GIF or WebP. Nothing if the bytes do not decode, or a side exceeds `MaxTextureSide`.
std::optional<Bitmap> DecodeImage(std::string_view bytes);

/// Throws `std::runtime_error`.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}
