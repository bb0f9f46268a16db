#pragma once

#include <string>
#include <vector>

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/text.h"
#include "foundation/singletons/singleton.h"

namespace Logic::UI {

/// The panel for messages to the player. It needs an object that stays active while the panel is hidden.
class Error final : public Tolmark::Tools::Singleton<Error> {
public:
    static void Describe(engine::TypeBuilder<Error>& type);

    /// Replaces the message on the screen, and shows for the full time.
    void ShowErrorText(const std::string& message);

    /// Whether the close buttons work, from the next message on.
    bool CanSkipError() const { return canSkipError; }
    void SetCanSkipError(bool value) { canSkipError = value; }

private:
    engine::Routine Show(std::string message);

    engine::Ref<engine::SceneObject> errorPanel;
    engine::Ref<engine::Text> errorText;
    std::vector<engine::Ref<engine::Button>> closeButtons;
    float displayDuration = 2;  ///< In game time.
    bool canSkipError = true;
};

}
