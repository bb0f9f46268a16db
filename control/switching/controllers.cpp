/*
 * Passes control between the controllers of a scene. On its first frame each instance either
 * switches itself off or, if marked as default, registers with the manager and is activated. Later
 * changes go through ActivateController, which switches the old one off, the new one on, and then
 * tells the row listening for that id.
 */
#include "control/switching/controllers.h"

namespace Logic::Controller {

void ControllerInstance::Describe(engine::TypeBuilder<ControllerInstance>& type) {
    type.Field("controllerId", &ControllerInstance::controllerId)
        .Field("isDefault", &ControllerInstance::isDefault)
        .Field("onControllerEnable", &ControllerInstance::onControllerEnable)
        .Field("onControllerDisable", &ControllerInstance::onControllerDisable)
        .Method("EnableController", &ControllerInstance::EnableController)
        .Method("DisableController", &ControllerInstance::DisableController);
}

void ControllerInstance::OnFirstFrame() {
    if (!isDefault) return DisableController();
    ControllerManager& manager = *ControllerManager::Instance();
    manager.SetDefaultController(this);
    // If two instances are marked as default, the one whose first frame comes later wins, and this
    // call switches the earlier one off.
    manager.ActivateController(this);
}

void ControllerData::Describe(engine::TypeBuilder<ControllerData>& type) {
    type.Field("controllerId", &ControllerData::controllerId)
        .Field("onControllerChange", &ControllerData::onControllerChange);
}

void ControllerManager::Describe(engine::TypeBuilder<ControllerManager>& type) {
    type.Field("controllerData", &ControllerManager::controllerData)
        .State("activeController", &ControllerManager::activeController)
        .State("defaultController", &ControllerManager::defaultController)
        .Method("SetDefaultController", &ControllerManager::SetDefaultController)
        .Method("ActivateController", &ControllerManager::ActivateController);
}

engine::Ref<IController> ControllerManager::DefaultController() const {
    if (!defaultController) engine::LogInfo("No default controller set!");
    return defaultController;
}

void ControllerManager::ActivateController(engine::Ref<IController> controller) {
    // Disabling comes before enabling, so something that both controllers' events touch ends up as
    // the new one wants it.
    if (activeController) activeController->DisableController();
    // Stored before the enable event fires, so a listener that asks for the active controller gets
    // the new one.
    activeController = controller;
    if (!controller) return;
    controller->EnableController();

    const auto row = std::ranges::find(controllerData, controller->ControllerId(), &ControllerData::controllerId);
    if (row != controllerData.end()) row->onControllerChange.Invoke(controller);
}

}
