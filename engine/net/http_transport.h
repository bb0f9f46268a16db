#pragma once

#include <deque>
#include <vector>

#include "engine/core/system.h"

namespace engine {

class HttpTransfer;

/// Moves every transfer on once a frame, and never waits for the network. A few run at once and the others wait
/// their turn, in the order in which they were sent, so that a long list of downloads does not open a connection and
/// a file for each.
class HttpTransport final : public System {
public:
    static constexpr std::size_t MostAtOnce = 8;

    ~HttpTransport() override;

    /// Whether any transfer is under way or waiting.
    bool IsBusy() const { return !transfers.empty() || !waiting.empty(); }

private:
    friend class HttpTransfer;

    void OnFrame(float dt) override;

    /// Queues the transfer, and starts as many as there is room for.
    void Add(HttpTransfer& transfer);
    void StartWaiting();
    /// Hands the transfer to libcurl.
    void Start(HttpTransfer& transfer);
    void Remove(HttpTransfer& transfer);

    void* multi = nullptr;                 ///< libcurl's; made for the first transfer.
    std::vector<HttpTransfer*> transfers;  ///< Those that libcurl has.
    std::deque<HttpTransfer*> waiting;
};

}
