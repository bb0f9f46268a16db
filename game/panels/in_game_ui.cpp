/*
 * Wires the menu's buttons to their actions at creation. The quality and sound buttons apply a
 * choice, store it and select the button that was pressed. Restart and exit share one path, which
 * cleans up both factories and then starts the scene load as a routine of this component.
 */
#include "game/panels/in_game_ui.h"

#include "engine/audio/audio_listener.h"
#include "engine/storage/preferences.h"
#include "world/quality/quality_settings_manager.h"
#include "world/scenes/scene_loader.h"

namespace Logic::UI {

void InGameUI::Describe(engine::TypeBuilder<InGameUI>& type) {
    type.Field("low", &InGameUI::low)
        .Field("medium", &InGameUI::medium)
        .Field("high", &InGameUI::high)
        .Field("audioEnable", &InGameUI::audioEnable)
        .Field("audioDisable", &InGameUI::audioDisable)
        .Field("restartButton", &InGameUI::restartButton)
        .Field("exitButton", &InGameUI::exitButton)
        .Field("restartSceneAddress", &InGameUI::restartSceneAddress)
        .Field("menuAddress", &InGameUI::menuAddress)
        .Field("uIFactory", &InGameUI::uIFactory)
        .Field("gameObjectFactory", &InGameUI::gameObjectFactory);
}

void InGameUI::OnCreate() {
    // The numbers 0, 1 and 2 are both what the quality manager is given and what is stored, so a
    // new order here would change the meaning of stored choices.
    low->onClick.AddListener({this, [this] { ChooseQuality(0, *low); }});
    medium->onClick.AddListener({this, [this] { ChooseQuality(1, *medium); }});
    high->onClick.AddListener({this, [this] { ChooseQuality(2, *high); }});
    audioEnable->onClick.AddListener({this, [this] { ChooseAudio(true, *audioEnable); }});
    audioDisable->onClick.AddListener({this, [this] { ChooseAudio(false, *audioDisable); }});
    restartButton->onClick.AddListener({this, [this] { LeaveFor(restartSceneAddress); }});
    exitButton->onClick.AddListener({this, [this] { LeaveFor(menuAddress); }});
}

void InGameUI::ChooseQuality(int tier, engine::Button& button) {
    using Quality::QualitySettingsManager;
    QualitySettingsManager::Instance()->SetQuality(tier);
    engine::Preferences().SetInt(QualitySettingsManager::QUALITY_LEVEL_KEY, tier);
    button.Select();
}

void InGameUI::ChooseAudio(bool isOn, engine::Button& button) {
    // Sound is either full or silent: switching it on sets the volume to 1, whatever it was
    // before.
    engine::AudioListener::SetVolume(isOn ? 1 : 0);
    engine::Preferences().SetInt(AUDIO_KEY, isOn ? 1 : 0);
    button.Select();
}

void InGameUI::LeaveFor(const std::string& sceneKey) {
    uIFactory->CleanUp();
    gameObjectFactory->CleanUp();
    StartRoutine(SwapSceneRoutine(sceneKey));
}

// Not a coroutine itself: it hands on the loader's routine. The key is taken by value, so that it
// can be moved into the loader and the caller's string stays as it was.
engine::Routine InGameUI::SwapSceneRoutine(std::string key) {
    return Global::SceneLoader::LoadSceneRoutine(std::move(key));
}

}
