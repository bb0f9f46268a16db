#include "engine/net/http_transport.h"

#include <algorithm>
#include <new>

#include <curl/curl.h>

#include "engine/net/http_transfer.h"

namespace engine {

HttpTransport::~HttpTransport() {
    while (!waiting.empty()) waiting.back()->Abort();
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
        const CURLcode code = message->data.result;
        HttpTransfer& transfer = **std::ranges::find(transfers, message->easy_handle, &HttpTransfer::Handle);
        Remove(transfer);
        transfer.OnAnswered(code);
    }
}

void HttpTransport::Add(HttpTransfer& transfer) {
    waiting.push_back(&transfer);
    StartWaiting();
}

void HttpTransport::StartWaiting() {
    while (transfers.size() < MostAtOnce && !waiting.empty()) {
        HttpTransfer& next = *waiting.front();
        waiting.pop_front();
        next.Begin();
    }
}

void HttpTransport::Start(HttpTransfer& transfer) {
    if (!multi) multi = curl_multi_init();
    if (curl_multi_add_handle(multi, transfer.Handle()) != CURLM_OK) throw std::bad_alloc();
    transfers.push_back(&transfer);
}

void HttpTransport::Remove(HttpTransfer& transfer) {
    std::erase(waiting, &transfer);
    if (std::erase(transfers, &transfer) > 0) curl_multi_remove_handle(multi, transfer.Handle());
}

}
