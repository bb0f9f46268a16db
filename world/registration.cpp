/*
 * Registers the world's components and data assets with the engine in one call. The audio, render
 * and control types are registered first, then the world's own in groups: memory and scenes,
 * physics and event helpers, media, diagnostics, spawning and quality.
 */
#include "world/registration.h"

#include "control/registration.h"
#include "engine/audio/registration.h"
#include "engine/render/registration.h"
#include "world/diagnostics/event_benchmark.h"
#include "world/diagnostics/fps_display.h"
#include "world/diagnostics/logger.h"
#include "world/editor/runtime_parameter_visualizer.h"
#include "world/helpers/contact_helpers.h"
#include "world/helpers/event_helpers.h"
#include "world/media/music_player.h"
#include "world/media/random_audio_player.h"
#include "world/media/url_opener.h"
#include "world/memory/memory_guard.h"
#include "world/quality/quality_settings_extension.h"
#include "world/quality/set_fps.h"
#include "world/scenes/addressable_scene_bootstrapper.h"
#include "world/scenes/scene_loader.h"
#include "world/spawning/object_spawner.h"

void RegisterWorldTypes() {
    engine::RegisterAudioTypes();
    engine::RegisterRenderTypes();
    RegisterControlTypes();

    using namespace Logic::Global;
    // The bootstrapper lies outside Logic::Global, so the using-directive above does not reach it
    // and its name is written in full.
    engine::RegisterTypes<MemoryGuard, SceneLoader, Tolmark::Core::AddressableSceneBootstrapper>();
    engine::RegisterTypes<AddForceOnCollision, CollisionDetection, TriggerDetection, RigidbodySlopeLimiter,
                          RuntimeTriggerCollider, DelayedEvent, RangeEvent, RuntimeParameterVisualizer>();
    engine::RegisterTypes<RandomAudioPlayer, MusicPlayer, URLOpener>();
    engine::RegisterTypes<FPSDisplay, Logger, BuildErrorDetection, EChannel, EventBenchmark>();
    engine::RegisterTypes<Logic::ObjectSpawning::ObjectSpawner, Data::ObjectSpawning::ObjectSpawnerData>();

    using namespace Logic::Quality;
    // This using-directive adds to the earlier one, so names from both namespaces are visible
    // here, while the Data types still need their full names. QualitySettingsManager is declared
    // in a header that comes in through quality_settings_extension.h.
    engine::RegisterTypes<QualitySettingsManager, QualitySettingsExtension, SetFPS, Data::Quality::QualitySettingsData,
                          Data::Quality::QualitySettingsExtensionData>();
}
