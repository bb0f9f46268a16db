/*
 * Creates one shared input system on first use and tracks whether it is enabled, so repeated calls
 * to enable do nothing. Failures while disabling or disposing are logged, not passed on.
 */
#include "control/input/input_manager.h"

#include "control/input/player_input_system.h"
#include "engine/core/world.h"

namespace Logic::Input {
namespace {

struct State {
    std::unique_ptr<PlayerInputSystem> input;
    bool inputEnabled = false;
};

}

PlayerInputSystem& InputManager::Input() {
    auto& state = engine::Use<State>();
    if (!state.input) state.input = std::make_unique<PlayerInputSystem>();
    return *state.input;
}

void InputManager::EnableInputSystem() {
    auto& state = engine::Use<State>();
    if (state.inputEnabled) return;
    Input().Enable();
    // Set after the call, so if Enable throws, the next attempt tries again.
    state.inputEnabled = true;
}

void InputManager::DisableInputSystem() {
    auto& state = engine::Use<State>();
    try {
        if (state.inputEnabled && state.input) state.input->Disable();
    } catch (const std::exception& error) {
        engine::LogError("Error disabling input system: {}", error.what());
    }
    // Cleared even after an error, so that enabling is possible again.
    state.inputEnabled = false;
}

void InputManager::DisposeInputSystem() {
    DisableInputSystem();
    auto& state = engine::Use<State>();
    try {
        if (state.input) state.input->Dispose();
    } catch (const std::exception& error) {
        engine::LogError("Error disposing input system: {}", error.what());
    }
    // The next Input() builds a new system; references from earlier calls must not be used after
    // this.
    state.input = nullptr;
}

}
