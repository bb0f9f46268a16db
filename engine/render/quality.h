#pragma once

#include <vector>

#include "engine/core/asset.h"

namespace engine {

/// What drawing may cost.
struct GraphicsQuality {
    static void Describe(TypeBuilder<GraphicsQuality>& type);

    int samples = 0;             ///< Of anti-aliasing, for each pixel; 0 for none.
    float detailDistance = 120;  ///< Metres beyond which small things are left out.

    // Everything casts a shadow in the near map, which follows the camera; the far map holds what is static.
    int nearShadowSide = 1024;    ///< Texels.
    float nearShadowRange = 40;   ///< Metres across.
    int farShadowSide = 1536;     ///< Texels.
    bool hasSoftShadows = false;  ///< Four look-ups in place of one.
};

/// The asset "render/quality".
class QualityLevels final : public Asset {
public:
    static void Describe(TypeBuilder<QualityLevels>& type);

    std::vector<GraphicsQuality> levels;  ///< The cheapest first.
};

/// 0 until it is set.
int QualityLevel();
int QualityLevelCount();
/// A level out of range is clamped.
void SetQualityLevel(int level);
const GraphicsQuality& CurrentQuality();

}
