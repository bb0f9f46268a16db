#pragma once

#include <string>

#include "engine/canvas/controls/button.h"
#include "foundation/factories/factories.h"

namespace Logic::UI {

/// The in-game menu: quality, sound, restart and exit. It needs an object that stays active during a scene load.
class InGameUI final : public engine::Component {
public:
    /// The choice is stored, but not restored.
    static constexpr const char* AUDIO_KEY = "Audio";

    static void Describe(engine::TypeBuilder<InGameUI>& type);

private:
    void OnCreate() override;

    static void ChooseQuality(int tier, engine::Button& button);
    static void ChooseAudio(bool isOn, engine::Button& button);
    void LeaveFor(const std::string& sceneKey);
    static engine::Routine SwapSceneRoutine(std::string key);

    engine::Ref<engine::Button> low, medium, high;
    engine::Ref<engine::Button> audioEnable, audioDisable;
    engine::Ref<engine::Button> restartButton, exitButton;
    std::string restartSceneAddress = "City";
    std::string menuAddress = "Menu";
    engine::Ref<Factory::UIFactory> uIFactory;
    engine::Ref<Factory::GameObjectFactory> gameObjectFactory;
};

}
