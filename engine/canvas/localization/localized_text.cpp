/*
 * Ties components to the language of the run. `LocalizedText` listens for changes while it is
 * enabled and rewrites its text at each one; `LanguageSwitch` passes the language on to scene
 * events as an index and a direction, and lets the scene change it.
 */
#include "engine/canvas/localization/localized_text.h"

#include "engine/core/type_builder.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Holds only while `English` is the last enumerator and the values run from 0 without gaps.
constexpr int LanguageCount = static_cast<int>(Language::English) + 1;

}

void LocalizedText::Describe(TypeBuilder<LocalizedText>& type) {
    type.Field("key", &LocalizedText::key, &LocalizedText::SetKey);
}

void LocalizedText::SetKey(const std::string& value) {
    key = value;
    Refresh();
}

void LocalizedText::Refresh() {
    if (key.empty() || !Enabled()) return;
    Owner().GetComponent<Text>()->SetText(Use<Localization>().Find(key));
    // Remembered so that `OnEnable` can tell whether the text is out of date.
    writtenIn = Use<Localization>().GetLanguage();
}

void LocalizedText::OnEnable() {
    Use<Localization>().languageChanged.Add({this, &LocalizedText::Refresh});
    // Empty until the first write, so the first enabling fills the text. Enabling it again in the
    // same language leaves alone a text that other code has set since.
    if (writtenIn != Use<Localization>().GetLanguage()) Refresh();
}

void LocalizedText::OnDisable() {
    // Has to name the same object and method as the `Add` in `OnEnable`.
    Use<Localization>().languageChanged.Remove({this, &LocalizedText::Refresh});
}

void LanguageSwitch::Describe(TypeBuilder<LanguageSwitch>& type) {
    type.Field("onLanguage", &LanguageSwitch::onLanguage)
        .Field("onRightToLeft", &LanguageSwitch::onRightToLeft)
        .Property("languageIndex", &LanguageSwitch::LanguageIndex, &LanguageSwitch::SetLanguageIndex)
        .Method("NextLanguage", &LanguageSwitch::NextLanguage);
}

int LanguageSwitch::LanguageIndex() const {
    return static_cast<int>(Use<Localization>().GetLanguage());
}

void LanguageSwitch::SetLanguageIndex(int index) {
    // The check comes before the cast, so no number outside the enum becomes a language.
    if (index >= 0 && index < LanguageCount) Use<Localization>().SetLanguage(static_cast<Language>(index));
}

void LanguageSwitch::NextLanguage() {
    // Wraps around: from 0 to 1, and from 1 back to 0.
    SetLanguageIndex((LanguageIndex() + 1) % LanguageCount);
}

void LanguageSwitch::OnFirstFrame() {
    // Listening starts before the first announcement, so a language change made by one of its
    // receivers is announced too.
    Use<Localization>().languageChanged.Add({this, &LanguageSwitch::Announce});
    Announce();
}

void LanguageSwitch::Announce() {
    onLanguage.Invoke(LanguageIndex());
    onRightToLeft.Invoke(Use<Localization>().IsRightToLeft());
}

}
