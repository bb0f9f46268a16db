#pragma once

#include <map>
#include <vector>

#include "engine/audio/audio_source.h"
#include "foundation/singletons/singleton.h"

namespace Tolmark::Tools {

enum class UISoundType { Click, Show, Hide };
void Describe(engine::EnumBuilder<UISoundType>& type);

struct UISoundPreset {
    static void Describe(engine::TypeBuilder<UISoundPreset>& type);

    UISoundType soundType = UISoundType::Click;
    engine::Ref<engine::AudioClip> audioClip;
    float pitch = 1;
    float volume = 1;
};

/// Plays the UI's feedback sounds, one at a time: a new one cuts the last one short.
class UISoundManager final : public Singleton<UISoundManager> {
public:
    static void Describe(engine::TypeBuilder<UISoundManager>& type);

    /// Through the instance; false if there is none.
    static bool TryPlay(UISoundType soundType);

    void PlaySound(UISoundType soundType);

private:
    void OnCreate() override;
    void BuildSoundLookup();

    std::vector<UISoundPreset> soundPresets;  ///< Of several for one type, the last with a clip counts.

    engine::Ref<engine::AudioSource> audioSource;
    std::map<UISoundType, UISoundPreset> soundLookup;
};

}
