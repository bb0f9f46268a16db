#pragma once

#include <optional>

#include "engine/core/component.h"
#include "remote/campaigns/config_manager.h"
#include "remote/campaigns/message_modules.h"

namespace Tolmark::ConfigApi::Tests {

/// Fetches the campaigns once and logs them, to try out a service. No shipped scene uses it.
class ConfigApiTester final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ConfigApiTester>& type);

private:
    void OnFirstFrame() override { FetchAsync(); }
    void OnDestroy() override;

    engine::Task<> FetchAsync();
    void HandleTextMessages(const std::vector<TextMessageResult>& results);
    void HandleNativeMessages(const std::vector<NativeMessageResult>& results);

    std::string apiUrl = "https://example.com/api/v1";
    std::string apiKey = "INSERT_YOUR_64_HEX_KEY_HERE";
    std::optional<ConfigManager> configManager;
    std::shared_ptr<TextMessageModule> textModule;
    std::shared_ptr<NativeMessageModule> nativeModule;
    std::shared_ptr<FileCacheManager> fileCache;
    engine::CancellationSource lifetime;
};

}
