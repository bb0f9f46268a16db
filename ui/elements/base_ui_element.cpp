/*
 * Registers the settings shared by elements, labels log messages with their source, and resolves
 * the canvas group behind the input accessors.
 */
#include "ui/elements/base_ui_element.h"

#include "engine/core/type_builder.h"

namespace Tolmark::Tools {

void BaseUIElement::Describe(engine::TypeBuilder<BaseUIElement>& type) {
    type.Field("elementId", &BaseUIElement::elementId)
        .Property("IsVisible", &BaseUIElement::IsVisible)
        .Method("IsInteractable", &BaseUIElement::SetIsInteractable)
        .Method("BlocksRaycasts", &BaseUIElement::SetBlocksRaycasts)
        .Method("IgnoreParentGroups", &BaseUIElement::SetIgnoreParentGroups);
}

void LogAbout(const engine::Component& element, engine::LogType type, std::string text) {
    engine::Log(type, std::move(text), fmt::format("{} of \"{}\"", element.Type().name, element.Name()));
}

// The result is cached in a mutable field, so even a const getter may add a component to the
// object. An empty cached reference triggers the search again.
engine::CanvasGroup& BaseUIElement::CanvasGroupInstance() const {
    if (!canvasGroup) canvasGroup = Owner().GetComponentInChildren<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = Owner().AddComponent<engine::CanvasGroup>();
    return *canvasGroup;
}

}
