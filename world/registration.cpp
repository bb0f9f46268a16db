#include "world/registration.h"

#include "control/registration.h"
#include "engine/core/type_builder.h"
#include "world/memory/memory_guard.h"
#include "world/scenes/addressable_scene_bootstrapper.h"
#include "world/scenes/scene_loader.h"

void RegisterWorldTypes() {
    RegisterControlTypes();

    using namespace Logic::Global;
    engine::RegisterTypes<MemoryGuard, SceneLoader, Tolmark::Core::AddressableSceneBootstrapper>();
}
