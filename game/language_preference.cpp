#include "game/language_preference.h"

#include "engine/canvas/localization/localization.h"
#include "engine/core/world.h"
#include "engine/storage/preferences.h"

namespace Logic::Game {

void LanguagePreference::Describe(engine::TypeBuilder<LanguagePreference>& type) {
    type.Field("languageKey", &LanguagePreference::languageKey);
}

void LanguagePreference::OnCreate() {
    engine::KeepAcrossScenes(Owner());
    const int stored = engine::Preferences().GetInt(languageKey->value, -1);
    // Any other number is left alone, and the run begins in Persian.
    if (stored >= 0 && stored <= static_cast<int>(engine::Language::English)) {
        engine::Use<engine::Localization>().SetLanguage(static_cast<engine::Language>(stored));
    }
}

void LanguagePreference::OnEnable() {
    engine::Use<engine::Localization>().languageChanged.Add({this, &LanguagePreference::Store});
}

void LanguagePreference::OnDisable() {
    engine::Use<engine::Localization>().languageChanged.Remove({this, &LanguagePreference::Store});
}

void LanguagePreference::Store() const {
    const auto language = engine::Use<engine::Localization>().GetLanguage();
    engine::Preferences().SetInt(languageKey->value, static_cast<int>(language));
}

}
