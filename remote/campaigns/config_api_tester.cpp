#include "remote/campaigns/config_api_tester.h"

#include "engine/core/type_builder.h"

namespace Tolmark::ConfigApi::Tests {

using engine::LogInfo;

void ConfigApiTester::Describe(engine::TypeBuilder<ConfigApiTester>& type) {
    type.Field("apiUrl", &ConfigApiTester::apiUrl).Field("apiKey", &ConfigApiTester::apiKey);
}

void ConfigApiTester::OnDestroy() {
    lifetime.Cancel();
    if (textModule) textModule->OnTextMessagesReady.Remove({this, &ConfigApiTester::HandleTextMessages});
    if (nativeModule) nativeModule->OnNativeMessagesReady.Remove({this, &ConfigApiTester::HandleNativeMessages});
}

engine::Task<> ConfigApiTester::FetchAsync() {
    fileCache = std::make_shared<FileCacheManager>();
    configManager.emplace(apiUrl, apiKey);

    textModule = std::make_shared<TextMessageModule>();
    textModule->OnTextMessagesReady.Add({this, &ConfigApiTester::HandleTextMessages});
    configManager->RegisterModule(textModule);

    nativeModule = std::make_shared<NativeMessageModule>(fileCache);
    nativeModule->OnNativeMessagesReady.Add({this, &ConfigApiTester::HandleNativeMessages});
    configManager->RegisterModule(nativeModule);

    LogInfo("[ConfigApiTester] Fetching batched configurations...");
    const bool hasSucceeded = co_await configManager->FetchConfigurationsAsync(lifetime.Token());
    if (!hasSucceeded) co_return;
    LogInfo("[ConfigApiTester] Fetch succeeded. Initiating file cache sweep...");
    fileCache->PurgeUnusedFiles();
    LogInfo("[ConfigApiTester] Fetch and cleanup process complete!");
}

void ConfigApiTester::HandleTextMessages(const std::vector<TextMessageResult>& results) {
    LogInfo("--- RECEIVED {} TEXT MESSAGES ---", results.size());
    // The log is this tester's screen.
    for (const auto& [config, isNew, seen] : results) {
        LogInfo("[{}] Is New: {} | Message: {}", config.id, isNew, config.message);
        seen.Store();
    }
}

void ConfigApiTester::HandleNativeMessages(const std::vector<NativeMessageResult>& results) {
    LogInfo("--- RECEIVED {} NATIVE MESSAGES ---", results.size());
    for (const auto& [config, path, isNew] : results) LogInfo("[{}] Is New: {} | Path: {}", config.id, isNew, path);
}

}
