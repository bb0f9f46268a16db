/*
 * Registers three groups of types with the engine and adds a start-up hook that clears the
 * toolkit's static state. Simple names such as BoolVariable occur in all three groups, so each
 * group has its own function with its own using directives; in one shared scope those names would
 * be ambiguous. RegisterFoundationTypes is the entry point and fixes the order of the groups.
 */
#include "foundation/registration.h"

#include "foundation/commands/coroutine_command_invoker.h"
#include "foundation/events/mapped_channels.h"
#include "foundation/events/typed_channels.h"
#include "foundation/factories/spawners.h"
#include "foundation/references/component_reference.h"
#include "foundation/references/so_reference.h"
#include "foundation/services/event_bus.h"
#include "foundation/services/scoped_service_locator.h"
#include "foundation/tasks/awaitable_task.h"
#include "foundation/variables/observed_variables.h"
#include "foundation/variables/variables.h"

namespace Tolmark::Core {

// EventBus and ServiceLocator keep their ResetStatics private and befriend a struct of exactly
// this name in this namespace, so renaming or moving it breaks the build. ServiceLocator means the
// toolkit's scoped one here, so the registry in Logic::Global is not touched.
struct StartUp {
    static void ResetStatics() {
        ServiceLocator::ResetStatics();
        EventBus::ResetStatics();
    }
};

}

namespace {

void RegisterOwnTypes() {
    using namespace Logic::Global;
    engine::RegisterTypes<VoidEventChannel, BoolEventChannel, FloatEventChannel, IntEventChannel, TransformEventChannel,
                          Vector2EventChannel, VoidEventListener, BoolEventListener, FloatEventListener,
                          IntEventListener, TransformEventListener, Vector2EventListener, ComponentReference,
                          SOReference, AwaitableTaskLoader, GOSpawner>();
    engine::RegisterTypes<Logic::Factory::GameObjectFactory, Logic::Factory::UIFactory, Logic::UI::UIReference,
                          Logic::UI::UISpawner>();

    using namespace Data::Global;
    engine::RegisterTypes<BoolVariable, EmptyVariable, FloatVariable, IntVariable, StringVariable, AwaitableTask>();
}

void RegisterToolkitTypes() {
    using namespace Tolmark::Tools;
    engine::RegisterTypes<BoolVariable, EmptyVariable, FloatVariable, IntVariable, StringVariable>();
}

void RegisterToolkitCoreTypes() {
    using namespace Tolmark::Core;
    // The variables here derive from those in Tolmark::Tools and add no members, but they are
    // types of their own and need their own registration.
    engine::RegisterTypes<VoidEventChannel, BoolEventChannel, FloatEventChannel, IntEventChannel, StringEventChannel,
                          TransformEventChannel, Vector2EventChannel, VoidEventListener, BoolEventListener,
                          FloatEventListener, IntEventListener, StringEventListener, TransformEventListener,
                          Vector2EventListener, BoolVariable, EmptyVariable, FloatVariable, IntVariable, StringVariable,
                          CoroutineCommandInvoker>();
}

}

void RegisterFoundationTypes() {
    RegisterOwnTypes();  // First, so that the simple names are the game's.
    RegisterToolkitTypes();
    RegisterToolkitCoreTypes();
    engine::World::AddStartUpHook(&Tolmark::Core::StartUp::ResetStatics);
}
