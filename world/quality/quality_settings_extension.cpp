/*
 * Applies what a quality tier sets beyond the engine's own level: the far clip of the cameras, the
 * fixed time step, the solver iterations and the target frame rate. While enabled it listens to
 * the settings manager, and each change of tier arrives in UpdateQualitySettings as a plain
 * number. The camera and physics steps each look up the profile for that number, and a tier
 * without a profile changes nothing.
 */
#include "world/quality/quality_settings_extension.h"

#include "engine/physics/physics_settings.h"
#include "engine/render/camera.h"

namespace Logic::Quality {

void QualitySettingsExtension::Describe(engine::TypeBuilder<QualitySettingsExtension>& type) {
    type.Field("availableQualitySettings", &QualitySettingsExtension::availableQualitySettings)
        .Method("UpdateQualitySettings", &QualitySettingsExtension::UpdateQualitySettings);
}

void QualitySettingsExtension::OnEnable() {
    manager = QualitySettingsManager::Instance();
    manager->onQualityLevelChanged.AddListener({this, &QualitySettingsExtension::OnTierChanged});
}

void QualitySettingsExtension::OnDisable() {
    // Uses the stored reference and not Instance(), so that the listener is taken off the same
    // manager that OnEnable added it to.
    if (manager) manager->onQualityLevelChanged.RemoveListener({this, &QualitySettingsExtension::OnTierChanged});
}

void QualitySettingsExtension::UpdateQualitySettings(int index) {
    UpdateCameraDistance(index);
    UpdatePhysicsSettings(index);
}

QualitySettingsExtension::Profile QualitySettingsExtension::FindProfile(int index) const {
    for (const Profile& profile : availableQualitySettings) {
        // The first match wins: of two profiles for tier 3, the later one has no effect.
        if (static_cast<int>(profile->qualityIndex) == index) return profile;
    }
    return nullptr;
}

void QualitySettingsExtension::UpdateCameraDistance(int index) const {
    const Profile profile = FindProfile(index);
    if (!profile) return;
    // Reaches only the cameras that are enabled at this moment; one that is enabled later is not
    // touched until the next call.
    for (engine::Camera* camera : engine::Camera::AllEnabled()) camera->SetFarClip(profile->maxCameraDistance);
    engine::LogInfo("Camera max distance updated to {0} for quality {1}.", profile->maxCameraDistance,
                    NameOf(profile->qualityIndex));
}

void QualitySettingsExtension::UpdatePhysicsSettings(int index) const {
    const Profile profile = FindProfile(index);
    if (!profile) return;
    engine::Time().SetFixedStep(profile->fixedDeltaTime);
    engine::PhysicsSettings::Current().solverIterations = profile->solverIterations;
    engine::PhysicsSettings::Current().solverVelocityIterations = profile->solverVelocityIterations;
    engine::Time().SetTargetFrameRate(profile->fps);
    engine::LogInfo(
        "Physics settings updated: fixedDeltaTime {0}, solverIterations {1}, solverVelocityIterations {2}, "
        "targetFrameRate {3} for quality {4}.",
        profile->fixedDeltaTime, profile->solverIterations, profile->solverVelocityIterations, profile->fps,
        NameOf(profile->qualityIndex));
}

}
