#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/art/images/shape.h"
#include "tools/art/models/shapes/colour.h"

namespace art::flat {

/// An opaque picture in colour, painted from back to front. Its height spans the shapes' whole range.
class Picture {
public:
    /// Begins as a gradient.
    Picture(glm::ivec2 pixelCount, Colour top, Colour bottom);

    Picture& Fill(const Shape& shape, Colour colour, float opacity = 1);

    glm::ivec2 Size() const { return size; }
    void WritePng(const std::filesystem::path& file) const;
    std::string ToJpeg() const;

private:
    glm::ivec2 size;
    std::vector<glm::vec3> pixels;  ///< sRGB, 0 to 255; the top row is first.
};

/// Writes Motion JPEG in an AVI file, which needs no video library.
void WriteVideo(const std::filesystem::path& file, const std::vector<Picture>& frames, int framesPerSecond);

}
