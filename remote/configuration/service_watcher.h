#pragma once

#include "engine/core/component.h"
#include "engine/core/scene_event.h"

namespace Tolmark::Tools {

/// Invokes its event once, as soon as the configuration service is known to be answering. A scene starts its other
/// requests from it, so that a game without a network does not make them only to log their failure.
class ServiceWatcher final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ServiceWatcher>& type);

    engine::SceneEvent<> onReachable;

private:
    void OnFirstFrame() override { StartRoutine(WatchRoutine()); }
    engine::Routine WatchRoutine();
};

}
