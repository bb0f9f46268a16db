/*
 * Finds a picture's size from its first bytes without decoding it. The signature picks the format;
 * most keep the size at fixed offsets, while a JPEG has to be walked segment by segment. The
 * reader for data in memory gives 0 past the end, so a cut-off file ends the walk.
 */
#include "engine/platform/image_header.h"

#include <cstdlib>

namespace engine {
namespace {

struct Bytes {
    const ByteReader& at;

    std::int64_t At(std::size_t offset) const { return at(offset); }
    // The bytes 01 02 read as 258 here and as 513 in Little.
    std::int64_t Big(std::size_t offset, int count) const {
        return count == 0 ? 0 : Big(offset, count - 1) << 8 | At(offset + count - 1);
    }
    std::int64_t Little(std::size_t offset, int count) const {
        return count == 0 ? 0 : At(offset) | Little(offset + 1, count - 1) << 8;
    }
    bool Has(std::size_t offset, std::string_view text) const {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (At(offset + i) != static_cast<unsigned char>(text[i])) return false;
        }
        return true;
    }
};

ImageHeader ReadJpeg(Bytes bytes) {
    for (std::size_t at = 2; bytes.At(at) == 0xff;) {
        const std::int64_t marker = bytes.At(at + 1);
        // These three codes lie in the same range but start no frame; c4, for one, holds Huffman
        // tables.
        const bool startsFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        // The height is stored before the width.
        if (startsFrame) return {bytes.Big(at + 7, 2), bytes.Big(at + 5, 2)};
        // A segment's length counts its own two bytes but not the marker's: a length of 16 moves
        // on by 18. A repeated ff is padding, passed one byte at a time.
        at += marker == 0xff ? 1 : 2 + bytes.Big(at + 2, 2);
    }
    return {};
}

ImageHeader ReadBmp(Bytes bytes) {
    constexpr int OldHeaderSize = 12;
    if (bytes.Little(14, 4) == OldHeaderSize) return {bytes.Little(18, 2), bytes.Little(20, 2)};
    // A negative height marks rows stored top first. It is widened to 64 bits so that abs cannot
    // overflow on the lowest 32-bit value.
    const std::int64_t signedHeight = static_cast<std::int32_t>(bytes.Little(22, 4));
    return {bytes.Little(18, 4), std::abs(signedHeight)};
}

ImageHeader ReadWebP(Bytes bytes) {
    constexpr int SideMask = 0x3fff;
    // This form and the next store each side less one, so 1023 means 1024.
    if (bytes.Has(12, "VP8X")) return {bytes.Little(24, 3) + 1, bytes.Little(27, 3) + 1};
    if (bytes.Has(12, "VP8L"))
        return {(bytes.Little(21, 4) & SideMask) + 1, (bytes.Little(21, 4) >> 14 & SideMask) + 1};
    return {bytes.Little(26, 2) & SideMask, bytes.Little(28, 2) & SideMask};
}

}

ImageHeader ReadImageHeader(std::string_view data) {
    return ReadImageHeader([data](std::size_t offset) -> std::int64_t {
        // Without the cast, ff could come out as -1 and match no marker.
        return offset < data.size() ? static_cast<unsigned char>(data[offset]) : 0;
    });
}

ImageHeader ReadImageHeader(const ByteReader& byteAt) {
    const Bytes bytes{byteAt};
    if (bytes.Has(0, "\x89PNG") && bytes.Has(12, "IHDR")) return {bytes.Big(16, 4), bytes.Big(20, 4)};
    if (bytes.Has(0, "\xff\xd8")) return ReadJpeg(bytes);
    if (bytes.Has(0, "BM")) return ReadBmp(bytes);
    if (bytes.Has(0, "GIF8")) return {bytes.Little(6, 2), bytes.Little(8, 2)};
    if (bytes.Has(0, "RIFF") && bytes.Has(8, "WEBP")) return ReadWebP(bytes);
    return {};
}

}
