/*
 * Registers the foundation types before each test body, so that scenes can name them.
 */
#pragma once

#include "foundation/registration.h"
#include "tests/support/world_test.h"

namespace test {

class FoundationTest : public WorldTest {
protected:
    FoundationTest() { RegisterFoundationTypes(); }
};

}
