#pragma once

#include "control/switching/controllers.h"
#include "engine/physics/contacts.h"
#include "foundation/factories/factories.h"

namespace Logic::Controller {

/// Notices a controller whose trigger its object enters, shows that controller's icon, and on request enters it or
/// returns to the default one. It needs a rigid body on its object. Leaving any controller's trigger makes it forget.
class ControllerSwitcher final : public engine::Component, public engine::TriggerListener {
public:
    struct ControllerUIData {
        static void Describe(engine::TypeBuilder<ControllerUIData>& type);

        Global::IdentityKey controllerId;
        engine::Ref<Data::Global::StringVariable> iconId;  ///< The icon's element id in the factory.
        engine::Ref<UI::UIReference> icon;
    };

    static void Describe(engine::TypeBuilder<ControllerSwitcher>& type);

    /// Wires and hides the icons, which must exist by now; it stops at the first that does not.
    void Initialize();
    void Switch();

    engine::SceneEvent<engine::Ref<engine::Transform>> getControllerTransform;

private:
    void OnTriggerEnter(engine::Collider& other) override { Check(other, true); }
    void OnTriggerExit(engine::Collider& other) override { Check(other, false); }

    void Check(engine::Collider& collider, bool isEntering);
    void ToggleIcon(const engine::Ref<IController>& controller, bool show) const;

    std::vector<ControllerUIData> controllerUIData;
    engine::Ref<Factory::UIFactory> factory;

    engine::Ref<IController> detectedController;
    bool detected = false;
    bool switched = false;
};

}
