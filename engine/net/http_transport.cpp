#include "engine/net/http_transport.h"

#include <algorithm>
#include <new>

#include <curl/curl.h>

#include "engine/net/http_transfer.h"

namespace engine {

HttpTransport::~HttpTransport() {
    while (IsBusy()) transfers.back()->Abort();
    curl_multi_cleanup(multi);
}

void HttpTransport::OnFrame(float) {
    if (!IsBusy()) return;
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
    if (!multi) multi = curl_multi_init();
    if (curl_multi_add_handle(multi, transfer.Handle()) != CURLM_OK) throw std::bad_alloc();
    transfers.push_back(&transfer);
}

void HttpTransport::Remove(HttpTransfer& transfer) {
    if (std::erase(transfers, &transfer) > 0) curl_multi_remove_handle(multi, transfer.Handle());
}

}
