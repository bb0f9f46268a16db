/*
 * Turns campaign payloads into typed messages and hands them to receivers through signals. Both
 * modules parse with one shared helper, which leaves out inactive and unreadable campaigns, and
 * differ in when a campaign is stored as seen. Text messages store the marks of what they will not
 * show as new, then raise the rest with their marks attached. Native messages first wait for their
 * pictures, then raise, and store all the marks last.
 */
#include "remote/campaigns/message_modules.h"

#include <set>

#include "engine/assets/record_json.h"
#include "engine/core/log.h"
#include "foundation/tasks/utility_extensions.h"

namespace Tolmark::ConfigApi {
namespace {

/// A campaign that cannot be read is left out alone, with an error that names it.
template <class Result>
std::vector<Result> ActiveMessages(const std::vector<ConfigPayload>& payloads) {
    std::vector<Result> results;
    for (const ConfigPayload& payload : payloads) {
        try {
            auto config = engine::RecordFromJson<decltype(Result::config)>(payload.jsonString);
            config.id = payload.id;
            // An inactive campaign gives no result, but its payload stays in the caller's list and
            // is marked as seen with the others.
            if (!config.isActive) continue;
            Result& result = results.emplace_back(Result{.config = std::move(config), .isNew = payload.isNew});
            // Only a result type with a `seen` member carries the mark onward, so the same
            // template serves native messages, which have none. A message that is not new keeps a
            // default mark.
            if constexpr (requires { result.seen; }) {
                if (result.isNew) result.seen = payload.seen;
            }
        } catch (const std::exception& failure) {
            engine::LogError("The campaign \"{}\" cannot be read: {}", payload.id, failure.what());
        }
    }
    return results;
}

}

void TextMessageConfig::Describe(engine::TypeBuilder<TextMessageConfig>& type) {
    type.Field("title", &TextMessageConfig::title)
        .Field("message", &TextMessageConfig::message)
        .Field("button", &TextMessageConfig::button)
        .Field("url", &TextMessageConfig::url)
        .Field("urlButton", &TextMessageConfig::urlButton)
        .Field("isActive", &TextMessageConfig::isActive);
}

engine::Task<> TextMessageModule::ProcessConfigsAsync(std::vector<ConfigPayload> payloads, engine::CancellationToken) {
    const auto results = ActiveMessages<TextMessageResult>(payloads);
    // Those that the receiver will show keep their marks for it.
    std::set<std::string> shown;
    for (const TextMessageResult& result : results) shown.insert(result.seen.key);
    // With A new and active, B active but not new, and C inactive, `shown` holds A's key, so A is
    // taken out here and only B and C are stored as seen below.
    std::erase_if(payloads, [&](const ConfigPayload& payload) { return shown.contains(payload.seen.key); });
    StoreSeen(payloads);
    if (!results.empty()) OnTextMessagesReady.Raise(results);
    co_return;
}

void NativeMessageConfig::Describe(engine::TypeBuilder<NativeMessageConfig>& type) {
    type.Field("mediaUrl", &NativeMessageConfig::mediaUrl)
        .Field("clickUrl", &NativeMessageConfig::clickUrl)
        .Field("message", &NativeMessageConfig::message)
        .Field("isActive", &NativeMessageConfig::isActive);
}

NativeMessageModule::NativeMessageModule(std::shared_ptr<FileCacheManager> fileCache)
    : fileCacheManager(std::move(fileCache)) {
    // Checked once here, since `ProcessConfigsAsync` uses the pointer without a test.
    if (!fileCacheManager) throw engine::ArgumentNullError("fileCacheManager");
}

engine::Task<> NativeMessageModule::ProcessConfigsAsync(std::vector<ConfigPayload> payloads,
                                                        engine::CancellationToken cancellationToken) {
    auto results = ActiveMessages<NativeMessageResult>(payloads);
    // With nothing to show there is no picture to wait for, and the payloads are marked at once.
    if (results.empty()) co_return StoreSeen(payloads);

    std::vector<engine::Task<std::string>> downloads;
    downloads.reserve(results.size());
    for (const NativeMessageResult& result : results) {
        downloads.push_back(fileCacheManager->GetOrDownloadFileAsync(result.config.mediaUrl, cancellationToken));
    }
    // Must follow the loop: each request marks its file as wanted, and room made earlier could
    // delete a cached picture that this very list needs.
    fileCacheManager->MakeRoom();
    const auto paths = co_await Core::UtilityExtensions::WhenAllAsync<std::string>(downloads);
    // Matches by index, so `downloads` must keep the order of `results`, with one entry for each.
    for (std::size_t i = 0; i < results.size(); ++i) results[i].localImagePath = paths[i];
    OnNativeMessagesReady.Raise(results);
    // Comes last, so that a failed or cancelled download, which leaves by exception above, stores
    // no marks.
    StoreSeen(payloads);
}

}
