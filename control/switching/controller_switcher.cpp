/*
 * Lets the player step into a controller nearby and back out by pressing an icon. Initialize wires
 * each icon's button to Switch and hides the icon. Trigger contacts then go through Check, which
 * remembers the controller and shows its icon, and Switch hands control to the manager. Initialize
 * must come first, since until then the rows have no icon to show.
 */
#include "control/switching/controller_switcher.h"

#include "engine/canvas/controls/button.h"
#include "engine/physics/collider.h"

namespace Logic::Controller {

void ControllerSwitcher::ControllerUIData::Describe(engine::TypeBuilder<ControllerUIData>& type) {
    type.Field("controllerId", &ControllerUIData::controllerId)
        .Field("iconId", &ControllerUIData::iconId)
        .Heading("Debug:")
        .State("icon", &ControllerUIData::icon);
}

void ControllerSwitcher::Describe(engine::TypeBuilder<ControllerSwitcher>& type) {
    type.Field("controllerUIData", &ControllerSwitcher::controllerUIData)
        .Field("factory", &ControllerSwitcher::factory)
        .Field("getControllerTransform", &ControllerSwitcher::getControllerTransform)
        .State("detectedController", &ControllerSwitcher::detectedController)
        .State("detected", &ControllerSwitcher::detected)
        .State("switched", &ControllerSwitcher::switched)
        .Method("Initialize", &ControllerSwitcher::Initialize)
        .Method("Switch", &ControllerSwitcher::Switch);
}

void ControllerSwitcher::Initialize() {
    for (ControllerUIData& row : controllerUIData) {
        row.icon = factory->GetFirstSpawnedElement(row.iconId->value);
        if (!row.icon) return;
        if (const auto button = row.icon->Owner().GetComponent<engine::Button>()) {
            // Clearing first keeps a repeated Initialize from adding Switch twice, which would
            // make one press switch over and straight back.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener({this, &ControllerSwitcher::Switch});
        } else {
            engine::LogInfo("ControllerSwitcher could not find button in UI element");
        }
        row.icon->Owner().SetActive(false);
    }
}

void ControllerSwitcher::Switch() {
    if (!detected) return;
    ControllerManager& manager = *ControllerManager::Instance();
    // This may be null. ToggleIcon then does nothing, and the manager is left with no active
    // controller.
    const engine::Ref<IController> defaultController = manager.DefaultController();
    // The icon shown belongs to the controller being left, which the next press brings back. With
    // `switched` false, the default's icon appears and the detected controller is activated; the
    // next press does the reverse.
    ToggleIcon(switched ? detectedController : defaultController, true);
    manager.ActivateController(switched ? defaultController : detectedController);
    switched = !switched;
}

void ControllerSwitcher::Check(engine::Collider& collider, bool isEntering) {
    const auto controller = collider.Owner().GetComponent<IController>();
    // Colliders without a controller are ignored, so brushing against scenery does not erase a
    // detection.
    if (!controller) return;
    ToggleIcon(controller, isEntering);
    detected = isEntering;
    detectedController = isEntering ? controller : nullptr;
    if (isEntering) getControllerTransform.Invoke(collider.GetTransform());
}

void ControllerSwitcher::ToggleIcon(const engine::Ref<IController>& controller, bool show) const {
    if (!controller) return;
    const auto row = std::ranges::find(controllerUIData, controller->ControllerId(), &ControllerUIData::controllerId);
    // A controller without a row, or whose row has no icon yet, is simply not shown.
    if (row != controllerUIData.end() && row->icon) row->icon->Owner().SetActive(show);
}

}
