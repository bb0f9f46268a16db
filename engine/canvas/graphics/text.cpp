/*
 * Turns a string into placed glyphs and draws them, shrinking the font in whole pixels when a
 * minimum size is set. The work is kept in two stages: `Shape` runs again only after the string
 * has changed, and `LayOut` only when the box differs from `laidOutFor`. Whatever disturbs the
 * layout resets `laidOutFor`, so that the next `Paint` or `EndOfText` makes it anew. The layout is
 * measured in ems, which is why its results are multiplied by a font size and widths are divided
 * by one.
 */
#include "engine/canvas/graphics/text.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/glyph_store.h"
#include "engine/canvas/graphics/painter.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"

namespace engine {
namespace {

constexpr float LargestFontPixels = 4096;

/// A font size in whole screen pixels, rounded down so that a text never needs more room than it asked for.
int ToPixels(float fontSize, float pixelsPerUnit) {
    // The small addition keeps a product such as 38.9999 from falling to 38 when 39 was meant. A
    // size of 25 at 0.5 pixels per unit is 12.5 and gives 12; nothing goes below 1.
    return RoundToInt(std::floor(Clamp(fontSize * pixelsPerUnit + 1e-3f, 1, LargestFontPixels)));
}

// The highest byte comes first: 0xFF8000FF gives 1, about 0.5, 0 and 1.
Color ToColor(uint32_t rgba) {
    const auto channel = [&](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}

void Describe(EnumBuilder<VerticalAlignment>& type) {
    using enum VerticalAlignment;
    type.Value("Top", Top).Value("Middle", Middle).Value("Bottom", Bottom);
}

void Describe(EnumBuilder<TextAlignment>& type) {
    using enum TextAlignment;
    type.Value("Left", Left).Value("Center", Center).Value("Right", Right).Value("Start", Start);
}

void Text::Describe(TypeBuilder<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::text, &Text::SetTextFromData)
        .Field("fontSize", &Text::fontSize, &Text::SetFontSize)
        .Field("minFontSize", &Text::minFontSize)
        .Field("bold", &Text::bold)
        .Field("wrap", &Text::wrap)
        .Field("richText", &Text::richText)
        .Field("alignment", &Text::alignment, &Text::SetAlignment)
        .Field("verticalAlignment", &Text::verticalAlignment)
        .State("fittedFontSize", &Text::fittedFontSize);
}

void Text::SetText(std::string_view value) {
    if (value == text) return;
    text = value;
    isShaped = false;
    RequestLayout();
}

// Alignment moves glyphs but plays no part in `Measure`, so the glyphs are placed again without a
// layout request.
void Text::SetAlignment(TextAlignment value) {
    alignment = value;
    laidOutFor = {};
}

void Text::SetFontSize(float value) {
    if (std::exchange(fontSize, value) == value) return;
    laidOutFor = {};
    RequestLayout();
}

// Lays the text out first if need be, so the answer is right even before the first `Paint`.
float Text::EndOfText() {
    const Rect rect = RectTransform::Of(*this).GetRect();
    LayOut({rect.Size(), Owner().GetComponentInParents<Canvas>()->Scale()});
    return rect.x + layout.EndOfText() * fittedFontSize;
}

// The width is measured without wrapping, the height by wrapping to the width that the rect has
// now, so the width must be settled first. Both use the full font size, not the fitted one. This
// overwrites the line breaks that `Paint` relies on, hence the reset of `laidOutFor`.
LayoutSize Text::Measure(int axis) {
    Shape();
    Wrap(axis == 0 ? TextLayout::Unlimited : RectTransform::Of(*this).Size().x, fontSize);
    laidOutFor = {};
    return {.preferred = layout.Size()[axis] * fontSize};
}

void Text::Paint(Painter& painter, Rect rect) {
    LayOut({rect.Size(), painter.PixelsPerUnit()});
    const float spare = rect.height - layout.Size().y * fittedFontSize;
    // Relies on the enum's order of 0, 1 and 2: with 40 units to spare, Top moves the text down by
    // 0, Middle by 20 and Bottom by 40.
    const Vector2 topLeft(rect.x, rect.Max().y - spare * static_cast<float>(verticalAlignment) / 2);
    const int pixels = ToPixels(fittedFontSize, painter.PixelsPerUnit());
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        const TagColor tagged = shaped.ColorAt(glyph.character);
        painter.SetColor(tagged ? ToColor(*tagged) : GetColor());
        painter.DrawGlyph(glyph.id, pixels, topLeft + glyph.position * fittedFontSize);
    }
}

void Text::Shape() {
    if (std::exchange(isShaped, true)) return;
    laidOutFor = {};
    shaped.Shape(Use<GlyphStore>().Fonts(), text, {.bold = bold, .readTags = richText});
}

void Text::LayOut(Box box) {
    Shape();
    if (std::exchange(laidOutFor, box) == box) return;

    int pixels = ToPixels(fontSize, box.pixelsPerUnit);
    // Without a minimum both limits are equal and nothing shrinks. For a size of 26, a minimum of
    // 20 and 1.5 pixels per unit, the loop goes from 39 pixels down to 30 at the least. `Fits` has
    // to stay first in the condition, because it also wraps the text at the size that is finally
    // kept.
    const int fewestPixels = minFontSize > 0 ? ToPixels(minFontSize, box.pixelsPerUnit) : pixels;
    while (!Fits(box.size, static_cast<float>(pixels) / box.pixelsPerUnit) && pixels > fewestPixels) --pixels;
    fittedFontSize = static_cast<float>(pixels) / box.pixelsPerUnit;
    layout.Place(shaped, box.size.x / fittedFontSize, alignment);
}

void Text::Wrap(float width, float size) {
    layout.Wrap(shaped, wrap ? width / size : TextLayout::Unlimited);
}

bool Text::Fits(Vector2 room, float size) {
    Wrap(room.x, size);
    const Vector2 excess = layout.Size() * size - room;
    // A word broken across lines counts as not fitting, so the text shrinks before it splits a
    // word. Less than half a unit of excess is let through.
    return !layout.SplitsWord() && std::max(excess.x, excess.y) < 0.5f;
}

}
