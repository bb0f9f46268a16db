/*
 * Carries the language between the preferences and the localization: read once at creation, and
 * written each time the localization reports a change while this component is enabled.
 */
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
    // The count is one past the last language: with English at 1 it is 2, which leaves 0 and 1 as
    // choices.
    constexpr int languageCount = static_cast<int>(engine::Language::English) + 1;
    // With none, the run begins in Persian.
    if (const auto stored = engine::Preferences().GetChoice(languageKey->value, languageCount)) {
        engine::Use<engine::Localization>().SetLanguage(static_cast<engine::Language>(*stored));
    }
}

void LanguagePreference::OnEnable() {
    engine::Use<engine::Localization>().languageChanged.Add({this, &LanguagePreference::Store});
}

// Names the same object and method as the Add in OnEnable, so that each enabling is matched by one
// removal.
void LanguagePreference::OnDisable() {
    engine::Use<engine::Localization>().languageChanged.Remove({this, &LanguagePreference::Store});
}

void LanguagePreference::Store() const {
    const auto language = engine::Use<engine::Localization>().GetLanguage();
    engine::Preferences().SetInt(languageKey->value, static_cast<int>(language));
}

}
