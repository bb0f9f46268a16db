#pragma once

#include "tests/engine/canvas/canvas_test.h"
#include "ui/registration.h"

namespace test {

/// A canvas with the toolkit's types.
class UiTest : public CanvasTest {
protected:
    UiTest() { RegisterUiTypes(); }
};

}
