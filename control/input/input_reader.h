#pragma once

#include <string_view>
#include <vector>

#include "control/input/player_input_system.h"
#include "engine/core/asset.h"
#include "engine/core/component.h"

namespace Logic::Input {

/// Turns the notifications of one action map into raises of event channels. It is bound while it is loaded.
class InputReader : public engine::Asset {
public:
    /// Binds to the shared wrapper, as the only receiver of its map, and enables that map. Does nothing while bound.
    virtual void SetupInput();
    /// Disables the map and unbinds.
    virtual void CleanupInput();

protected:
    struct Texts {
        std::string_view setup, cleanup, setupError;
    };

    explicit InputReader(Texts ownTexts) : texts(ownTexts) {}

    void OnEnable() override { SetupInput(); }
    void OnDisable() override { CleanupInput(); }

private:
    virtual void Bind(PlayerInputSystem& wrapper) = 0;
    virtual void Unbind(PlayerInputSystem& wrapper) = 0;

    Texts texts;
    engine::Ref<PlayerInputSystem> input;
    bool isSetup = false;
};

/// A reader of the map that `Accessor` gives.
template <class Receiver, auto Accessor>
class MapReader : public InputReader, public Receiver {
protected:
    using InputReader::InputReader;

private:
    void Bind(PlayerInputSystem& wrapper) final {
        (wrapper.*Accessor)().SetCallbacks(this);
        (wrapper.*Accessor)().Enable();
    }

    void Unbind(PlayerInputSystem& wrapper) final {
        (wrapper.*Accessor)().Disable();
        (wrapper.*Accessor)().RemoveCallbacks(this);
    }
};

/// Switches the input on, and binds the scene's readers afresh.
class InputSystemBootstrap final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<InputSystemBootstrap>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<engine::Ref<InputReader>> readers;
};

}
