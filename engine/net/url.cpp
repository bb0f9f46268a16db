/*
 * Splits an absolute URL into its parts with libcurl's parser. Parse lowers the case of the scheme
 * and the host, and the comparisons rely on that, as they go byte by byte.
 */
#include "engine/net/url.h"

#include <charconv>
#include <memory>

#include <curl/curl.h>

#include "engine/core/ascii.h"

namespace engine {
namespace {

// A part that the URL lacks comes back empty. For the port, the flag fills in the scheme's
// default, so https without one gives "443".
std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
    const std::unique_ptr<char, decltype(&curl_free)> held(text, curl_free);
    return text;
}

}

std::optional<Url> Url::Parse(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // c_str() would end at an embedded NUL, and the rest of the text would be dropped unnoticed.
    if (!url || text.find('\0') != std::string::npos) return std::nullopt;
    if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME | CURLU_ALLOW_SPACE)) {
        return std::nullopt;
    }
    return Url{ToLowerAscii(PartOf(url.get(), CURLUPART_SCHEME)), ToLowerAscii(PartOf(url.get(), CURLUPART_HOST)),
               PartOf(url.get(), CURLUPART_PORT), PartOf(url.get(), CURLUPART_PATH)};
}

bool Url::HasOriginOf(const Url& other) const {
    return scheme == other.scheme && host == other.host && port == other.port;
}

bool Url::IsLoopback() const {
    // libcurl leaves the brackets on an IPv6 host.
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

std::string Url::LastSegment() const {
    // Decoding comes first, so an encoded slash splits too: "/a%2Fb" gives "b". Without a slash,
    // npos + 1 wraps to 0 and the whole path is returned.
    const std::string decoded = PercentDecode(path);
    return decoded.substr(decoded.rfind('/') + 1);
}

std::string PercentDecode(std::string_view text) {
    std::string bytes;
    while (!text.empty()) {
        unsigned char byte = 0;
        // Both digits must be consumed: "%4G" stops after one and stays as it is.
        const bool isEscape = text.size() >= 3 && text[0] == '%' &&
                              std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        bytes += isEscape ? static_cast<char>(byte) : text[0];
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return bytes;
}

}
