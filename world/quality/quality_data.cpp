/*
 * Describes the quality tiers and the two kinds of profile asset to the engine's type system under
 * fixed names, and turns a tier into text. The text comes from the same enum description, so the
 * two belong together.
 */
#include "world/quality/quality_data.h"

#include "engine/core/type_builder.h"

namespace Data::Quality {

void Describe(engine::EnumBuilder<QualityIndex>& type) {
    using enum QualityIndex;
    // NameOf looks its names up in this description, so a tier left out here would show as a
    // number.
    type.Value("VeryLow", VeryLow).Value("Low", Low).Value("Medium", Medium).Value("High", High).Value("Ultra", Ultra);
}

std::string NameOf(QualityIndex index) {
    const std::string_view name = engine::ValueTypeOf<QualityIndex>().enumeration->NameOf(static_cast<int>(index));
    // An empty name means that the value is not described: 2 becomes "Medium", while 7 becomes
    // "7".
    return name.empty() ? std::to_string(static_cast<int>(index)) : std::string(name);
}

void QualitySettingsData::Describe(engine::TypeBuilder<QualitySettingsData>& type) {
    using Self = QualitySettingsData;
    type.Field("qualityIndex", &Self::qualityIndex)
        .Field("processorCount", &Self::processorCount)
        .Field("graphicsMemory", &Self::graphicsMemory)
        .Field("systemMemory", &Self::systemMemory)
        .Field("processorFrequency", &Self::processorFrequency);
}

void QualitySettingsExtensionData::Describe(engine::TypeBuilder<QualitySettingsExtensionData>& type) {
    using Self = QualitySettingsExtensionData;
    type.Field("qualityIndex", &Self::qualityIndex)
        .Field("maxCameraDistance", &Self::maxCameraDistance)
        .Field("fixedDeltaTime", &Self::fixedDeltaTime)
        .Field("solverVelocityIterations", &Self::solverVelocityIterations)
        .Field("solverIterations", &Self::solverIterations)
        .Field("fps", &Self::fps);
}

}
