#pragma once

#include "engine/canvas/controls/selectable.h"

namespace engine {

class Toggle final : public Selectable {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    bool IsOn() const { return isOn; }
    /// Raises `onValueChanged` if that is a change.
    void SetIsOn(bool value);
    void SetIsOnSilently(bool value);

    SceneEvent<bool> onValueChanged;

private:
    void OnCreate() override;
    void OnPointerClick(const PointerEvent& event) override;

    bool isOn = false;
    Ref<SceneObject> onMark;   ///< Active while it is on.
    Ref<SceneObject> offMark;  ///< Active while it is off.
};

}
