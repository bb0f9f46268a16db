#include "engine/platform/urls.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

/// The game's environment but for what names a file of its own by /proc/self/fd, as the setting of the sound library's
/// log does: in another program, it would name one of that program's files.
std::vector<char*> ChildEnvironment() {
    std::vector<char*> kept;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view setting(*variable);
        if (!setting.substr(setting.find('=') + 1).starts_with("/proc/self/fd/")) kept.push_back(*variable);
    }
    kept.push_back(nullptr);
    return kept;
}

/// Starts xdg-open, which finds the program for the link, from a child that ends at once, so that the game neither
/// waits for it nor has to reap it. Returns why it did not start, or nothing.
std::string StartOpener(const std::string& url) {
    std::vector<char*> environment = ChildEnvironment();
    std::string name = "xdg-open";
    std::string link = url;
    char* arguments[] = {name.data(), link.data(), nullptr};
    const pid_t child = ::fork();
    if (child < 0) return std::strerror(errno);
    if (child == 0) {
        pid_t opener = 0;
        ::_exit(::posix_spawnp(&opener, name.c_str(), nullptr, nullptr, arguments, environment.data()));
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
    return WIFEXITED(status) ? fmt::format("xdg-open: {}", std::strerror(WEXITSTATUS(status)))
                             : "xdg-open did not start";
}

}

void OpenUrl(const std::string& url) {
    if (!IsSafe(url)) return LogWarning("{:?} is no web or app-store link, and is not opened.", url);
    Links& links = Use<Links>();
    links.opened.push_back(url);
    if (!links.reachSystem) return;
    if (const std::string failure = StartOpener(url); !failure.empty()) {
        LogWarning("The system did not open \"{}\": {}", url, failure);
    }
}

void LetSystemOpenUrls() {
    Use<Links>().reachSystem = true;
}

const std::vector<std::string>& OpenedUrls() {
    return Use<Links>().opened;
}

}
