/*
 * Paints shapes onto an RGB picture held as floats, and encodes it as PNG, JPEG or a Motion JPEG
 * video. Fill blends directly into the stored pixels, so the order of calls decides what covers
 * what. Both image formats go through Encode, which rounds to bytes in memory. WriteVideo
 * assembles its file from nested strings, and Chunk measures each one, so inner chunks must be
 * complete before they are wrapped.
 */
#include "tools/art/images/picture.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <SDL_image.h>
#include <glm/glm.hpp>

namespace art::flat {
namespace {

constexpr int JpegQuality = 88;

glm::vec3 Channels(Colour colour) {
    // Splits 0xRRGGBB: 0xb8401c gives 184, 64, 28. Red is not masked, so the bits above the lowest
    // 24 must be zero.
    return {colour >> 16, colour >> 8 & 0xff, colour & 0xff};
}

template <class Save>
std::string Encode(const std::vector<glm::vec3>& pixels, glm::ivec2 size, Save save) {
    std::vector<glm::u8vec3> bytes;
    bytes.reserve(pixels.size());
    for (const glm::vec3& pixel : pixels) bytes.emplace_back(pixel + 0.5f);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), size.x, size.y, 24, 3 * size.x, SDL_PIXELFORMAT_RGB24);
    // The memory stream cannot grow, so the encoded file has to fit in four bytes per pixel.
    std::string encoded(4 * pixels.size(), '\0');
    SDL_RWops* stream = SDL_RWFromMem(encoded.data(), int(encoded.size()));
    if (!surface || !stream || save(surface, stream) != 0) throw std::runtime_error(SDL_GetError());
    // The stream's position is the encoded length, and it must be read before closing. For this
    // the save callbacks pass 0, which leaves the stream open.
    encoded.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return encoded;
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    // Flushing inside the condition lets a failure to write buffered bytes show up in the check.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

/// 32 bits each, little-endian.
template <class... Numbers>
std::string Words(Numbers... numbers) {
    std::string bytes;
    for (const std::uint32_t number : {std::uint32_t(numbers)...}) {
        for (const int shift : {0, 8, 16, 24}) bytes += char(number >> shift);
    }
    return bytes;
}

std::string Chunk(const char* tag, const std::string& content) {
    // The length leaves out the padding: 5 bytes of content are stored with length 5 and one zero
    // byte, 14 bytes in total.
    return tag + Words(content.size()) + content + std::string(content.size() % 2, '\0');
}

}

Picture::Picture(glm::ivec2 pixelCount, Colour top, Colour bottom) : size(pixelCount) {
    for (int y = 0; y < size.y; ++y) {
        pixels.insert(pixels.end(), size.x, glm::mix(Channels(top), Channels(bottom), float(y) / float(size.y)));
    }
}

Picture& Picture::Fill(const Shape& shape, Colour colour, float opacity) {
    // Height sets the scale, so a wider picture shows more at the sides instead of stretching.
    const float pixel = 2 * HalfSpan / float(size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const float away = shape.distance((Point(x, y) + 0.5f - Point(size) / 2.0f) * Point(pixel, -pixel)) / pixel;
            glm::vec3& painted = pixels[y * size.x + x];
            painted = glm::mix(painted, Channels(colour), opacity * std::clamp(0.5f - away, 0.0f, 1.0f));
            // Skips pixels by the distance left: at 5.7 pixels away, the next one sampled is 5
            // further on. This relies on distances that never overstate how far the edge is.
            x += std::max(0, int(away) - 1);  // The shape cannot begin sooner.
        }
    }
    return *this;
}

void Picture::WritePng(const std::filesystem::path& file) const {
    WriteBytes(file, Encode(pixels, size, [](auto* surface, auto* to) { return IMG_SavePNG_RW(surface, to, 0); }));
}

std::string Picture::ToJpeg() const {
    return Encode(pixels, size, [](auto* surface, auto* to) { return IMG_SaveJPG_RW(surface, to, 0, JpegQuality); });
}

void WriteVideo(const std::filesystem::path& file, const std::vector<Picture>& frames, int framesPerSecond) {
    constexpr int HasIndex = 0x10, IsKeyFrame = 0x10, OnePlaneOf24Bits = 24 << 16 | 1;
    std::string movie = "movi";
    std::string index;
    for (const Picture& frame : frames) {
        const std::string jpeg = frame.ToJpeg();
        // The offset counts from the "movi" tag, so it is taken before the frame is appended: the
        // first is 4, and after a JPEG of 1001 bytes the second is 1014.
        index += "00dc" + Words(IsKeyFrame, movie.size(), jpeg.size());
        movie += Chunk("00dc", jpeg);
    }

    // An empty list throws here. The first frame's size stands for the whole video, so the frames
    // must share it.
    const glm::ivec2 size = frames.at(0).Size();
    const std::string header =
        Words(1'000'000 / framesPerSecond, 0, 0, HasIndex, frames.size(), 0, 1, 0, size.x, size.y, 0, 0, 0, 0);
    const std::string stream =
        "vidsMJPG" + Words(0, 0, 0, 1, framesPerSecond, 0, frames.size(), 0, -1, 0, 0, size.y << 16 | size.x);
    const std::string format = Words(40, size.x, size.y, OnePlaneOf24Bits) + "MJPG" + Words(0, 0, 0, 0, 0);
    const std::string headers =
        "hdrl" + Chunk("avih", header) + Chunk("LIST", "strl" + Chunk("strh", stream) + Chunk("strf", format));
    WriteBytes(file, Chunk("RIFF", "AVI " + Chunk("LIST", headers) + Chunk("LIST", movie) + Chunk("idx1", index)));
}

}
