#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

enum class Face : uint8_t { Latin, LatinBold, Arabic, ArabicBold };

/// One glyph of one font.
struct GlyphId {
    Face face = Face::Latin;
    uint16_t index = 0;  ///< 0 is the font's box for a missing character.

    bool operator==(const GlyphId&) const = default;
};

/// The fonts of the screen UI. Each file is opened when it is first needed.
class FontSet {
public:
    using FileFinder = std::filesystem::path (*)(const char* fileName);

    explicit FontSet(FileFinder findFile);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    /// The character's glyph in the Latin font, or else in the Arabic one; index 0 if neither has it.
    GlyphId Find(char32_t character, bool bold);

    /// FreeType's face. Throws if the file cannot be read.
    FT_FaceRec_* Open(Face face);

    /// The same, set to that many pixels to the em.
    FT_FaceRec_* Sized(Face face, int pixels);

private:
    GlyphId FindIn(Face face, char32_t character);

    FileFinder findFile;
    FT_LibraryRec_* library = nullptr;
    std::array<FT_FaceRec_*, 4> faces{};
};

}
