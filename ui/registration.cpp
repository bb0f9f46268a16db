/*
 * Registers the audio and motion types first and then the UI's own, whose fields refer to audio
 * sources, clips and animators. The caller therefore needs no separate call for those two modules.
 */
#include "ui/registration.h"

#include "engine/audio/registration.h"
#include "motion/registration.h"
#include "ui/choices/message_box_ui_element.h"
#include "ui/choices/option_selector_ui_element.h"
#include "ui/choices/slider_ui_element.h"
#include "ui/choices/tab_ui_element.h"
#include "ui/elements/button_ui_element.h"
#include "ui/elements/container_ui_element.h"
#include "ui/elements/draggables.h"
#include "ui/elements/interactive_tile_ui_element.h"
#include "ui/glow/glow_effects.h"
#include "ui/views/dynamic_ui_view.h"
#include "ui/views/ui_manager.h"

void RegisterUiTypes() {
    engine::RegisterAudioTypes();
    RegisterMotionTypes();

    using namespace Tolmark::Tools;
    // DraggableUI lies outside the namespace opened above, hence its full name.
    engine::RegisterTypes<UIElementId, ButtonUIElement, ContainerUIElement, DraggableUIElement,
                          InteractiveTileUIElement, VideoTileUIElement, Logic::Global::DraggableUI>();
    engine::RegisterTypes<MessageBoxUIElement, OptionSelectorUIElement, SliderUIElement, TabUIElement>();
    // The sound manager's header arrives through those of the views.
    engine::RegisterTypes<UIViewId, DynamicUIView, UIManager, UISoundManager>();
    engine::RegisterTypes<UIGlow, UIGlowData, UIEffect_DynamicGlow, UIEffect_Glow>();
}
