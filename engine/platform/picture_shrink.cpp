/*
 * Spreads each source row over the result's columns, then over at most two of its rows: `current`,
 * and `following` for what spills over. When a source row starts on a new result row, the finished
 * one is written out and the two swap. Rows must come in order and all of them, as the last one
 * triggers the final write; `Take` then moves the result out, so it works once.
 */
#include "engine/platform/picture_shrink.h"

#include <algorithm>
#include <cmath>

namespace engine {

PictureShrink::PictureShrink(glm::ivec2 from, glm::ivec2 toSize)
    : to(toSize),
      columns(Spans(from.x, to.x)),
      rows(Spans(from.y, to.y)),
      line(4L * to.x),
      current(4L * to.x),
      following(4L * to.x),
      result{to, std::vector<std::uint8_t>(4L * to.x * to.y)} {}

// As `to` is at most `from`, a source pixel crosses one border at most, and two shares suffice.
// From 3 to 2, they are 2/3 on pixel 0; 1/3 on each of 0 and 1; 2/3 on pixel 1.
std::vector<PictureShrink::Span> PictureShrink::Spans(int from, int to) {
    // In whole units of 1 / `from` of the result's pixel, so that the shares are exact before they become floats.
    std::vector<Span> spans(from);
    for (std::int64_t i = 0; i < from; ++i) {
        const std::int64_t start = i * to;
        const std::int64_t end = start + to;
        const std::int64_t first = start / from;
        const std::int64_t cut = std::min(end, (first + 1) * from);
        spans[i] = {static_cast<int>(first), static_cast<float>(cut - start) / static_cast<float>(from),
                    static_cast<float>(end - cut) / static_cast<float>(from)};
    }
    return spans;
}

void PictureShrink::AddRow(const std::uint8_t* row) {
    const Span span = rows.at(nextRow++);
    if (span.first != filling) {
        Flush();
        std::swap(current, following);
        std::ranges::fill(following, 0.0f);
        filling = span.first;
    }

    std::ranges::fill(line, 0.0f);
    for (std::size_t x = 0; x < columns.size(); ++x, row += 4) {
        const float alpha = row[3];
        const float pixel[] = {row[0] * alpha, row[1] * alpha, row[2] * alpha, alpha};
        const auto [column, onFirst, onNext] = columns[x];
        float* into = &line[4L * column];
        for (int channel = 0; channel < 4; ++channel) into[channel] += pixel[channel] * onFirst;
        // The last column's second share is exactly 0, and skipping it avoids a write past the end
        // of `line`.
        if (onNext == 0) continue;
        for (int channel = 0; channel < 4; ++channel) into[4 + channel] += pixel[channel] * onNext;
    }
    for (std::size_t i = 0; i < line.size(); ++i) {
        current[i] += line[i] * span.onFirst;
        following[i] += line[i] * span.onNext;
    }
    if (nextRow == static_cast<int>(rows.size())) Flush();
}

void PictureShrink::Flush() {
    std::uint8_t* pixel = &result.pixels[4L * filling * to.x];
    for (std::size_t i = 0; i < current.size(); i += 4, pixel += 4) {
        const float alpha = current[i + 3];
        for (int channel = 0; channel < 3; ++channel) {
            // Half opaque red and half transparent gives 32512.5 / 127.5 = 255, still full red.
            const float value = alpha > 0 ? current[i + channel] / alpha : 0;
            pixel[channel] = static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
        }
        pixel[3] = static_cast<std::uint8_t>(std::clamp(std::lround(alpha), 0L, 255L));
    }
}

Bitmap PictureShrink::Take() {
    return std::move(result);
}

}
