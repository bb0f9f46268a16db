#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "remote/campaigns/config_module.h"

namespace Tolmark::ConfigApi {

/// Fetches every campaign that the service offers, tells which are new on this device, and hands each to the module of
/// highest priority that can take it.
class ConfigManager final : public engine::Object {
public:
    ConfigManager(std::string url, std::string key) : apiUrl(std::move(url)), apiKey(std::move(key)) {}

    /// Null is ignored.
    void RegisterModule(std::shared_ptr<IConfigModule> module);

    /// True if the fetch and every module succeeded; failures are logged. The token reaches only the modules. An
    /// answer that arrives after the manager is gone is dropped, so that its campaigns are still new the next time.
    engine::Task<bool> FetchConfigurationsAsync(engine::CancellationToken cancellationToken = {});

private:
    static engine::Task<bool> Fetch(engine::Ref<ConfigManager> manager, engine::CancellationToken cancellationToken);

    std::string apiUrl;
    std::string apiKey;
    std::vector<std::shared_ptr<IConfigModule>> modules;
};

}
