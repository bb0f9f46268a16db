/*
 * Gives the game's tests a fixture that plays the shipped city: a test loads the scene, reaches
 * objects by path, and drives them through button clicks or fed key presses, running frames so
 * that the game can respond.
 */
#pragma once

#include "app/registration.h"
#include "engine/canvas/controls/button.h"
#include "engine/input/input_devices.h"
#include "tests/support/world_test.h"

namespace test {

/// Plays the shipped city.
class CityTest : public WorldTest {
protected:
    CityTest() { app::RegisterAllTypes(); }

    /// Returns once the HUD's parts have been made.
    void LoadCity() {
        LoadScene("City");
        RunFrames(5);
    }

    template <class T>
    static T& At(std::string_view path) {
        return *Find(path).GetComponent<T>();
    }

    static void Press(std::string_view path) { At<engine::Button>(path).onClick.Invoke(); }

    void Hold(const std::string& key, double seconds) {
        const engine::Control& control = engine::Devices().GetControl("<Keyboard>/" + key);
        engine::Devices().FeedButton(control, true);
        RunSeconds(seconds);
        // Without the release the key would stay down into the test's next steps.
        engine::Devices().FeedButton(control, false);
        RunFrames(2);
    }
};

}
