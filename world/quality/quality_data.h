#pragma once

#include <string>

#include "engine/core/asset.h"
#include "engine/core/value_traits.h"

namespace Data::Quality {

/// An index into the engine's quality levels. A value need not have a name.
enum class QualityIndex { VeryLow, Low, Medium, High, Ultra };

void Describe(engine::EnumBuilder<QualityIndex>& type);
/// The number where there is no name.
std::string NameOf(QualityIndex index);

/// The least hardware that earns a tier.
struct QualitySettingsData final : engine::Asset {
    static void Describe(engine::TypeBuilder<QualitySettingsData>& type);

    QualityIndex qualityIndex = QualityIndex::Low;
    int processorCount = 4;
    int graphicsMemory = 2048;      ///< MB.
    int systemMemory = 8192;        ///< MB.
    int processorFrequency = 2400;  ///< MHz.
};

/// What a tier sets besides the engine's quality level.
struct QualitySettingsExtensionData final : engine::Asset {
    static void Describe(engine::TypeBuilder<QualitySettingsExtensionData>& type);

    QualityIndex qualityIndex = QualityIndex::Low;
    float maxCameraDistance = 400;
    float fixedDeltaTime = 0.01f;
    int solverVelocityIterations = 1;
    int solverIterations = 6;
    int fps = 60;
};

}
