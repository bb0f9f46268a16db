#pragma once

#include "app/registration.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/text.h"
#include "engine/platform/urls.h"
#include "engine/storage/preferences.h"
#include "tests/http/http_test.h"

namespace test {

class AdsTest : public HttpTest {
protected:
    AdsTest() { app::RegisterAllTypes(); }

    static std::string Fixture(const std::string& name) {
        return engine::ReadFile(SourceFolder() / "tests/fixtures" / name);
    }

    static std::string TextOf(const engine::SceneObject& object) {
        return object.GetComponentInChildren<engine::Text>()->GetText();
    }

    /// Clicks the first button at or below the object, and lets the frame end.
    void Press(const engine::SceneObject& object) {
        object.GetComponentInChildren<engine::Button>()->onClick.Invoke();
        RunFrames();
    }
};

}
