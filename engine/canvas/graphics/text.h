#pragma once

#include <string>

#include "engine/canvas/graphics/graphic.h"
#include "engine/text/text_layout.h"

namespace engine {

template <class Enum>
class EnumBuilder;

enum class VerticalAlignment { Top, Middle, Bottom };
void Describe(EnumBuilder<VerticalAlignment>& type);
void Describe(EnumBuilder<TextAlignment>& type);

/// Persian or Latin text, or both mixed. Pointers pass through it unless `raycastTarget` is set.
class Text final : public Graphic, public LayoutSource {
public:
    static void Describe(TypeBuilder<Text>& type);

    Text() { SetRaycastTarget(false); }

    const std::string& GetText() const { return text; }
    /// Setting the same text again costs nothing, and a short number allocates nothing.
    void SetText(std::string_view value);
    TextAlignment Alignment() const { return alignment; }
    void SetAlignment(TextAlignment value);
    float FontSize() const { return fontSize; }
    void SetFontSize(float value);

    /// The font size after shrinking to fit.
    float FittedFontSize() const { return fittedFontSize; }
    /// Where the reading of the last line ends, as an x in local space.
    float EndOfText();

    LayoutSize Measure(int axis) override;
    void Paint(Painter& painter, Rect rect) override;

private:
    /// What a layout was made for.
    struct Box {
        bool operator==(const Box&) const = default;

        Vector2 size;
        float pixelsPerUnit = 0;
    };

    void SetTextFromData(const std::string& value) { SetText(value); }
    void Shape();
    void LayOut(Box box);
    void Wrap(float width, float size);
    bool Fits(Vector2 room, float size);

    std::string text;
    float fontSize = 26;    ///< Canvas units to the em.
    float minFontSize = 0;  ///< If set, the text shrinks as far as this to fit its rect.
    bool bold = false;
    bool wrap = true;
    bool richText = false;  ///< Obeys colour and line-break tags. Never for text from outside.
    TextAlignment alignment = TextAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;

    ShapedText shaped;
    TextLayout layout;
    bool isShaped = false;
    Box laidOutFor;
    float fittedFontSize = 0;
};

}
