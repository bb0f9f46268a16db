/*
 * Ties input readers to the shared wrapper and lets them go again, with one flag deciding which of
 * the two calls may act. A setup that finds no wrapper or throws is logged and leaves the flag
 * down, so a later call tries again.
 */
#include "control/input/input_reader.h"

#include "control/input/input_manager.h"
#include "engine/core/type_builder.h"

namespace Logic::Input {

void InputReader::SetupInput() {
    if (isSetup) return;
    try {
        input = InputManager::Input();
        if (!input) return engine::LogWarning("Input system not initialized");
        Bind(*input);
        isSetup = true;
        engine::LogInfo("{}", texts.setup);
    } catch (const std::exception& error) {
        engine::LogError("{}{}", texts.setupError, error.what());
    }
}

void InputReader::CleanupInput() {
    if (!isSetup) return;
    try {
        if (input) {
            Unbind(*input);
            engine::LogInfo("{}", texts.cleanup);
        }
    } catch (const std::exception& error) {
        engine::LogError("Error cleaning up input: {}", error.what());
    }
    // Also reached when unbinding threw, so that the reader counts as unbound and can be set up
    // again.
    input = nullptr;
    isSetup = false;
}

void InputSystemBootstrap::Describe(engine::TypeBuilder<InputSystemBootstrap>& type) {
    type.Field("readers", &InputSystemBootstrap::readers);
}

void InputSystemBootstrap::OnEnable() {
    InputManager::EnableInputSystem();
    for (const auto& reader : readers) {
        if (!reader) continue;
        // A reader may have bound itself on loading, and SetupInput() returns at once while it is
        // bound.
        reader->CleanupInput();
        reader->SetupInput();
    }
}

void InputSystemBootstrap::OnDisable() {
    for (const auto& reader : readers) {
        if (reader) reader->CleanupInput();
    }
}

}
