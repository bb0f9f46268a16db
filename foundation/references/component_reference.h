#pragma once

#include <vector>

#include "engine/core/scene_object.h"
#include "foundation/references/keyed_rows.h"

namespace Logic::Global {

template <class T>
struct Reference {
    static void Describe(engine::TypeBuilder<Reference>& type) {
        type.Field("id", &Reference::id).Field("reference", &Reference::reference);
    }

    IdentityKey id;
    engine::Ref<T> reference;
};

/// Hands out the parts of a template by identity key.
class ComponentReference final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ComponentReference>& type) {
        type.Field("references", &ComponentReference::references);
    }

    /// The first T on the object registered under the key, or null.
    template <class T>
    engine::Ref<T> GetReferenceComponent(const IdentityKey& componentId) const {
        const Row* row = cachedReferences.Find(componentId);
        return row ? row->reference->template GetComponent<T>() : nullptr;
    }

private:
    using Row = Reference<engine::SceneObject>;

    void OnCreate() override { cachedReferences.Build(references, &Row::id); }

    std::vector<Row> references;
    KeyedRows<Row> cachedReferences;
};

}
