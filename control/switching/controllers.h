#pragma once

#include <vector>

#include "engine/core/scene_event.h"
#include "foundation/references/keyed_rows.h"
#include "foundation/singletons/singleton.h"

namespace Logic::Controller {

/// Something that the player can be in control of: the character, a car, the helicopter.
class IController {
public:
    virtual ~IController() = default;

    virtual Global::IdentityKey ControllerId() const = 0;
    virtual void EnableController() = 0;
    virtual void DisableController() = 0;
};

/// A controller whose switching on and off is wired in the scene. All but the default one start switched off.
class ControllerInstance final : public engine::Component, public IController {
public:
    static void Describe(engine::TypeBuilder<ControllerInstance>& type);

    Global::IdentityKey ControllerId() const override { return controllerId; }
    void EnableController() override { onControllerEnable.Invoke(); }
    void DisableController() override { onControllerDisable.Invoke(); }

    engine::SceneEvent<> onControllerEnable;
    engine::SceneEvent<> onControllerDisable;

private:
    void OnFirstFrame() override;

    Global::IdentityKey controllerId;
    bool isDefault = false;
};

struct ControllerData {
    static void Describe(engine::TypeBuilder<ControllerData>& type);

    Global::IdentityKey controllerId;
    engine::SceneEvent<engine::Ref<IController>> onControllerChange;
};

/// Keeps at most one controller active.
class ControllerManager final : public Global::Singleton<ControllerManager> {
public:
    static void Describe(engine::TypeBuilder<ControllerManager>& type);

    const engine::Ref<IController>& ActiveController() const { return activeController; }
    engine::Ref<IController> DefaultController() const;
    void SetDefaultController(engine::Ref<IController> controller) { defaultController = controller; }
    /// Disables the active one first, even if it is the same. Null leaves none active.
    void ActivateController(engine::Ref<IController> controller);

private:
    std::vector<ControllerData> controllerData;
    engine::Ref<IController> activeController;
    engine::Ref<IController> defaultController;
};

}
