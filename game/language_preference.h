#pragma once

#include "engine/core/component.h"
#include "foundation/variables/variables.h"

namespace Logic::Game {

/// Keeps the language that the player chose for the next run, and brings it back at its creation, before any scene
/// that shows text comes to life. It lives through every scene load, so that it hears every later choice.
class LanguagePreference final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LanguagePreference>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Store() const;

    /// Its value is the preference key. The language is stored as `LanguageSwitch` counts it: 0 Persian, 1 English.
    engine::Ref<Data::Global::StringVariable> languageKey;
};

}
