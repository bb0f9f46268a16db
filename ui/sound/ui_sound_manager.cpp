/*
 * Plays a preset clip for each kind of UI feedback through a single audio source. On creation the
 * manager adds that source to its own object and turns the preset list into a map by sound type.
 * Playing reads only the map, so a later change to the list has no effect until the map is built
 * again.
 */
#include "ui/sound/ui_sound_manager.h"

namespace Tolmark::Tools {
namespace {

/// In the order of `UISoundType`.
constexpr std::array<std::string_view, 3> SoundNames{"Click", "Show", "Hide"};

/// A number that names no type, as a scene may hold, is written as it is.
std::string NameOf(UISoundType soundType) {
    const int number = static_cast<int>(soundType);
    // Hide is number 2 and gives "Hide"; 3 and -1 lie outside the table and give "3" and "-1".
    return number >= 0 && number < std::ssize(SoundNames) ? std::string(SoundNames[number]) : std::to_string(number);
}

}

void Describe(engine::EnumBuilder<UISoundType>& type) {
    // Numbers follow the position in the table, so moving a name would tie it to another
    // enumerator.
    for (int number = 0; const std::string_view name : SoundNames) type.Value(name, static_cast<UISoundType>(number++));
}

void UISoundPreset::Describe(engine::TypeBuilder<UISoundPreset>& type) {
    type.Field("soundType", &UISoundPreset::soundType).Field("audioClip", &UISoundPreset::audioClip);
    type.Field("pitch", &UISoundPreset::pitch).Range(0.1f, 3);
    type.Field("volume", &UISoundPreset::volume).Range(0, 1);
}

void UISoundManager::Describe(engine::TypeBuilder<UISoundManager>& type) {
    type.Base<Singleton>()
        .Field("soundPresets", &UISoundManager::soundPresets)
        .State("audioSource", &UISoundManager::audioSource)
        .Method("PlaySound", &UISoundManager::PlaySound);
}

bool UISoundManager::TryPlay(UISoundType soundType) {
    const engine::Ref<UISoundManager> manager = Instance();
    if (manager) manager->PlaySound(soundType);
    // True means that a manager exists, not that a sound was played: PlaySound may still find no
    // preset.
    return static_cast<bool>(manager);
}

void UISoundManager::PlaySound(UISoundType soundType) {
    if (!audioSource) return;
    const auto found = soundLookup.find(soundType);
    if (found == soundLookup.end() || !found->second.audioClip) {
        return engine::LogWarning("UISoundManager: No audio preset found for sound type {}", NameOf(soundType));
    }
    const UISoundPreset& preset = found->second;
    audioSource->SetPitch(preset.pitch);
    audioSource->SetVolume(preset.volume);
    audioSource->SetClip(preset.audioClip);
    audioSource->Play();
}

void UISoundManager::OnCreate() {
    Singleton::OnCreate();
    audioSource = Owner().AddComponent<engine::AudioSource>();
    BuildSoundLookup();
}

void UISoundManager::BuildSoundLookup() {
    for (const UISoundPreset& preset : soundPresets) {
        // An entry without a clip is skipped, so it cannot displace an earlier one that has a
        // clip.
        if (preset.audioClip) soundLookup[preset.soundType] = preset;
    }
}

}
