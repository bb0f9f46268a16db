/*
 * Registers the audio types and has both sound file extensions imported as an AudioClip. The
 * clip's constructor opens the file, so a bad one fails at import.
 */
#include "engine/audio/registration.h"

#include "engine/assets/asset_store.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/type_builder.h"

namespace engine {
namespace {

std::unique_ptr<Asset> ImportClip(const std::filesystem::path& file, const std::string& /*key*/) {
    return std::make_unique<AudioClip>(file);
}

}

void RegisterAudioTypes() {
    RegisterTypes<AudioClip, AudioListener, AudioSource>();
    for (const char* extension : {".wav", ".ogg"}) AssetStore::RegisterImporter(extension, ImportClip);
}

}
