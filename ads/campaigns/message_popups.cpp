/*
 * Tells the engine which parts of the two campaign popups are set on their templates, so that
 * InternalAdManager can fill them in without searching for children.
 */
#include "ads/campaigns/message_popups.h"

#include "engine/core/type_builder.h"

namespace Monetization {

void NativeMessageUIRef::Describe(engine::TypeBuilder<NativeMessageUIRef>& type) {
    // The iconTexture member is left out: it is loaded while the game runs and is no part of the
    // template.
    type.Field("message", &NativeMessageUIRef::message)
        .Field("icon", &NativeMessageUIRef::icon)
        .Field("actionButton", &NativeMessageUIRef::actionButton)
        .Field("closeButton", &NativeMessageUIRef::closeButton);
}

void TextMessageUIRef::Describe(engine::TypeBuilder<TextMessageUIRef>& type) {
    type.Field("messageText", &TextMessageUIRef::messageText)
        .Field("closeButtonText", &TextMessageUIRef::closeButtonText)
        .Field("linkButtonText", &TextMessageUIRef::linkButtonText)
        .Field("closeButton", &TextMessageUIRef::closeButton)
        .Field("linkButton", &TextMessageUIRef::linkButton);
}

}
