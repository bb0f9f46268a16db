#pragma once

#include "engine/core/world.h"
#include "foundation/factories/element_factory.h"
#include "foundation/references/ui_reference.h"

namespace Logic::Factory {

/// Makes instances of templates by element id, and hands each out as a T. `List` is how it shows an id's instances.
template <class T, class List>
class FactoryBase : public ElementFactory {
public:
    /// The instance keeps the template's local placement; without a parent it is a root. Yields null if the template
    /// cannot be loaded. Await one create of an id before starting the next.
    virtual engine::Task<engine::Ref<T>> CreateElement(std::string elementId,
                                                       engine::Ref<engine::Transform> parent) = 0;
    virtual void DestroyElement(engine::Ref<T> element) = 0;
    virtual List GetSpawnedElements(const std::string& elementId) const = 0;
    /// The oldest that still exists, or null.
    virtual engine::Ref<T> GetFirstSpawnedElement(const std::string& elementId) const = 0;
};

/// Shows an id's own list, which follows later changes, or null for an id that it does not know.
class GameObjectFactory final
    : public FactoryBase<engine::SceneObject, const std::vector<engine::Ref<engine::SceneObject>>*> {
public:
    engine::Task<ObjectRef> CreateElement(std::string elementId, engine::Ref<engine::Transform> parent) override {
        return CreateInstance(std::move(elementId), parent);
    }

    void DestroyElement(ObjectRef element) override { DestroyInstance(element); }

    const std::vector<ObjectRef>* GetSpawnedElements(const std::string& elementId) const override {
        return FindInstances(elementId);
    }

    ObjectRef GetFirstSpawnedElement(const std::string& elementId) const override { return FirstInstance(elementId); }
};

/// Hands out the component T of each instance; a template without one yields null.
template <class T>
class MonoFactory : public FactoryBase<T, std::vector<engine::Ref<T>>> {
public:
    engine::Task<engine::Ref<T>> CreateElement(std::string elementId, engine::Ref<engine::Transform> parent) override {
        const auto creation = this->CreateInstance(elementId, parent);
        co_return ElementOf(co_await creation);
    }

    void DestroyElement(engine::Ref<T> element) override {
        if (element) this->DestroyInstance(element->Owner());
    }

    std::vector<engine::Ref<T>> GetSpawnedElements(const std::string& elementId) const override {
        std::vector<engine::Ref<T>> elements;
        if (const auto* instances = this->FindInstances(elementId)) {
            for (const auto& instance : *instances) {
                if (const auto element = ElementOf(instance)) elements.push_back(element);
            }
        }
        return elements;
    }

    engine::Ref<T> GetFirstSpawnedElement(const std::string& elementId) const override {
        return ElementOf(this->FirstInstance(elementId));
    }

protected:
    virtual void InitializeElement(T& element) = 0;

private:
    static engine::Ref<T> ElementOf(const engine::Ref<engine::SceneObject>& instance) {
        return instance ? instance->GetComponent<T>() : nullptr;
    }

    bool Accept(engine::SceneObject& instance, const std::string& elementId) override {
        const engine::Ref<T> element = ElementOf(instance);
        if (!element) {
            engine::LogError("Element with ID {} does not have the required component.", elementId);
            engine::Destroy(instance);
            return false;
        }
        InitializeElement(*element);
        return true;
    }
};

class UIFactory final : public MonoFactory<UI::UIReference> {
private:
    void InitializeElement(UI::UIReference& element) override { element.Initialize(); }
};

}
