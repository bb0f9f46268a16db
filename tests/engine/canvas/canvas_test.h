/*
 * Gives canvas tests a world in which a scene of controls is written as JSON and used like a real
 * screen. Input goes in through the device layer and each helper then runs frames, so a test can
 * check the effect as soon as the helper returns.
 */
#pragma once

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/registration.h"
#include "engine/input/input_devices.h"
#include "tests/support/world_test.h"

namespace test {

/// A world with a canvas, and fingers to use it.
class CanvasTest : public WorldTest {
protected:
    CanvasTest() { engine::RegisterCanvasTypes(); }

    /// Loads a scene whose one root, the canvas "Ui", has this JSON list of children.
    void LoadUi(const std::string& children) {
        LoadObjects(R"([{"name": "Ui", "rect": {}, "components": [{"type": "Canvas"}], "children": )" + children +
                    "}]");
    }

    /// Paths start below the canvas.
    template <class T>
    static T& Get(const std::string& path) {
        return *Find("Ui/" + path).GetComponent<T>();
    }

    static engine::Rect BoundsOf(const std::string& path) { return Get<engine::RectTransform>(path).ScreenBounds(); }

    // Calling this again for a slot that is still down moves that finger, which is how a drag is
    // made.
    void Touch(int slot, engine::Vector2 position) {
        engine::Devices().FeedTouch(slot, position);
        RunFrames();
    }

    void Lift(int slot) {
        engine::Devices().FeedTouchEnd(slot);
        RunFrames();
    }

    void Tap(engine::Vector2 position) {
        Touch(0, position);
        Lift(0);
    }

    // Presses the middle of the control's bounds on screen, so whatever lies on top there gets the
    // tap.
    void Tap(const std::string& path) { Tap(BoundsOf(path).Center()); }

    void Type(std::string_view text) {
        engine::Devices().FeedText(text);
        RunFrames();
    }

    void PressKey(const std::string& name) {
        // Down and up are fed with frames between them, so the press is seen before the release.
        for (const bool isDown : {true, false}) {
            engine::Devices().FeedButton(engine::Devices().GetControl("<Keyboard>/" + name), isDown);
            RunFrames();
        }
    }
};

MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << fmt::format("which is {}, {}, {}, {}", arg.x, arg.y, arg.width, arg.height);
    // Takes the four differences as one vector, so 0.01 limits their combined error and not each
    // one alone.
    return glm::distance(engine::Vector4(arg.Min(), arg.Size()), engine::Vector4(x, y, width, height)) < 0.01f;
}

}
