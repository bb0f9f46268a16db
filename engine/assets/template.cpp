/*
 * Copies a dormant object hierarchy and, for Instantiate, puts the copy into the world.
 * HierarchyCopier works in two passes: the first builds objects and components and notes each
 * original beside its copy, the second redirects references by those notes. Instantiate adds the
 * finished copy to a parent or to the active scene as its last step.
 */
#include "engine/assets/template.h"

#include <unordered_map>

#include "engine/core/scene_event.h"
#include "engine/core/world.h"

namespace engine {
namespace {

class HierarchyCopier {
public:
    std::unique_ptr<SceneObject> Copy(const SceneObject& original) {
        std::unique_ptr<SceneObject> copy = CopyObject(original);
        // The second pass waits for the whole tree, since a reference may lead to an object that
        // is copied later. Inactive objects are visited too, or their references would still point
        // into the original.
        copy->Visit(Search::IncludeInactive, [this](SceneObject& object) {
            for (const auto& component : object.Components()) Redirect(Described(*component));
            return true;
        });
        return copy;
    }

private:
    std::unique_ptr<SceneObject> CopyObject(const SceneObject& original) {
        const auto& components = original.Components();
        auto copy = original.CopyBare(CopyComponent(original.GetTransform()));
        copies[&original] = copy.get();
        // Component 0 is the transform, which CopyBare has already been given.
        for (std::size_t i = 1; i < components.size(); ++i) copy->AddComponent(CopyComponent(*components[i]));
        for (const auto& child : original.Children()) copy->AddChild(CopyObject(*child));
        return copy;
    }

    template <class T>
    std::unique_ptr<T> CopyComponent(T& original) {
        const Described from(original);
        if (!from.Type().create) throw ArgumentError("The type " + from.Type().fullName + " is not registered.");
        std::unique_ptr<T> copy(static_cast<T*>(from.Type().create().release()));
        const Described to(*copy);
        for (const MemberInfo& member : from.Type().members) {
            // Only fields carry over; members of other roles stay as create left them.
            if (member.role == MemberRole::Field) to.Read(member).Assign(from.Read(member));
        }
        copies[&original] = copy.get();
        return copy;
    }

    // A target outside the hierarchy has no copy, so a reference to it stays as it is.
    Object* CopyOf(Object* original) const {
        const auto found = copies.find(original);
        return found == copies.end() ? original : found->second;
    }

    void Redirect(const Described& described) const {
        for (const MemberInfo& member : described.Type().members) {
            if (member.role == MemberRole::Field) Redirect(described.Read(member));
        }
    }

    void Redirect(const Value& value) const {
        switch (value.Kind()) {
            case ValueKind::Reference: return value.SetTarget(CopyOf(value.Target()));
            case ValueKind::Record: return Redirect(Described(value));
            case ValueKind::List:
            case ValueKind::Optional:
                for (std::size_t i = 0; i < value.Size(); ++i) Redirect(value.At(i));
                return;
            case ValueKind::Event:
                for (WiredCall& call : value.Event().wiredCalls) {
                    call.target = CopyOf(call.target.Get());
                    // Redirect writes through the value, so the call first gets a clone of its
                    // constant.
                    if (call.constant.Data()) Redirect(call.constant = call.constant.Clone());
                }
                return;
            default: return;
        }
    }

    std::unordered_map<const Object*, Object*> copies;
};

}

SceneObject& Template::Root() const {
    if (!root) throw NullReferenceError("The template \"" + Name() + "\" is still being loaded.");
    return *root;
}

std::unique_ptr<SceneObject> CopyHierarchy(const SceneObject& original) {
    return HierarchyCopier().Copy(original);
}

SceneObject& Instantiate(const Template& original, Ref<Transform> parent) {
    std::unique_ptr<SceneObject> copy = CopyHierarchy(original.Root());
    return parent ? parent->Owner().AddChild(std::move(copy)) : World::Current().ActiveScene().AddRoot(std::move(copy));
}

SceneObject& Instantiate(const Template& original, Vector3 position, Quaternion rotation) {
    std::unique_ptr<SceneObject> copy = CopyHierarchy(original.Root());
    // Placed before it joins the scene, so that components coming to life there already find the
    // new position.
    copy->GetTransform().SetPositionAndRotation(position, rotation);
    return World::Current().ActiveScene().AddRoot(std::move(copy));
}

}
