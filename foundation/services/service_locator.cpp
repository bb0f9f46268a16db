/*
 * Stores one service for each type in a registry obtained from the engine, and logs overwrites and
 * failed lookups. Each operation takes the registry's lock before it touches the map.
 */
#include "foundation/services/service_locator.h"

#include <map>
#include <mutex>
#include <typeindex>

#include "engine/core/world.h"

namespace Logic::Global {
namespace {

struct Registry {
    std::map<std::type_index, engine::AnyRef> _services;
    std::recursive_mutex _lock;  ///< Re-entrant, since a log listener may call back.
};

}

void ServiceLocator::Register(const std::type_info& type, const engine::AnyRef& service) {
    // A null service is refused before the map is touched, so an earlier entry stays in place.
    if (!service) return engine::LogError("Service cannot be null");
    auto& registry = engine::Use<Registry>();
    const std::lock_guard lock(registry._lock);
    if (registry._services.contains(type)) {
        // This only warns. The old service is still in the map here, so a listener that looks it
        // up during the log call gets the old one.
        engine::LogWarning("Service of type {} is being overwritten.", engine::SimpleTypeName(type));
    }
    registry._services[type] = service;
}

engine::AnyRef ServiceLocator::Get(const std::type_info& type) {
    auto& registry = engine::Use<Registry>();
    const std::lock_guard lock(registry._lock);
    if (const auto found = registry._services.find(type); found != registry._services.end()) return found->second;
    engine::LogWarning("Service of type {} is not registered.", engine::SimpleTypeName(type));
    return {};
}

// Erasing a type that is absent does nothing, so the call can be repeated.
void ServiceLocator::Unregister(const std::type_info& type) {
    auto& registry = engine::Use<Registry>();
    const std::lock_guard lock(registry._lock);
    registry._services.erase(type);
}

void ServiceLocator::Unregister(const std::type_info& type, const engine::AnyRef& service) {
    auto& registry = engine::Use<Registry>();
    const std::lock_guard lock(registry._lock);
    const auto found = registry._services.find(type);
    if (found != registry._services.end() && found->second.Id() == service.Id()) registry._services.erase(found);
}

}
