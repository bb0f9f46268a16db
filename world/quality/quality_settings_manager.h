#pragma once

#include <vector>

#include "engine/core/scene_event.h"
#include "foundation/singletons/singleton.h"
#include "world/quality/quality_data.h"

namespace Logic::Quality {

using Data::Quality::QualityIndex;

/// Before its first frame, applies the tier that the player chose or else the best that the device earns. It never
/// stores a tier itself.
class QualitySettingsManager final : public Global::Singleton<QualitySettingsManager> {
public:
    static constexpr const char* QUALITY_LEVEL_KEY = "QualityLevel";

    static void Describe(engine::TypeBuilder<QualitySettingsManager>& type);

    void SetQuality(int qualityIndex);
    void SetQuality(QualityIndex qualityIndex);
    void AutoDetectQualitySettings();

    engine::SceneEvent<QualityIndex> onQualityLevelChanged;

private:
    using Profile = engine::Ref<Data::Quality::QualitySettingsData>;

    void OnFirstFrame() override;

    void Apply(int qualityIndex, const std::string& message);
    /// The highest that the device meets; of equals the first.
    Profile BestProfile() const;
    void Log(const std::string& message) const;

    std::vector<Profile> availableQualitySettings;
    int fallbackQualityIndex = 0;
    bool autoDetectOnStart = true;
    bool enableLogs = true;
};

}
