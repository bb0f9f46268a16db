#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/bitmap.h"

namespace engine {

/// Shrinks a picture that is fed to it a row at a time, top first, so that the whole of it is never held. Each pixel
/// of the result is the mean of the area that it covers, weighted by opacity: the colour of a transparent pixel, which
/// nobody sees, does not darken or tint its neighbours.
class PictureShrink {
public:
    /// `to` is no larger than `from` on either side.
    PictureShrink(glm::ivec2 from, glm::ivec2 to);

    /// `from.x` pixels of RGBA, alpha not premultiplied.
    void AddRow(const std::uint8_t* row);
    /// Once every row has been added.
    Bitmap Take();

private:
    /// How one source column or row falls on the result: a share on `first`, the rest on the one after it. A share
    /// is of the result's pixel, so that the shares on each pixel add up to 1.
    struct Span {
        int first = 0;
        float onFirst = 0;
        float onNext = 0;
    };

    static std::vector<Span> Spans(int from, int to);
    void Flush();

    glm::ivec2 to;
    std::vector<Span> columns;
    std::vector<Span> rows;
    int nextRow = 0;
    int filling = 0;               ///< The result's row that `current` gathers.
    std::vector<float> line;       ///< One source row on the result's columns: red, green and blue times alpha, alpha.
    std::vector<float> current;    ///< The same, for the result's row `filling`.
    std::vector<float> following;  ///< And for the row after it.
    Bitmap result;
};

}
