#pragma once

#include "engine/core/listed_component.h"

namespace engine {

/// Looks along its object's z. Of the enabled cameras (`Camera::AllEnabled()`), the one enabled last fills the screen.
class Camera final : public ListedComponent<Camera> {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// Degrees from the bottom of the screen to its top.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float value) { fieldOfView = value; }
    float NearClip() const { return nearClip; }
    float FarClip() const { return farClip; }
    void SetFarClip(float value) { farClip = value; }

private:
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
};

}
