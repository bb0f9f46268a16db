#pragma once

#include "engine/core/type_builder.h"
#include "engine/core/world.h"

namespace Logic::Global {

/// A component of which a run has one. T is the deriving class.
template <class T>
class Singleton : public engine::Component {
public:
    /// Searches the active objects while the slot is empty. May be null.
    static engine::Ref<T> Instance() {
        if (!instance) instance = engine::FindFirst<T>();
        return instance;
    }

protected:
    /// Claims the slot. A duplicate has its whole object destroyed at the end of the frame.
    void OnCreate() override {
        if (!instance) instance = static_cast<T*>(this);
        if (IsInstance()) return;
        engine::LogWarning("Another instance of {} already exists! Destroying this instance.",
                           engine::SimpleTypeName(typeid(T)));
        engine::Destroy(Owner());
    }

    bool IsInstance() const { return instance.GetObject() == this; }

    static inline engine::Ref<T> instance;
};

}

namespace Tolmark::Tools {

/// The toolkit's singleton: it warns when there is no instance, and can survive scene loads.
template <class T>
class Singleton : public Logic::Global::Singleton<T> {
    using Plain = Logic::Global::Singleton<T>;

public:
    static void Describe(engine::TypeBuilder<Singleton>& type) {
        // If true, this singleton will not be destroyed when loading a new scene.
        type.Field("persistAcrossScenes", &Singleton::persistAcrossScenes, &Singleton::SetPersistAcrossScenes);
    }

    static engine::Ref<T> Instance() {
        engine::Ref<T> found = Plain::Instance();
        if (!found) engine::LogWarning("No instance of {} found in scene.", engine::SimpleTypeName(typeid(T)));
        return found;
    }

    bool PersistAcrossScenes() const { return persistAcrossScenes; }
    void SetPersistAcrossScenes(bool value) {
        if (std::exchange(persistAcrossScenes, value) != value) ApplyPersistenceBehavior();
    }

    /// For an editor that has written the fields directly.
    virtual void Validate() { ApplyPersistenceBehavior(); }

protected:
    void OnCreate() override {
        Plain::OnCreate();
        if (this->IsInstance()) ApplyPersistenceBehavior();
    }

    void OnDestroy() override {
        if (this->IsInstance()) Plain::instance = nullptr;
    }

    virtual void ApplyPersistenceBehavior() {
        engine::World& world = engine::World::Current();
        const bool isPersistent = this->Owner().GetScene() == &world.PersistentScene();
        if (!this->IsInstance() || isPersistent == persistAcrossScenes) return;
        world.MoveToScene(this->Owner(), persistAcrossScenes ? world.PersistentScene() : world.ActiveScene());
    }

    bool persistAcrossScenes = false;
};

}

namespace Tolmark::Core {

template <class T>
using Singleton = Tools::Singleton<T>;

}
