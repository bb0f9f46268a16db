#pragma once

#include <string>
#include <vector>

#include "engine/core/cancellation.h"
#include "engine/core/task.h"

namespace Tolmark::ConfigApi {

/// Stores that the player has seen a campaign in its present form, so that it is no longer new.
struct SeenMark {
    /// Written through at once, so that a kill after the campaign has been shown does not bring it again.
    void Store() const;

    std::string key;  ///< The preference.
    std::string hash;
};

/// One campaign on its way to a module.
struct ConfigPayload {
    std::string id;
    std::string jsonString;
    bool isNew = false;  ///< This device has not seen the campaign in this form.
    SeenMark seen;
};

/// The payloads' marks, with one write of the preferences.
void StoreSeen(const std::vector<ConfigPayload>& payloads);

/// Turns campaigns of one kind into typed results.
class IConfigModule {
public:
    virtual ~IConfigModule() = default;

    /// Part of the preference keys of its campaigns.
    virtual std::string ModuleId() const = 0;
    /// The members that a campaign must have to be of its kind.
    virtual std::vector<std::string> RequiredFields() const = 0;
    /// Higher is asked first.
    virtual int Priority() const = 0;

    /// Stores each payload's `seen` once its campaign has reached the player, or never will: a campaign that a
    /// failure or a player who left kept from the screen is new at the next fetch. The module must outlive the task.
    virtual engine::Task<> ProcessConfigsAsync(std::vector<ConfigPayload> payloads,
                                               engine::CancellationToken cancellationToken) = 0;
};

}
