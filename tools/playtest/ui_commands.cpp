/*
 * Works the interface by feeding touches, mouse motion and text, or by invoking a button directly.
 * Objects are named by value paths, and their place on the screen comes from the canvas layout,
 * which has to be brought up to date before bounds are read. Tap runs the frames that its press
 * and release need. The mouse runs frames only for a motion with a duration, and typing runs none,
 * so a later command must let the game go on.
 */
#include <nlohmann/json.hpp>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/pointer/pointer_router.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/input_devices.h"
#include "engine/platform/screen.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/value_path.h"

namespace playtest {
namespace {

using engine::Json;
using engine::SceneObject;

// A path may end at a component or at an object; a component stands for its owner. Any other kind
// of engine object throws.
SceneObject& FindObject(const std::string& path) {
    engine::Object& found = FindPath(path);
    if (auto* component = dynamic_cast<engine::Component*>(&found)) return component->Owner();
    if (auto* object = dynamic_cast<SceneObject*>(&found)) return *object;
    throw engine::ArgumentError("That is not in the scene.");
}

/// The last one that is free, since scripts count their own fingers from 0.
int FreeTouchSlot() {
    // Counts down from the highest slot and stops at 0 without testing it.
    int slot = engine::TouchSlotCount - 1;
    while (slot > 0 && engine::Devices().Touches().at(slot).IsDown()) --slot;
    return slot;
}

Json Tap(Player& player, Arguments& arguments) {
    const SceneObject& object = FindObject(arguments.Word());
    if (!object.IsActiveInHierarchy()) throw std::runtime_error("It is hidden.");
    auto& canvases = engine::Use<engine::CanvasSystem>();
    // A command since the last frame may have moved things, and the bounds below would then be out
    // of date.
    canvases.UpdateLayout();

    const engine::Vector2 middle = engine::RectTransform::Of(object.GetTransform()).ScreenBounds().Center();
    // What a finger at the middle would land on. It is accepted if it lies within the object, or
    // if it surrounds the object, would take the press there, and the object handles no presses of
    // its own.
    const engine::Ref<SceneObject> hit = canvases.HitTest(middle);
    if (!hit) throw std::runtime_error("It is out of view, or takes no pointers.");
    // A control's label lets the touch through to the control.
    const bool isReached =
        hit->IsWithin(object) || (object.IsWithin(*hit) && engine::PointerRouter::PressTargetAt(middle) == hit &&
                                  !object.GetComponent<engine::PressHandler>());
    // Without this test, a covered control would seem tapped while something else received the
    // touch.
    if (!isReached) throw std::runtime_error("The touch lands on \"" + hit->Name() + "\".");

    const int slot = FreeTouchSlot();
    engine::Devices().FeedTouch(slot, middle);
    // The press needs a frame of its own before the release is fed to the same slot.
    player.RunFrame();
    engine::Devices().FeedTouchEnd(slot);
    // The second frame carries the release of an on-screen button to the actions.
    player.RunFrame();
    player.RunFrame();
    return {};
}

/// Moves the mouse as the system would: a free pointer stops at the screen's edges, a captured one stays put.
void MoveMouse(Player& player, engine::Vector2 motion) {
    auto& devices = engine::Devices();
    engine::Vector2& pointer = player.MousePointer();
    if (!devices.IsPointerCaptured()) {
        // The limits lie half a pixel inside the screen. On a width of 800, a pointer at 790 moved
        // by 20 stops at 799.5.
        const engine::Vector2 moved =
            glm::clamp(pointer + motion, engine::Vector2(0.5f), engine::Vector2(engine::ScreenSize()) - 0.5f);
        // Stores the new position and reduces the motion to the way really gone, 9.5 in that
        // example, so that position and delta agree.
        motion = moved - std::exchange(pointer, moved);
        devices.Feed(devices.GetControl("<Mouse>/position"), {pointer, 0});
    }
    devices.Feed(devices.GetControl("<Mouse>/delta"), {motion, 0});
}

Json Mouse(Player& player, Arguments& arguments) {
    if (arguments.Take("to")) {
        const SceneObject& object = FindObject(arguments.Word());
        engine::Use<engine::CanvasSystem>().UpdateLayout();
        const engine::Vector2 middle = engine::RectTransform::Of(object.GetTransform()).ScreenBounds().Center();
        MoveMouse(player, middle - player.MousePointer());
    } else if (arguments.Take("by")) {
        const engine::Vector2 motion{arguments.Number(), arguments.Number()};
        // The duration is optional. Half a second makes 30 frames, each with a thirtieth of the
        // motion; without one, or if it rounds to no frames, the whole motion is fed at once and
        // no frame is run.
        const int frames = arguments.IsEmpty() ? 0 : engine::RoundToInt(arguments.Number() / Player::FrameSeconds);
        if (frames <= 0) MoveMouse(player, motion);
        for (int i = 0; i < frames; ++i) {
            MoveMouse(player, motion / static_cast<float>(frames));
            player.RunFrame();
        }
    } else {
        // The word "left" names the control "<Mouse>/leftButton".
        const engine::Control& button = engine::Devices().GetControl("<Mouse>/" + arguments.Word() + "Button");
        const bool isDown = arguments.Take("down");
        if (!isDown && !arguments.Take("up")) throw engine::ArgumentError("A button goes \"down\" or \"up\".");
        engine::Devices().FeedButton(button, isDown);
    }
    return {};
}

Json Press(Player&, Arguments& arguments) {
    // Unlike tap, this tests neither whether the button is visible nor what lies over it.
    const auto button = FindObject(arguments.Word()).GetComponent<engine::Button>();
    if (!button) throw engine::ArgumentError("That is no button.");
    engine::Guarded(button.Get(), [&] { button->onClick.Invoke(); });
    return {};
}

Json TypeText(Player&, Arguments& arguments) {
    engine::Devices().FeedText(arguments.Word());
    return {};
}

}

void AddUiCommands(CommandTable& commands) {
    commands.insert({{"tap", Tap}, {"mouse", Mouse}, {"press", Press}, {"type", TypeText}});
}

}
