/*
 * Gives access to a container's background sprite and to the elements it holds. The sprite
 * accessors tolerate a missing image: reading gives null and writing does nothing.
 */
#include "ui/elements/container_ui_element.h"

#include "engine/core/type_builder.h"

namespace Tolmark::Tools {

void ContainerUIElement::Describe(engine::TypeBuilder<ContainerUIElement>& type) {
    using Self = ContainerUIElement;
    type.Base<BaseUIElement>()
        .Field("containerTransform", &Self::containerTransform)
        .Field("backgroundImage", &Self::backgroundImage)
        .Property("BackgroundSprite", &Self::BackgroundSprite, &Self::SetBackgroundSprite);
}

engine::Ref<engine::Sprite> ContainerUIElement::BackgroundSprite() const {
    return backgroundImage ? backgroundImage->GetSprite() : nullptr;
}

void ContainerUIElement::SetBackgroundSprite(engine::Ref<engine::Sprite> value) {
    if (backgroundImage) backgroundImage->SetSprite(value);
}

std::vector<engine::Ref<BaseUIElement>> ContainerUIElement::GetElements() const {
    // Searched afresh at each call. If the transform is on the container's own object, the
    // container itself is in the list.
    return ActiveComponentsIn<BaseUIElement>(containerTransform->Owner());
}

}
