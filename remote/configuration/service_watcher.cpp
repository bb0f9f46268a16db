/*
 * Looks up the manager once, then asks it every frame until the service is reachable. Without a
 * manager the routine ends and the event stays silent.
 */
#include "remote/configuration/service_watcher.h"

#include "remote/configuration/configuration_manager.h"

namespace Tolmark::Tools {

void ServiceWatcher::Describe(engine::TypeBuilder<ServiceWatcher>& type) {
    type.Field("onReachable", &ServiceWatcher::onReachable);
}

engine::Routine ServiceWatcher::WatchRoutine() {
    const auto manager = ConfigurationManager::Instance();
    while (manager && !manager->IsReachable()) co_await engine::NextFrame();
    if (manager) onReachable.Invoke();
}

}
