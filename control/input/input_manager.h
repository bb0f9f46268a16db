#pragma once

namespace Logic::Input {

class PlayerInputSystem;

/// Holds the one wrapper that all readers share.
class InputManager {
public:
    InputManager() = delete;

    /// Made on first use.
    static PlayerInputSystem& Input();
    /// Enables all maps; does nothing the second time.
    static void EnableInputSystem();
    static void DisableInputSystem();
    /// Logs its own failures.
    static void DisposeInputSystem();
};

}
