/*
 * Makes the canvas types known to the engine in one call, together with the render types, and ties
 * video file extensions to the `VideoClip` importer. The types are grouped by purpose: placement
 * and canvas, graphics, layout, controls, on-screen input with the inspector, and localization.
 */
#include "engine/canvas/registration.h"

#include "engine/assets/asset_store.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/button_shortcut.h"
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/on_screen_controls.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/video_player.h"
#include "engine/canvas/inspector/object_inspector.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/canvas/localization/localized_text.h"
#include "engine/canvas/localization/rect_mirror.h"
#include "engine/canvas/pointer/pointer_trigger.h"
#include "engine/core/type_builder.h"
#include "engine/render/registration.h"

namespace engine {

void RegisterCanvasTypes() {
    // Included here, so a caller of this function gets the render types without a call of its own.
    RegisterRenderTypes();
    RegisterTypes<RectTransform, Canvas, CanvasGroup, Mask>();
    RegisterTypes<Image, RawImage, Text, VideoPlayer, VideoClip, RenderTexture>();
    RegisterTypes<HorizontalLayout, VerticalLayout, LayoutElement, ContentFitter>();
    RegisterTypes<Button, ButtonShortcut, Toggle, Slider, Dropdown, InputField, ScrollView, PointerTrigger>();
    RegisterTypes<OnScreenButton, OnScreenStick, ObjectInspector>();
    RegisterTypes<LocalizedText, LanguageSwitch, RectMirror>();
    // Every extension, with its leading dot, leads to the same import function.
    for (const char* extension : {".mp4", ".webm", ".avi", ".mov", ".mkv"}) {
        AssetStore::RegisterImporter(extension, VideoClip::Import);
    }
}

}
