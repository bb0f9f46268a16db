#pragma once

#include <optional>

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/localization/localization.h"
#include "engine/core/scene_event.h"

namespace engine {

/// Keeps the text component of its object filled from the string tables. It writes only when it is given a string or
/// the language changes, so a plain text that is set afterwards stays until then. An empty key writes nothing.
class LocalizedText final : public Component {
public:
    static void Describe(TypeBuilder<LocalizedText>& type);

    LocalizedString GetString() const { return {key}; }
    void SetString(const LocalizedString& value) { SetKey(value.key); }
    void SetKey(const std::string& value);
    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string key;
    std::optional<Language> writtenIn;
};

/// Offers the language of the run to scene wiring.
class LanguageSwitch final : public Component {
public:
    static void Describe(TypeBuilder<LanguageSwitch>& type);

    /// 0 is Persian, 1 English; any other number is ignored.
    int LanguageIndex() const;
    void SetLanguageIndex(int index);
    void NextLanguage();

    /// Both are raised at each change and, for a scene that is loaded later, before the first frame.
    SceneEvent<int> onLanguage;
    SceneEvent<bool> onRightToLeft;

private:
    void OnFirstFrame() override;
    void Announce();
};

}
