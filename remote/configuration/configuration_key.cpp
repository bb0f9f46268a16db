/*
 * Stores each update of a remote value and raises the signal for a changed one, or for a repeated
 * one if the key asks for it.
 */
#include "remote/configuration/configuration_key.h"

#include "engine/core/type_builder.h"

namespace Tolmark::Tools {

void ConfigurationKey::Describe(engine::TypeBuilder<ConfigurationKey>& type) {
    type.Field("key", &ConfigurationKey::key)
        .Field("description", &ConfigurationKey::description)
        .Field("invokeOnRepetitiveValues", &ConfigurationKey::invokeOnRepetitiveValues)
        .State("lastKnownValue", &ConfigurationKey::lastKnownValue)
        .Method("UpdateValue", &ConfigurationKey::UpdateValue);
}

void ConfigurationKey::UpdateValue(std::string newValue) {
    // The first update counts as a change even if the text is empty, since nothing was stored
    // before.
    const bool hasChanged = std::exchange(lastKnownValue, newValue) != newValue;
    if (hasChanged || invokeOnRepetitiveValues) onValueChanged.Raise(newValue);
}

}
