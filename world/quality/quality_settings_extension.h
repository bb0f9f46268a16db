#pragma once

#include "world/quality/quality_settings_manager.h"

namespace Logic::Quality {

/// Follows each change of tier with the cameras' reach, the physics settings and the frame rate of its first profile.
class QualitySettingsExtension final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<QualitySettingsExtension>& type);

    void UpdateQualitySettings(int index);

private:
    using Profile = engine::Ref<Data::Quality::QualitySettingsExtensionData>;

    void OnEnable() override;
    void OnDisable() override;

    void OnTierChanged(QualityIndex index) { UpdateQualitySettings(static_cast<int>(index)); }
    void UpdateCameraDistance(int index) const;
    void UpdatePhysicsSettings(int index) const;
    Profile FindProfile(int index) const;

    std::vector<Profile> availableQualitySettings;
    engine::Ref<QualitySettingsManager> manager;  ///< The one subscribed to, which may go first.
};

}
