#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

enum class Search { ActiveOnly, IncludeInactive };

/// A named node of a scene, which carries components. Outside a running scene (in a template, or in a scene that is
/// not activated yet) it is dormant: it counts as inactive, and its components get no calls.
class SceneObject final : public Object {
public:
    using List = std::vector<std::unique_ptr<SceneObject>>;

    static void Describe(TypeBuilder<SceneObject>& type);

    /// Gets a plain transform if none is given. To make an object in the running scene, use `CreateObject`.
    explicit SceneObject(std::string objectName, std::unique_ptr<Transform> ownTransform = nullptr);

    const std::string& Name() const override { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    /// A promise that neither this object nor anything below it moves, which lets drawing batch it.
    bool IsStatic() const { return isStatic || (parent && parent->IsStatic()); }
    void SetStatic(bool value) { isStatic = value; }

    /// The object's own switch.
    bool IsActive() const { return isActive; }
    void SetActive(bool value);
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }

    Transform& GetTransform() const { return static_cast<Transform&>(*components.front()); }
    /// Null in a template.
    Scene* GetScene() const { return Root().scene; }

    Ref<SceneObject> Parent() const { return parent; }
    SceneObject& Root() const;
    /// Do not add or move children while walking this list.
    const List& Children() const { return children; }
    Ref<SceneObject> FindChild(std::string_view childName) const;
    bool IsWithin(const SceneObject& ancestor) const;
    /// Null makes it a root of its scene. It becomes the last child, and keeps either its world or its local placement.
    void SetParent(Ref<SceneObject> newParent, bool keepWorldPlacement = true);
    /// Takes in a dormant object, which keeps its local placement and comes to life if this one is active.
    SceneObject& AddChild(std::unique_ptr<SceneObject> child);
    std::size_t SiblingIndex() const;
    /// An index past the end means the last place.
    void SetSiblingIndex(std::size_t index);

    /// The transform comes first. Do not add components while walking this list.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// On an active object the component is created and enabled before this returns.
    Component& AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }

    /// The first component that is a T, which may be an interface.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Calls the function with each component that is a T, guarded. The function may change the object.
    template <class T, class Function>
    void Notify(Function function) const {
        for (std::size_t i = 0, count = components.size(); i < count; ++i) {
            Component* component = components[i].get();
            if (auto* match = dynamic_cast<T*>(component)) Guarded(component, [&] { function(*match); });
        }
    }

    /// Looks on this object, whether it is active or not, and then below it, depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        Ref<T> found;
        Visit(search, [&](const SceneObject& object) { return !(found = object.GetComponent<T>()); });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        Visit(search, [&](const SceneObject& object) {
            object.Notify<T>([&](T& match) { found.emplace_back(match); });
            return true;
        });
        return found;
    }

    /// Looks on this object and then above it.
    template <class T>
    Ref<T> GetComponentInParents() const {
        const Ref<T> own = GetComponent<T>();
        return own || !parent ? own : parent->GetComponentInParents<T>();
    }

    /// Calls the visitor with this object and those below it, depth first, for as long as it returns true.
    template <class Visitor>
    bool Visit(Search search, Visitor&& visitor) const {
        if (!visitor(const_cast<SceneObject&>(*this))) return false;
        for (const auto& child : children) {
            if ((child->isActive || search == Search::IncludeInactive) && !child->Visit(search, visitor)) return false;
        }
        return true;
    }

    /// A copy of everything but the components, the children and the parent. `newTransform` must be a new one.
    std::unique_ptr<SceneObject> CopyBare(std::unique_ptr<Transform> newTransform) const;

private:
    friend class Scene;
    friend class Transform;
    friend class World;

    List& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    /// Brings this object and those below it in line with their switches, and makes the calls that are due.
    void RefreshActivity();
    void GatherActivityChanges(std::vector<Component*>& changed);
    static void RefreshActivity(std::span<SceneObject* const> roots);

    std::string name;
    std::string tag;
    int layer = DefaultLayer;
    bool isStatic = false;
    bool isActive = true;
    bool isActiveInHierarchy = false;
    bool isDying = false;

    Scene* scene = nullptr;  ///< Set on roots only.
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    List children;
};

}
