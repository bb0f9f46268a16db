#pragma once

#include <memory>

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/text.h"

namespace Monetization {

/// The parts of a campaign's picture popup.
class NativeMessageUIRef final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<NativeMessageUIRef>& type);

    engine::Ref<engine::Text> message;
    engine::Ref<engine::RawImage> icon;
    engine::Ref<engine::Button> actionButton;
    engine::Ref<engine::Button> closeButton;

    std::unique_ptr<engine::Texture> iconTexture;  ///< Kept here so that it goes with the popup, however that ends.
};

/// The parts of a campaign's text popup.
class TextMessageUIRef final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TextMessageUIRef>& type);

    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> closeButtonText;
    engine::Ref<engine::Text> linkButtonText;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> linkButton;
};

}
