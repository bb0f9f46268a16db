#pragma once

#include <typeinfo>

#include "engine/core/ref.h"

namespace Logic::Global {

/// One service for each type. The type that the caller writes is the key; entries outlast scene loads, and keep
/// nothing from being destroyed.
class ServiceLocator {
public:
    ServiceLocator() = delete;

    template <class T>
    static void Register(const std::type_identity_t<engine::Ref<T>>& service) {
        Register(typeid(T), service);
    }

    /// Warns and gives null if nothing is registered.
    template <class T>
    static engine::Ref<T> Get() {
        return engine::Ref<T>::Cast(Get(typeid(T)));
    }

    template <class T>
    static void Unregister() {
        Unregister(typeid(T));
    }

    /// Leaves the entry alone unless it holds this service, so that a replaced service cannot remove its successor.
    template <class T>
    static void Unregister(const std::type_identity_t<engine::Ref<T>>& service) {
        Unregister(typeid(T), service);
    }

private:
    static void Register(const std::type_info& type, const engine::AnyRef& service);
    static engine::AnyRef Get(const std::type_info& type);
    static void Unregister(const std::type_info& type);
    static void Unregister(const std::type_info& type, const engine::AnyRef& service);
};

}
