/*
 * Declares the glow settings to the engine's type system and brings numbers that an editor has
 * written back into range. Both jobs read one table of limited numbers, so the range that is
 * declared and the range that is enforced stay the same. Sprites, colours, curves, anchors and
 * switches have no such limit; they are declared one by one, and validation leaves them as they
 * are.
 */
#include "ui/glow/ui_glow_data.h"

namespace Tolmark::Tools {
namespace {

/// A number that ranges from 0 to its limit.
struct LimitedField {
    std::string_view name;
    float UIGlowData::*member;
    float limit;
};

// A number left out of this table is neither described nor clamped, since the chain in Describe
// names only the fields without a limit.
constexpr LimitedField LimitedFields[] = {
    {"positionSpeed", &UIGlowData::positionSpeed, UIGlowData::MaxSpeed},
    {"positionDelay", &UIGlowData::positionDelay, 5},
    {"positionScaleX", &UIGlowData::positionScaleX, 2},
    {"positionScaleY", &UIGlowData::positionScaleY, 2},
    {"alphaSpeed", &UIGlowData::alphaSpeed, UIGlowData::MaxSpeed},
    {"maxAlpha", &UIGlowData::maxAlpha, 1},
    {"alphaScaleX", &UIGlowData::alphaScaleX, 2},
    {"alphaScaleY", &UIGlowData::alphaScaleY, 2},
    {"glowEffectOffset", &UIGlowData::glowEffectOffset, 5},
};

}

void UIGlowData::Describe(engine::TypeBuilder<UIGlowData>& type) {
    using Self = UIGlowData;
    type.Field("trigger", &Self::trigger)
        .Field("playAutomatically", &Self::playAutomatically)
        .Field("preserveAspect", &Self::preserveAspect)
        .Field("regenerateOnEnable", &Self::regenerateOnEnable)
        .Field("enablePositionGlow", &Self::enablePositionGlow)
        .Field("positionGlowTexture", &Self::positionGlowTexture)
        .Field("positionGlowColor", &Self::positionGlowColor)
        .Field("positionCurve", &Self::positionCurve)
        .Field("positionAnchorPosition", &Self::positionAnchorPosition)
        .Field("enableAlphaGlow", &Self::enableAlphaGlow)
        .Field("alphaGlowTexture", &Self::alphaGlowTexture)
        .Field("alphaGlowColor", &Self::alphaGlowColor)
        .Field("alphaCurve", &Self::alphaCurve)
        .Field("alphaAnchorPosition", &Self::alphaAnchorPosition);
    for (const LimitedField& field : LimitedFields) type.Field(field.name, field.member).Range(0, field.limit);
}

void UIGlowData::Validate() {
    // A maxAlpha of 1.4 is stored as 1, its limit, and a positionDelay of -2 as 0.
    for (const LimitedField& field : LimitedFields)
        this->*field.member = engine::Clamp(this->*field.member, 0, field.limit);
}

}
