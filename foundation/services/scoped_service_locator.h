#pragma once

#include <typeinfo>

#include "engine/core/ref.h"

namespace engine {
class Scene;
}

namespace Tolmark::Core {

enum class ServiceScope {
    Scene,  ///< Forgotten when the active scene changes.
    Global,
};

/// The toolkit's service registry, whose services belong either to the active scene or to the whole run.
class ServiceLocator {
public:
    ServiceLocator() = delete;

    template <class T>
    static void Register(const std::type_identity_t<engine::Ref<T>>& service, ServiceScope scope) {
        Register(typeid(T), service, scope);
    }

    /// A scene's service hides a global one. Null if there is neither.
    template <class T>
    static engine::Ref<T> Get() {
        return engine::Ref<T>::Cast(Get(typeid(T)));
    }

private:
    friend struct StartUp;

    static void Register(const std::type_info& type, const engine::AnyRef& service, ServiceScope scope);
    static engine::AnyRef Get(const std::type_info& type);
    static void ResetStatics();
    static void OnActiveSceneChanged(const engine::Ref<engine::Scene>& previousScene,
                                     const engine::Ref<engine::Scene>& newScene);
};

}
