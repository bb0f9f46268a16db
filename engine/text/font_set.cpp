/*
 * Looks characters up in four font files, each opened by `Open` on first use and kept in its slot,
 * so that `Find` and `Sized` share FreeType's faces.
 */
#include "engine/text/font_set.h"

#include <stdexcept>

#include <freetype/freetype.h>

namespace engine {
namespace {

// In the order of `Face`, whose value is the index here and in `faces`.
constexpr const char* FileNames[] = {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "NotoSansArabic-Regular.ttf",
                                     "NotoSansArabic-Bold.ttf"};

}

FontSet::FontSet(FileFinder findFile) : findFile(findFile) {
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType does not start");
}

FontSet::~FontSet() {
    // Closes the opened faces too, which belong to the library.
    FT_Done_FreeType(library);
}

GlyphId FontSet::FindIn(Face face, char32_t character) {
    return {face, static_cast<uint16_t>(FT_Get_Char_Index(Open(face), character))};
}

GlyphId FontSet::Find(char32_t character, bool bold) {
    const GlyphId latin = FindIn(bold ? Face::LatinBold : Face::Latin, character);
    // A character that neither font has comes back with an Arabic face and index 0.
    return latin.index != 0 ? latin : FindIn(bold ? Face::ArabicBold : Face::Arabic, character);
}

FT_Face FontSet::Sized(Face face, int pixels) {
    FT_Face opened = Open(face);
    // The size is the shared face's own and holds until a call with another.
    if (opened->size->metrics.y_ppem != pixels) FT_Set_Pixel_Sizes(opened, 0, pixels);
    return opened;
}

FT_Face FontSet::Open(Face face) {
    const auto slot = static_cast<size_t>(face);
    if (!faces[slot]) {
        const std::filesystem::path file = findFile(FileNames[slot]);
        if (FT_New_Face(library, file.c_str(), 0, &faces[slot]) != 0) {
            throw std::runtime_error("Cannot read the font " + file.string());
        }
    }
    return faces[slot];
}

}
