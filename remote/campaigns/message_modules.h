#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "remote/campaigns/config_module.h"
#include "remote/campaigns/file_cache_manager.h"

namespace Tolmark::ConfigApi {

struct TextMessageConfig {
    static void Describe(engine::TypeBuilder<TextMessageConfig>& type);

    std::string id;  ///< The campaign's key in the answer; its own "id" is not read.
    std::string title;
    std::string message;
    std::string button;
    std::string url;
    std::string urlButton;
    bool isActive = false;
};

struct TextMessageResult {
    TextMessageConfig config;
    bool isNew = false;
    SeenMark seen;  ///< For whoever puts a new message on the screen to store then.
};

/// Takes every campaign that no other module wants. A new message counts as seen only once its receiver stores its
/// mark; the others are seen as they are delivered.
class TextMessageModule final : public IConfigModule {
public:
    std::string ModuleId() const override { return "TextMessages"; }
    std::vector<std::string> RequiredFields() const override { return {}; }
    int Priority() const override { return 0; }
    engine::Task<> ProcessConfigsAsync(std::vector<ConfigPayload> payloads,
                                       engine::CancellationToken cancellationToken) override;

    /// The active messages; never raised with none.
    engine::Signal<std::vector<TextMessageResult>> OnTextMessagesReady;
};

struct NativeMessageConfig {
    static void Describe(engine::TypeBuilder<NativeMessageConfig>& type);

    std::string id;  ///< The campaign's key in the answer; its own "id" is not read.
    std::string mediaUrl;
    std::string clickUrl;
    std::string message;
    bool isActive = false;
};

struct NativeMessageResult {
    NativeMessageConfig config;
    std::string localImagePath;
    bool isNew = false;
};

/// Takes the campaigns that have a picture, and fetches the pictures. If one fails, no message is delivered.
class NativeMessageModule final : public IConfigModule {
public:
    explicit NativeMessageModule(std::shared_ptr<FileCacheManager> fileCache);

    std::string ModuleId() const override { return "NativeMessages"; }
    std::vector<std::string> RequiredFields() const override { return {"mediaUrl"}; }
    int Priority() const override { return 10; }
    engine::Task<> ProcessConfigsAsync(std::vector<ConfigPayload> payloads,
                                       engine::CancellationToken cancellationToken) override;

    /// The active messages; never raised with none.
    engine::Signal<std::vector<NativeMessageResult>> OnNativeMessagesReady;

private:
    std::shared_ptr<FileCacheManager> fileCacheManager;
};

}
