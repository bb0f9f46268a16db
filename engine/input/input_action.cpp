/*
 * Turns the state of controls into started, performed and canceled notifications. Update compares
 * the newest change index among the bound controls with the one seen last, lets ReadStrongest
 * choose among the bindings' readings, and raises signals according to the action's type.
 * `isActive` and `current` carry the state from one update to the next, and Cancel resets them but
 * keeps the control. Begin has to run first, as it sets which changes count as already seen.
 */
#include "engine/input/input_action.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/core/log.h"
#include "engine/input/input_devices.h"

namespace engine {

InputAction::Reading InputAction::Read(const Binding& binding) {
    // A value held by a button counts from the press on: of a delta, only what arrived after the button went down.
    std::optional<std::uint64_t> pressed;
    for (const Control* button : binding.heldButtons) {
        // The earliest press counts: with buttons pressed at changes 12 and 20, `pressed` stays
        // 12, so the second button cuts off no motion.
        if (button->IsPressed()) pressed = std::min(pressed.value_or(button->changeIndex), button->changeIndex);
    }

    Reading reading;
    Vector3 positive;
    Vector3 negative;
    for (const auto& [control, stickDirection, partDirection] : binding.sources) {
        if (control->device == Device::Keyboard && Devices().IsTyping()) continue;
        Vector3 value = control->Value();
        if (pressed) value -= Devices().MotionUpTo(*control, *pressed);
        // Keeps only the share along the direction, as a positive x: a stick at (-0.6, 0.3) reads
        // 0.6 for left and 0 for right. A part's direction then turns that length into its own
        // axis.
        if (stickDirection != Vector3()) value = {std::max(0.0f, glm::dot(value, stickDirection)), 0, 0};
        if (partDirection != Vector3()) value = partDirection * glm::length(value);
        // Extremes are kept per sign and not summed: two keys for "up" still give 1, while left
        // and right together give -1 + 1 = 0.
        positive = glm::max(positive, value);
        negative = glm::min(negative, value);
        if (!reading.control || control->changeIndex > reading.control->changeIndex) reading.control = control;
    }
    reading.value = positive + negative;
    // Only the value is cleared. The control stays, so that there is one to name when the action
    // is canceled.
    if (!binding.heldButtons.empty() && !pressed) reading.value = {};

    // Two keys together point diagonally, but no further than one.
    const bool isComposite = binding.sources.size() > 1;
    if (isComposite && SquaredLength(reading.value) > 1) reading.value = glm::normalize(reading.value);
    // Scaled after the cap, so that a composite with a scale of 2 can reach 2.
    reading.value *= binding.scale;
    return reading;
}

InputAction::Reading InputAction::ReadStrongest() const {
    // A pass-through action has no contest: the latest change is its value.
    const auto rank = [this](const Reading& reading) {
        return std::pair(type == ActionType::PassThrough ? 0 : SquaredLength(reading.value),
                         reading.control ? reading.control->changeIndex : 0);
    };
    Reading strongest{{}, current.control};
    for (const Binding& binding : bindings) {
        const Reading reading = Read(binding);
        // Ties must win: the starting entry carries the current control's change index, so a
        // pass-through binding of that same control ranks equal to it, and would otherwise lose to
        // the entry's zero value.
        if (reading.control && rank(reading) >= rank(strongest)) strongest = reading;
    }
    return strongest;
}

std::vector<const Control*> InputAction::CaptureButtons() const {
    const auto isPointerMotion = [](const BindingSource& source) { return source.control->path == "<Mouse>/delta"; };
    std::vector<const Control*> buttons;
    for (const Binding& binding : bindings) {
        if (std::ranges::any_of(binding.sources, isPointerMotion)) {
            std::ranges::copy(binding.heldButtons, std::back_inserter(buttons));
        }
    }
    return buttons;
}

// Change indices only grow, so this maximum differs from the last one seen just when a bound
// control has changed since.
std::uint64_t InputAction::LatestChange() const {
    std::uint64_t latest = 0;
    for (const Binding& binding : bindings) {
        for (const BindingSource& source : binding.sources) latest = std::max(latest, source.control->changeIndex);
        for (const Control* button : binding.heldButtons) latest = std::max(latest, button->changeIndex);
    }
    return latest;
}

void InputAction::Begin() {
    // Without the check, what is held already counts only from its next change.
    seenChange = initialStateCheck ? 0 : LatestChange();
    Devices().MarkChanged();
}

void InputAction::Update() {
    const std::uint64_t latest = LatestChange();
    const bool hasChanged = std::exchange(seenChange, latest) != latest;
    // An active action goes on even without a change of its own: when typing starts, its keys stop
    // counting and it has to be canceled.
    if (!hasChanged && !isActive) return;

    const Reading previous = std::exchange(current, ReadStrongest());
    const float strength = glm::length(current.value);
    // Returns before `isActive` is ever set, so a pass-through action is never canceled and is
    // performed only on a change.
    if (type == ActionType::PassThrough) return Notify(performed, ActionPhase::Performed);
    if (type == ActionType::Button ? strength < PressPoint : strength == 0) return Cancel();

    if (!std::exchange(isActive, true)) {
        Notify(started, ActionPhase::Started);
        // A listener of `started` may have disabled the map, which cancels the action; `performed`
        // must not follow then.
        if (isActive) Notify(performed, ActionPhase::Performed);
    } else if (type == ActionType::Value ? hasChanged || previous.value != current.value
                                         : glm::dot(previous.value, current.value) < 0) {
        // A held button is performed again only when an opposite binding takes over, as from one steering key to the
        // other.
        Notify(performed, ActionPhase::Performed);
    }
}

// Also called for idle actions, where it raises nothing. The flag is cleared before the listeners
// run, and they get a zero value with the last control.
void InputAction::Cancel() {
    current.value = {};
    if (std::exchange(isActive, false)) Notify(canceled, ActionPhase::Canceled);
}

void InputAction::Notify(const Signal<ActionContext>& signal, ActionPhase phase) const {
    // Without a control there is nothing for the context's reference to bind to, so no signal is
    // raised.
    if (current.control) Guarded(nullptr, [&] { signal.Raise({phase, current.value, *current.control}); });
}

}
