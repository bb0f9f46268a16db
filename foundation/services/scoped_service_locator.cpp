/*
 * Holds the toolkit's services in two maps, one for the active scene and one for the whole run,
 * behind one lock. The first registration hooks the scene change, which empties only the scene's
 * map.
 */
#include "foundation/services/scoped_service_locator.h"

#include <map>
#include <mutex>
#include <typeindex>

#include "engine/core/world.h"

namespace Tolmark::Core {
namespace {

std::map<std::type_index, engine::AnyRef> sceneServices;
std::map<std::type_index, engine::AnyRef> globalServices;
std::recursive_mutex lockObject;
bool isInitialized = false;

}

void ServiceLocator::Register(const std::type_info& type, const engine::AnyRef& service, ServiceScope scope) {
    const std::lock_guard lock(lockObject);
    // The exchange returns the old flag, so the handler is added once and not again by later
    // registrations.
    if (!std::exchange(isInitialized, true)) engine::World::Current().activeSceneChanged.Add(&OnActiveSceneChanged);
    (scope == ServiceScope::Scene ? sceneServices : globalServices)[type] = service;
}

engine::AnyRef ServiceLocator::Get(const std::type_info& type) {
    const std::lock_guard lock(lockObject);
    // The order decides: the scene's map is asked first.
    for (const auto* services : {&sceneServices, &globalServices}) {
        if (const auto found = services->find(type); found != services->end()) return found->second;
    }
    return {};
}

void ServiceLocator::ResetStatics() {
    const std::lock_guard lock(lockObject);
    sceneServices.clear();
    globalServices.clear();
    // The handler is removed below, so the next Register has to add it again.
    isInitialized = false;
    engine::World::Current().activeSceneChanged.Remove(&OnActiveSceneChanged);
}

void ServiceLocator::OnActiveSceneChanged(const engine::Ref<engine::Scene>&, const engine::Ref<engine::Scene>&) {
    const std::lock_guard lock(lockObject);
    sceneServices.clear();
}

}
