/*
 * Chooses a quality level, applies it and announces it. On the first frame a saved choice wins;
 * without one, and with auto-detection on, the device is compared with each profile and the
 * highest tier it meets is taken, or else the fallback index. Every route ends in Apply, which
 * sets the engine's level, logs, and then invokes onQualityLevelChanged for those who add their
 * own settings.
 */
#include "world/quality/quality_settings_manager.h"

#include "engine/platform/device_info.h"
#include "engine/render/quality.h"
#include "engine/storage/preferences.h"

namespace Logic::Quality {
namespace {

std::string HardwareReport(const engine::DeviceInfo& device) {
    return fmt::format("Hardware details:\nOperating System: {0}\nDevice Model: {1}\n", device.operatingSystem,
                       device.model) +
           fmt::format("Device Type: {0}\n", device.type) +
           fmt::format("System Memory: {0} MB\n", device.systemMemory) +
           fmt::format("Graphics Memory: {0} MB\n", device.graphicsMemory) +
           fmt::format("Processor: {0} cores at {1} MHz\n", device.processorCount, device.processorFrequency) +
           fmt::format("Graphics Device: {0} ({1})\n", device.graphicsDeviceName, device.graphicsApi) +
           fmt::format("Graphics Shader Level: {0}\n", device.graphicsShaderLevel) +
           fmt::format("Supported Render Target Count: {0}", device.renderTargetCount);
}

bool Meets(const engine::DeviceInfo& device, const Data::Quality::QualitySettingsData& profile) {
    // All four thresholds have to be met, and an exact match counts. Against a profile with the
    // default values, 8192 MB of system memory is enough, but 3 cores rule the device out whatever
    // else it has.
    return device.systemMemory >= profile.systemMemory && device.graphicsMemory >= profile.graphicsMemory &&
           device.processorCount >= profile.processorCount && device.processorFrequency >= profile.processorFrequency;
}

}

// SetQuality is described twice under one name. Overload picks the member function that each entry
// means, since the bare address of an overloaded function is ambiguous.
void QualitySettingsManager::Describe(engine::TypeBuilder<QualitySettingsManager>& type) {
    using Self = QualitySettingsManager;
    type.Field("availableQualitySettings", &Self::availableQualitySettings)
        .Field("fallbackQualityIndex", &Self::fallbackQualityIndex)
        .Field("autoDetectOnStart", &Self::autoDetectOnStart)
        .Field("enableLogs", &Self::enableLogs)
        .Field("onQualityLevelChanged", &Self::onQualityLevelChanged)
        .Method("SetQuality", engine::Overload<QualityIndex>(&Self::SetQuality))
        .Method("SetQuality", engine::Overload<int>(&Self::SetQuality))
        .Method("AutoDetectQualitySettings", &Self::AutoDetectQualitySettings);
}

void QualitySettingsManager::OnFirstFrame() {
    // With no saved choice and detection switched off, the engine's level stays as it is and no
    // event is raised.
    if (const auto saved = engine::Preferences().GetChoice(QUALITY_LEVEL_KEY, engine::QualityLevelCount())) {
        SetQuality(*saved);
        Log(fmt::format("Quality level loaded from the preferences: {0}.", *saved));
    } else if (autoDetectOnStart) {
        AutoDetectQualitySettings();
    }
}

void QualitySettingsManager::SetQuality(int qualityIndex) {
    Apply(qualityIndex, fmt::format("Quality level set to {0}.", qualityIndex));
}

void QualitySettingsManager::SetQuality(QualityIndex qualityIndex) {
    const int index = static_cast<int>(qualityIndex);
    Apply(index, fmt::format("Quality level set to {0} ({1}).", index, index));
}

void QualitySettingsManager::Apply(int qualityIndex, const std::string& message) {
    // The level is set before the listeners run, so what they set comes after whatever the
    // engine's level brings with it.
    engine::SetQualityLevel(qualityIndex);
    Log(message);
    // Invoked even if the level is the same as before. The number may lie outside the named tiers,
    // so listeners have to cope with an unnamed value.
    onQualityLevelChanged.Invoke(static_cast<QualityIndex>(qualityIndex));
}

void QualitySettingsManager::AutoDetectQualitySettings() {
    Log(HardwareReport(engine::ThisDevice()));
    const Profile best = BestProfile();
    if (best) {
        Log(
            fmt::format("Best matched settings: Quality {0} (Thresholds - System: {1}MB, Graphics: {2}MB, Cores: {3}, "
                        "Frequency: {4}MHz)",
                        NameOf(best->qualityIndex), best->systemMemory, best->graphicsMemory, best->processorCount,
                        best->processorFrequency));
    } else if (availableQualitySettings.empty()) {
        // An empty list and a list without a match differ only in the log; both lead to the
        // fallback.
        Log("No available quality settings profiles found. Using fallback quality index.");
    } else {
        Log("No matching quality settings found. Using fallback quality index.");
    }
    // The fallback is a plain level number and needs no profile. From a matched profile only the
    // tier is applied; its thresholds have done their work.
    SetQuality(best ? static_cast<int>(best->qualityIndex) : fallbackQualityIndex);
}

QualitySettingsManager::Profile QualitySettingsManager::BestProfile() const {
    Profile best;
    for (const Profile& profile : availableQualitySettings) {
        // The order of the list does not matter between different tiers: a device that meets Low,
        // High and Medium, listed so, takes Low, then High, and passes over Medium.
        if (Meets(engine::ThisDevice(), *profile) && (!best || profile->qualityIndex > best->qualityIndex))
            best = profile;
    }
    return best;
}

void QualitySettingsManager::Log(const std::string& message) const {
    // The text goes in as an argument and not as the format, so braces in a device name are
    // printed as they stand.
    if (enableLogs) engine::LogInfo("{}", message);
}

}
