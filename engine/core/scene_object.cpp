/*
 * Keeps the tree of objects and works out which of them are in play. An object is owned by its
 * parent's child list or, as a scene root, by the scene's; a move takes it out with `Detach`, sets
 * the new links and lets `Siblings` pick the list from them. Changes of switch or parent end in
 * `RefreshActivity`, which first updates the flags of the whole subtree and only then calls the
 * components.
 */
#include "engine/core/scene_object.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "engine/core/world.h"

namespace engine {

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
    type.Property("name", &SceneObject::Name)
        .Property("active", &SceneObject::IsActive, &SceneObject::SetActive)
        .Property("activeInHierarchy", &SceneObject::IsActiveInHierarchy)
        .Method("SetActive", &SceneObject::SetActive);
}

SceneObject::SceneObject(std::string objectName, std::unique_ptr<Transform> ownTransform)
    : name(std::move(objectName)) {
    // The transform must hold the first place, because `GetTransform` casts the front component
    // without a check.
    components.push_back(ownTransform ? std::move(ownTransform) : std::make_unique<Transform>());
    components.front()->owner = this;
}

std::unique_ptr<SceneObject> SceneObject::CopyBare(std::unique_ptr<Transform> newTransform) const {
    // Written straight to the field: `Place` reaches for the owner, which this transform gets only
    // from the constructor below.
    newTransform->local = GetTransform().local;
    auto copy = std::make_unique<SceneObject>(name, std::move(newTransform));
    copy->tag = tag;
    copy->layer = layer;
    copy->isStatic = isStatic;
    copy->isActive = isActive;
    return copy;
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(isActive, value) != value) RefreshActivity();
}

SceneObject& SceneObject::Root() const {
    return parent ? parent->Root() : const_cast<SceneObject&>(*this);
}

Ref<SceneObject> SceneObject::FindChild(std::string_view childName) const {
    const auto found = std::ranges::find_if(children, [&](const auto& child) { return child->name == childName; });
    return found == children.end() ? nullptr : found->get();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void SceneObject::SetParent(Ref<SceneObject> newParent, bool keepWorldPlacement) {
    if (newParent.Get() == parent || isDying || (newParent && newParent->isDying)) return;
    // `IsWithin` is also true for the object itself, so this refuses both itself and its
    // descendants as parent and keeps the tree free of cycles.
    if (newParent && newParent->IsWithin(*this)) throw ArgumentError("\"" + name + "\" cannot hang below itself.");
    Scene* home = GetScene();
    if (!home) throw ArgumentError("\"" + name + "\" belongs to a template and cannot be moved.");

    Transform& transform = GetTransform();
    // Read before `Detach` cuts the parent link, since the world values depend on the old parent.
    Transform::Placement placement{transform.Position(), transform.Rotation(), transform.WorldScale()};
    std::unique_ptr<SceneObject> self = Detach();
    parent = newParent.Get();
    // Only roots carry a scene pointer. Both links must be set before `Siblings`, which chooses
    // the target list by them.
    scene = parent ? nullptr : home;
    Siblings().push_back(std::move(self));
    // Needed even when the setters below run, because `Place` returns early if the local values
    // happen to stay equal, and the cached world values would still be those under the old parent.
    transform.Invalidate();

    if (keepWorldPlacement) {
        const Vector3 inherited = parent ? parent->GetTransform().WorldScale() : Vector3(1);
        // A world scale of 6 below a parent scaled by 2 becomes a local 3. If an inherited axis is
        // 0 the division is not finite, and the old local scale stays.
        if (IsFinite(placement.scale / inherited)) transform.SetLocalScale(placement.scale / inherited);
        transform.SetPositionAndRotation(placement.position, placement.rotation);
    }
    // The placement saved for blending was relative to the old parent, so the object is drawn at
    // its new place without a blend.
    transform.movedInStep = 0;
    transform.OnHierarchyChanged();
    if (parent) parent->GetTransform().OnHierarchyChanged();
    RefreshActivity();
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    SceneObject& added = *children.emplace_back(std::move(child));
    added.parent = this;
    added.GetTransform().Invalidate();
    added.GetTransform().OnHierarchyChanged();
    GetTransform().OnHierarchyChanged();
    if (isActiveInHierarchy) added.RefreshActivity();
    return added;
}

SceneObject::List& SceneObject::Siblings() const {
    if (!parent && !scene) throw ArgumentError("\"" + name + "\" is the root of a template and has no siblings.");
    return parent ? parent->children : scene->roots;
}

std::size_t SceneObject::SiblingIndex() const {
    return std::ranges::find(Siblings(), this, &List::value_type::get) - Siblings().begin();
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    List& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    // The list holds at least this object, so the subtraction cannot wrap.
    const auto to = siblings.begin() + std::min(index, siblings.size() - 1);
    if (from == to) return;
    // Rotates only the span between the two places, so the others keep their order: moving A to
    // index 2 in A B C D gives B C A D.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    GetTransform().OnHierarchyChanged();
    if (parent) parent->GetTransform().OnHierarchyChanged();
}

// Unlinks the object and returns its ownership; dropping the result destroys it. The flags and
// cached world values are left as they were, so the caller brings them up to date.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    List& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    scene = nullptr;
    if (SceneObject* former = std::exchange(parent, nullptr)) former->GetTransform().OnHierarchyChanged();
    return self;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.owner = this;
    // On an inactive object no call is made; the component gets its refresh when the object's
    // activity next changes.
    if (isActiveInHierarchy) added.Refresh();
    return added;
}

void SceneObject::RefreshActivity() {
    SceneObject* self = this;
    RefreshActivity({&self, 1});
}

void SceneObject::GatherActivityChanges(std::vector<Component*>& changed) {
    const bool isInPlay = parent ? parent->isActiveInHierarchy : scene && scene->IsRunning();
    const bool value = isActive && isInPlay && !isDying;
    // The flag is stored before the children are visited, as they read it from their parent. If it
    // did not change, nothing below can have changed through it, and the walk ends here.
    if (std::exchange(isActiveInHierarchy, value) == value) return;
    for (const auto& component : components) changed.push_back(component.get());
    for (const auto& child : children) child->GatherActivityChanges(changed);
}

void SceneObject::RefreshActivity(std::span<SceneObject* const> roots) {
    // The calls may switch other objects, so the shared list is used as a stack and walked by index.
    std::vector<Component*>& changed = World::Current().activityChanges;
    const std::size_t first = changed.size();
    for (SceneObject* root : roots) root->GatherActivityChanges(changed);

    const auto byOrder = [](const Component* a, const Component* b) {
        return a->ExecutionOrder() < b->ExecutionOrder();
    };
    // An insertion sort that puts equal orders behind one another, so they keep the gathered
    // order, parents before children. Orders 0, -5, 0 become -5, 0, 0, with the first 0 still
    // ahead of the second.
    for (auto next = changed.begin() + first; next != changed.end(); ++next) {
        std::rotate(std::upper_bound(changed.begin() + first, next, *next, byOrder), next, next + 1);
    }

    // A nested refresh appends behind `last` and trims back to its own start, so this call's
    // entries keep their indices even if the vector reallocates.
    for (std::size_t i = first, last = changed.size(); i < last; ++i) changed[i]->Refresh();
    changed.resize(first);
}

}
