#pragma once

#include <vector>

#include "engine/core/system.h"

namespace engine {

class HttpTransfer;

/// Moves every transfer on once a frame, and never waits for the network.
class HttpTransport final : public System {
public:
    ~HttpTransport() override;

    /// Whether any transfer is under way.
    bool IsBusy() const { return !transfers.empty(); }

private:
    friend class HttpTransfer;

    void OnFrame(float dt) override;

    void Add(HttpTransfer& transfer);
    void Remove(HttpTransfer& transfer);

    void* multi = nullptr;  ///< libcurl's; made for the first transfer.
    std::vector<HttpTransfer*> transfers;
};

}
