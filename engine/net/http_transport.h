#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/system.h"

namespace engine {

class HttpTransfer;

/// Moves every transfer on once a frame, and never waits for the network. A transfer waits for its turn in the queue
/// that its request names, behind those sent before it there, and one that names no queue waits for none. Beyond those
/// bounds a guard holds the transfers open at once, each with a connection and maybe a file, well within a process's
/// descriptors; those that it holds back start in the order in which they were sent.
class HttpTransport final : public System {
public:
    /// Transfers open at once, of every queue.
    static constexpr std::size_t MostOpen = 32;
    /// Of those, the most that named queues may hold together, so that a transfer that names none never waits for them.
    static constexpr std::size_t MostQueued = 24;

    ~HttpTransport() override;

    /// Whether any transfer is under way or waiting.
    bool IsBusy() const { return !transfers.empty() || waitingCount > 0; }

private:
    friend class HttpTransfer;

    struct Queue {
        std::deque<HttpTransfer*> waiting;  ///< In the order sent.
        std::size_t running = 0;
    };

    void OnFrame(float dt) override;

    /// Queues the transfer, and starts as many as there is room for.
    void Add(HttpTransfer& transfer);
    void StartWaiting();
    HttpTransfer* NextTurn();
    /// Hands the transfer to libcurl, in the place that it has taken.
    void Start(HttpTransfer& transfer);
    /// Takes the transfer from libcurl, or from its queue, and gives its place to the next.
    void Remove(HttpTransfer& transfer);
    Queue& QueueOf(const HttpTransfer& transfer);

    void* multi = nullptr;                 ///< libcurl's; made for the first transfer.
    std::vector<HttpTransfer*> transfers;  ///< Those that have their turn, each with its place in its queue.
    std::map<std::string, Queue, std::less<>> queues;  ///< By name; "" holds those that name none.
    std::size_t waitingCount = 0;
    std::uint64_t sent = 0;
    bool isStarting = false;
    bool isEnding = false;
};

}
