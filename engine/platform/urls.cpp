#include "engine/platform/urls.h"

#include <algorithm>
#include <array>

#include <SDL.h>

#include "engine/core/world.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 6> Schemes{"http://",   "https://", "market://",
                                                  "bazaar://", "myket://", "itms-apps://"};

struct Links {
    std::vector<std::string> opened;
    bool reachSystem = false;
};

bool IsSafe(const std::string& url) {
    const auto isControl = [](unsigned char letter) { return letter < ' ' || letter == 0x7f; };
    return std::ranges::none_of(url, isControl) && std::ranges::any_of(Schemes, [&](std::string_view scheme) {
               return url.size() > scheme.size() && SDL_strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
           });
}

}

void OpenUrl(const std::string& url) {
    if (!IsSafe(url)) return LogWarning("{:?} is no web or app-store link, and is not opened.", url);
    Links& links = Use<Links>();
    links.opened.push_back(url);
    if (links.reachSystem && SDL_OpenURL(url.c_str()) != 0) {
        LogWarning("The system did not open \"{}\": {}", url, SDL_GetError());
    }
}

void LetSystemOpenUrls() {
    Use<Links>().reachSystem = true;
}

const std::vector<std::string>& OpenedUrls() {
    return Use<Links>().opened;
}

}
