/*
 * Keeps the chosen quality level as an index into a list copied from the "render/quality" asset,
 * which is loaded when the choice is created. The free functions all work on that one shared
 * choice.
 */
#include "engine/render/quality.h"

#include <algorithm>

#include "engine/assets/asset_store.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"

namespace engine {
namespace {

struct QualityChoice {
    std::vector<GraphicsQuality> levels = Assets().Load<QualityLevels>("render/quality")->levels;
    int level = 0;
};

}

void GraphicsQuality::Describe(TypeBuilder<GraphicsQuality>& type) {
    type.Field("samples", &GraphicsQuality::samples)
        .Field("detailDistance", &GraphicsQuality::detailDistance)
        .Field("nearShadowSide", &GraphicsQuality::nearShadowSide)
        .Field("nearShadowRange", &GraphicsQuality::nearShadowRange)
        .Field("farShadowSide", &GraphicsQuality::farShadowSide)
        .Field("hasSoftShadows", &GraphicsQuality::hasSoftShadows);
}

void QualityLevels::Describe(TypeBuilder<QualityLevels>& type) {
    type.Field("levels", &QualityLevels::levels);
}

int QualityLevel() {
    return Use<QualityChoice>().level;
}

int QualityLevelCount() {
    return static_cast<int>(Use<QualityChoice>().levels.size());
}

void SetQualityLevel(int level) {
    auto& choice = Use<QualityChoice>();
    // The `max` is applied last, so an empty list gives 0, not -1; with 3 levels, 7 becomes 2.
    choice.level = std::max(0, std::min(level, static_cast<int>(choice.levels.size()) - 1));
}

const GraphicsQuality& CurrentQuality() {
    // `at` throws `std::out_of_range` when the asset lists no levels.
    return Use<QualityChoice>().levels.at(QualityLevel());
}

}
