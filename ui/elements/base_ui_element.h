#pragma once

#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/core/asset.h"
#include "engine/core/scene_object.h"

namespace Tolmark::Tools {

/// The key under which the UI manager hands out an element. Only its identity counts.
class UIElementId final : public engine::Asset {};

/// An element that is authored right-to-left, and derives a left-to-right layout from that.
class ILocalizedUIElement {
public:
    virtual void SetIsRTL(bool value) = 0;

protected:
    ~ILocalizedUIElement() = default;
};

/// What every element of the toolkit has: an identity, and a canvas group that decides whether it takes input.
class BaseUIElement : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BaseUIElement>& type);

    virtual bool IsInteractable() const { return CanvasGroupInstance().interactable; }
    virtual void SetIsInteractable(bool value) { CanvasGroupInstance().interactable = value; }
    virtual bool BlocksRaycasts() const { return CanvasGroupInstance().blocksRaycasts; }
    virtual void SetBlocksRaycasts(bool value) { CanvasGroupInstance().blocksRaycasts = value; }
    virtual bool IgnoreParentGroups() const { return CanvasGroupInstance().ignoreParentGroups; }
    virtual void SetIgnoreParentGroups(bool value) { CanvasGroupInstance().ignoreParentGroups = value; }
    virtual bool IsVisible() const { return Enabled() && Owner().IsActiveInHierarchy(); }

    engine::Ref<UIElementId> ElementId() const { return elementId; }

protected:
    /// The first group at or below the object; at first use the object gets one if there is none.
    engine::CanvasGroup& CanvasGroupInstance() const;

private:
    engine::Ref<UIElementId> elementId;
    mutable engine::Ref<engine::CanvasGroup> canvasGroup;
};

/// Logs the text with the element's type and the name of its object, by which its author finds it.
void LogAbout(const engine::Component& element, engine::LogType type, std::string text);

/// Every T on the object and below it that is active, in hierarchy order. A hidden object has none.
template <class T>
std::vector<engine::Ref<T>> ActiveComponentsIn(const engine::SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return {};
    return object.GetComponentsInChildren<T>();
}

}
