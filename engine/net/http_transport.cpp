/*
 * Shares one libcurl multi handle among the transfers and decides which may start. `Add` puts a
 * transfer in its queue, `StartWaiting` begins those that `NextTurn` picks, and `OnFrame` moves
 * the open ones on and passes each finished hop to its transfer. `Remove` frees a place and so
 * starts the next.
 */
#include "engine/net/http_transport.h"

#include <algorithm>
#include <new>

#include <curl/curl.h>

#include "engine/net/http_transfer.h"

namespace engine {

HttpTransport::~HttpTransport() {
    isEnding = true;
    // Each `Abort` comes back through `Remove`, which shortens the list, so these loops end.
    for (auto& [name, queue] : queues) {
        while (!queue.waiting.empty()) queue.waiting.front()->Abort();
    }
    while (!transfers.empty()) transfers.back()->Abort();
    curl_multi_cleanup(multi);
}

void HttpTransport::OnFrame(float) {
    StartWaiting();
    if (transfers.empty()) return;
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Read before the handle is removed, since the message does not outlive that call.
        const CURLcode code = message->data.result;
        void* handle = message->easy_handle;
        HttpTransfer& transfer = **std::ranges::find(transfers, handle, &HttpTransfer::Handle);
        // It keeps its place while it follows a redirect.
        curl_multi_remove_handle(multi, handle);
        transfer.OnAnswered(code);
    }
}

void HttpTransport::Add(HttpTransfer& transfer) {
    transfer.ticket = sent++;
    queues[transfer.request.queue.name].waiting.push_back(&transfer);
    ++waitingCount;
    StartWaiting();
}

void HttpTransport::StartWaiting() {
    // A transfer that cannot begin gives back its place from within, and this loop fills it.
    if (isStarting || isEnding) return;
    isStarting = true;
    while (HttpTransfer* next = NextTurn()) {
        // Taken off the line first, so that `Begin` meets a transfer that no longer waits.
        QueueOf(*next).waiting.pop_front();
        --waitingCount;
        next->Begin();
    }
    isStarting = false;
}

HttpTransfer* HttpTransport::NextTurn() {
    if (transfers.size() >= MostOpen) return nullptr;
    // Only open transfers of named queues count here: 6 open, 2 of them unnamed, make 4.
    const std::size_t queued = transfers.size() - queues[""].running;
    HttpTransfer* next = nullptr;
    for (const auto& [name, queue] : queues) {
        if (queue.waiting.empty()) continue;
        HttpTransfer* first = queue.waiting.front();
        const std::size_t bound = std::max<std::size_t>(first->request.queue.mostAtOnce, 1);
        const bool hasRoom = name.empty() || (queue.running < bound && queued < MostQueued);
        // The lowest ticket among the queues' first wins: of 7 and 4, 4 starts.
        if (hasRoom && (!next || first->ticket < next->ticket)) next = first;
    }
    return next;
}

void HttpTransport::Start(HttpTransfer& transfer) {
    if (!multi) multi = curl_multi_init();
    if (!multi || curl_multi_add_handle(multi, transfer.Handle()) != CURLM_OK) throw std::bad_alloc();
    // A redirect comes here again and must not be counted twice.
    if (std::ranges::find(transfers, &transfer) != transfers.end()) return;
    transfers.push_back(&transfer);
    ++QueueOf(transfer).running;
}

void HttpTransport::Remove(HttpTransfer& transfer) {
    const auto queue = queues.find(transfer.request.queue.name);
    // A transfer that failed before `Add` may have no queue yet.
    if (queue == queues.end()) return;
    if (std::erase(queue->second.waiting, &transfer) > 0) --waitingCount;
    if (std::erase(transfers, &transfer) > 0) {
        curl_multi_remove_handle(multi, transfer.Handle());
        --queue->second.running;
    }
    StartWaiting();
}

// `Add` must have made the queue, as the result of the search is not checked.
HttpTransport::Queue& HttpTransport::QueueOf(const HttpTransfer& transfer) {
    return queues.find(transfer.request.queue.name)->second;
}

}
