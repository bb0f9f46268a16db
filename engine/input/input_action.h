#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/input/control.h"

namespace engine {

enum class ActionType {
    Button,       ///< Started and performed on press, canceled on release.
    Value,        ///< Started and performed when it leaves zero, performed on each change, canceled on its return.
    PassThrough,  ///< Performed on each change, and nothing else.
};

enum class ActionPhase { Started, Performed, Canceled };

/// One notification of an action.
struct ActionContext {
    bool IsPerformed() const { return phase == ActionPhase::Performed; }
    float ReadFloat() const { return value.x; }
    Vector2 ReadVector2() const { return value; }
    bool ReadButton() const { return glm::length(value) >= PressPoint; }

    ActionPhase phase;
    Vector3 value;
    const Control& control;  ///< The one that caused it.
};

/// A control, or one direction of a stick, and what it adds to a binding.
struct BindingSource {
    const Control* control;
    Vector3 stickDirection;  ///< Zero for the whole control.
    Vector3 partDirection;   ///< Of its part in a composite; zero outside one.
};

/// One way to drive an action: a control, or a composite of several.
struct Binding {
    std::vector<BindingSource> sources;
    float scale = 1;
    /// Unless one of these is pressed, the binding reads zero; of a delta it reads what came after the press.
    std::vector<const Control*> heldButtons;
};

/// Something that the player can do. Of several bindings the strongest wins, and among equals the latest.
class InputAction {
public:
    InputAction(std::string actionName, ActionType actionType, bool checksInitialState)
        : name(std::move(actionName)), type(actionType), initialStateCheck(checksInitialState) {}

    const std::string& Name() const { return name; }

    Signal<ActionContext> started;
    Signal<ActionContext> performed;
    Signal<ActionContext> canceled;

private:
    friend class ActionAsset;
    friend class ActionMap;

    struct Reading {
        Vector3 value;
        const Control* control = nullptr;
    };

    static Reading Read(const Binding& binding);
    Reading ReadStrongest() const;
    /// The buttons that let the mouse look around while they are held, and capture its pointer for that time.
    std::vector<const Control*> CaptureButtons() const;
    std::uint64_t LatestChange() const;

    void Begin();
    void Update();
    void Cancel();
    void Notify(const Signal<ActionContext>& signal, ActionPhase phase) const;

    std::string name;
    ActionType type;
    bool initialStateCheck;
    std::vector<Binding> bindings;

    Reading current;
    std::uint64_t seenChange = 0;
    bool isActive = false;
};

}
