#include "remote/campaigns/config_manager.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "remote/campaigns/hash_utility.h"
#include "remote/http/network_client.h"
#include "remote/json/custom_json_utility.h"
#include "remote/text/characters.h"
#include "remote/text/comma_list.h"

namespace Tolmark::ConfigApi {
namespace {

using engine::Preferences;
using Tools::JsonMap;

constexpr const char* HashPrefix = "ConfigHash_";
constexpr const char* KnownKeysPrefix = "ConfigKnownKeys_";
/// Bytes of the preference file that the campaigns of every module may take together, so that however many a server
/// lists, the player's own choices still fit the file.
constexpr std::size_t MaxStateBytes = 256 << 10;

struct Delivery {
    std::shared_ptr<IConfigModule> module;
    std::vector<ConfigPayload> payloads;
};

/// An answer without campaigns has every hash and cached file forgotten, so only real JSON may say so. The lenient
/// reader finds members in anything that has quotes, a proxy's HTML page included.
JsonMap ReadCampaigns(const std::string& body) {
    std::optional<JsonMap> answer = Core::CustomJsonUtility::TryJsonToDictionary(body);
    if (!answer) throw std::runtime_error("The answer cannot be read.");

    const bool beginsAsMembers = Tools::Trim(body).find_first_of("{\"") == 0;
    const bool holdsCampaigns = std::ranges::any_of(
        answer->Members(), [](const auto& member) { return std::holds_alternative<JsonMap>(member.value); });
    if (!(beginsAsMembers && holdsCampaigns) && !engine::IsJson(body)) {
        throw std::runtime_error("The answer is not JSON.");
    }
    return std::move(*answer);
}

/// Of modules with equal priority, the one registered first. Null if none fits.
Delivery* FindTaker(std::vector<Delivery>& deliveries, const JsonMap& campaign) {
    Delivery* best = nullptr;
    for (Delivery& delivery : deliveries) {
        const bool fits = std::ranges::all_of(delivery.module->RequiredFields(),
                                              [&](const auto& field) { return campaign.Find(field) != nullptr; });
        if (fits && (!best || delivery.module->Priority() > best->module->Priority())) best = &delivery;
    }
    return best;
}

/// The preference that holds the hash of a module's campaign.
std::string HashKey(const std::string& moduleId, const std::string& id) {
    return fmt::format("{}{}_{}", HashPrefix, moduleId, id);
}

bool ValidateIfHashIsNew(const std::string& hashKey, const std::string& hash) {
    return Preferences().GetString(hashKey) != hash;
}

/// Bytes of the preference file, at most: a text as it is written there, with its quotes and escapes, and with three
/// bytes for each that is not UTF-8.
std::size_t StoredSize(const std::string& text) {
    std::size_t size = 2;
    for (const unsigned char letter : text) {
        size += letter < 0x20 ? 6 : letter == '"' || letter == '\\' ? 2 : letter >= 0x80 ? 3 : 1;
    }
    return size;
}

/// What remembering a campaign takes: its hash's entry, and its place in the module's list of known ids.
std::size_t StateSize(const std::string& hashKey, const std::string& id) {
    constexpr std::size_t EntrySyntax = 6;  // indent, colon and space, comma and line break
    constexpr std::size_t HashSize = 34;    // 32 digits and their quotes
    // In the list, the id takes its text without the quotes, and a comma.
    return StoredSize(hashKey) + HashSize + EntrySyntax + StoredSize(id) - 1;
}

void CleanupObsoleteItemHashes(const std::string& moduleId, const std::vector<std::string>& currentActiveKeys) {
    const std::string knownKeys = KnownKeysPrefix + moduleId;
    for (const std::string& id : Tools::SplitAtCommas(Preferences().GetString(knownKeys))) {
        if (std::ranges::count(currentActiveKeys, id) > 0) continue;
        Preferences().DeleteKey(HashKey(moduleId, id));
        engine::LogInfo("[ConfigManager] Cleaned up preferences for removed campaign: {}", id);
    }
    if (currentActiveKeys.empty()) return Preferences().DeleteKey(knownKeys);
    Preferences().SetString(knownKeys, Tools::JoinWithCommas(currentActiveKeys));
}

/// One delivery for each module, in their order. Forgets the campaigns that left, and leaves out those that the
/// campaign state has no room for.
std::vector<Delivery> Route(const JsonMap& answer, const std::vector<std::shared_ptr<IConfigModule>>& modules) {
    std::vector<Delivery> deliveries;
    deliveries.reserve(modules.size());
    for (const auto& module : modules) deliveries.push_back({module});

    std::map<std::string, std::vector<std::string>> activeIds;
    std::size_t stateSize = 0;
    std::size_t leftOut = 0;
    for (const auto& [id, value] : answer.Members()) {
        const auto* campaign = std::get_if<JsonMap>(&value);
        Delivery* taker = campaign ? FindTaker(deliveries, *campaign) : nullptr;
        if (!taker) continue;
        const std::string moduleId = taker->module->ModuleId();
        const std::string hashKey = HashKey(moduleId, id);
        if (stateSize + StateSize(hashKey, id) > MaxStateBytes) {
            ++leftOut;
            continue;
        }
        stateSize += StateSize(hashKey, id);
        const std::string json = Core::CustomJsonUtility::DictionaryToJson(*campaign);
        const std::string hash = HashUtility::GetMd5Hash(json);
        activeIds[moduleId].push_back(id);
        const bool isNew = ValidateIfHashIsNew(hashKey, hash);
        taker->payloads.push_back({id, json, isNew, {hashKey, hash}});
    }
    if (leftOut > 0) {
        engine::LogWarning("[ConfigManager] {} campaigns are left out: remembering them would take more than {} KiB.",
                           leftOut, MaxStateBytes >> 10);
    }

    for (const auto& module : modules) CleanupObsoleteItemHashes(module->ModuleId(), activeIds[module->ModuleId()]);
    Preferences().Flush();
    return deliveries;
}

}

void SeenMark::Store() const {
    if (key.empty() || Preferences().GetString(key) == hash) return;
    Preferences().SetString(key, hash);
    Preferences().Flush();
}

void StoreSeen(const std::vector<ConfigPayload>& payloads) {
    bool isChanged = false;
    for (const auto& [key, hash] : payloads | std::views::transform(&ConfigPayload::seen)) {
        if (key.empty() || Preferences().GetString(key) == hash) continue;
        Preferences().SetString(key, hash);
        isChanged = true;
    }
    if (isChanged) Preferences().Flush();
}

void ConfigManager::RegisterModule(std::shared_ptr<IConfigModule> module) {
    if (module) modules.push_back(std::move(module));
}

engine::Task<bool> ConfigManager::FetchConfigurationsAsync(engine::CancellationToken cancellationToken) {
    return Fetch(this, std::move(cancellationToken));
}

engine::Task<bool> ConfigManager::Fetch(engine::Ref<ConfigManager> manager,
                                        engine::CancellationToken cancellationToken) {
    try {
        const auto request = Core::NetworkClient::Create(manager->apiUrl).WithAPIKey(manager->apiKey).GetAsync();
        const std::string body = co_await request;
        if (body.empty() || !manager) co_return false;

        const std::vector<Delivery> deliveries = Route(ReadCampaigns(body), manager->modules);
        for (const Delivery& delivery : deliveries) {
            if (delivery.payloads.empty()) continue;
            const auto processing = delivery.module->ProcessConfigsAsync(delivery.payloads, cancellationToken);
            co_await processing;
        }
        co_return true;
    } catch (const std::exception& failure) {
        engine::LogError("Failed to fetch configurations: {}", failure.what());
        co_return false;
    }
}

}
