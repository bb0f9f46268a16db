#pragma once

#include <string>
#include <vector>

#include "engine/core/cancellation.h"
#include "engine/core/task.h"

namespace Tolmark::ConfigApi {

/// One campaign on its way to a module.
struct ConfigPayload {
    std::string id;
    std::string jsonString;
    bool isNew = false;  ///< This device has not seen the campaign in this form.
};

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

    /// The module must outlive the task.
    virtual engine::Task<> ProcessConfigsAsync(std::vector<ConfigPayload> payloads,
                                               engine::CancellationToken cancellationToken) = 0;
};

}
