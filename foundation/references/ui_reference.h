#pragma once

#include <vector>

#include "engine/core/scene_object.h"
#include "foundation/references/keyed_rows.h"

namespace Data::Global {

struct ComponentReference {
    static void Describe(engine::TypeBuilder<ComponentReference>& type) {
        type.Field("componentId", &ComponentReference::componentId).Field("component", &ComponentReference::component);
    }

    engine::Ref<EmptyVariable> componentId;
    engine::Ref<engine::Component> component;
};

}

namespace Logic::UI {

class UIElement : public engine::Component {
public:
    virtual void Initialize() = 0;
};

/// The root of a UI part that a `UIFactory` made. It hands out the part's components by identity key.
class UIReference final : public UIElement {
public:
    static void Describe(engine::TypeBuilder<UIReference>& type) {
        type.Field("componentReferences", &UIReference::componentReferences);
    }

    void Initialize() override { components.Build(componentReferences, &Row::componentId); }

    /// The first T on the object of the component registered under the key, or null.
    template <class T>
    engine::Ref<T> GetUIComponent(const Global::IdentityKey& componentId) const {
        const Row* row = components.Find(componentId);
        return row ? row->component->Owner().template GetComponent<T>() : nullptr;
    }

private:
    using Row = Data::Global::ComponentReference;

    std::vector<Row> componentReferences;
    Global::KeyedRows<Row> components;
};

}
