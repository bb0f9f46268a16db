#pragma once

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/rect_transform.h"
#include "ui/elements/base_ui_element.h"

namespace Tolmark::Tools {

/// A background with other elements on it.
class ContainerUIElement final : public BaseUIElement {
public:
    static void Describe(engine::TypeBuilder<ContainerUIElement>& type);

    engine::Ref<engine::Sprite> BackgroundSprite() const;
    void SetBackgroundSprite(engine::Ref<engine::Sprite> value);
    engine::Ref<engine::RectTransform> ContainerTransform() const { return containerTransform; }

    /// The active ones at and below the container transform, which is required.
    std::vector<engine::Ref<BaseUIElement>> GetElements() const;

private:
    engine::Ref<engine::RectTransform> containerTransform;
    engine::Ref<engine::Image> backgroundImage;
};

}
