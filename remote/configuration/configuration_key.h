#pragma once

#include <optional>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/signal.h"

namespace Tolmark::Tools {

/// One value of the remote configuration.
class ConfigurationKey final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<ConfigurationKey>& type);

    /// The member's name in the service's answer.
    const std::string& Key() const { return key; }
    /// Nothing until the first update of this run.
    const std::optional<std::string>& LastKnownValue() const { return lastKnownValue; }

    void Subscribe(engine::Callback<std::string> callback) { onValueChanged.Add(std::move(callback)); }
    void Unsubscribe(const engine::Callback<std::string>& callback) { onValueChanged.Remove(callback); }

    void UpdateValue(std::string newValue);

private:
    std::string key;
    std::string description;  ///< A note for whoever edits the data.
    bool invokeOnRepetitiveValues = false;
    engine::Signal<std::string> onValueChanged;
    std::optional<std::string> lastKnownValue;
};

}
