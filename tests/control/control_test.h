/*
 * Registers the control types before a derived fixture's constructor loads its scene, and lets
 * tests press and release keyboard keys by name.
 */
#pragma once

#include "control/registration.h"
#include "engine/input/input_devices.h"
#include "tests/support/world_test.h"

namespace test {

class ControlTest : public WorldTest {
protected:
    ControlTest() { RegisterControlTypes(); }

    /// Takes effect in the frame that this runs.
    void Key(const std::string& name, bool isDown) {
        engine::Devices().FeedButton(engine::Devices().GetControl("<Keyboard>/" + name), isDown);
        RunFrames();
    }
};

}
