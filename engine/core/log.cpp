#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/type_info.h"
#include "engine/core/utf8.h"

namespace engine {
namespace {

const std::thread::id mainThread = std::this_thread::get_id();

/// Of other threads' messages, the most that wait for the main thread: where no frame runs, as in the tools, nothing
/// passes them on.
constexpr std::size_t MostWaiting = 1000;

/// What other threads logged since the main thread last passed it on, in order.
struct Waiting {
    std::mutex mutex;
    std::vector<LogMessage> messages;
    std::size_t dropped = 0;  ///< Beyond the bound; standard error had all but the details.
    LogType gravestDropped = LogType::Detail;
};

Waiting& WaitingMessages() {
    static auto* waiting = new Waiting;  // Never destroyed: other threads may log at the exit.
    return *waiting;
}

/// A damaged file's text may be quoted: each broken sequence is written as U+FFFD.
std::string WithoutBrokenSequences(std::string_view text) {
    std::string sound;
    while (!text.empty()) {
        const std::string_view from = text;
        const bool isBroken = TakeCodePoint(text) == ReplacementMark && !from.starts_with("\uFFFD");
        sound += isBroken ? "\uFFFD" : from.substr(0, from.size() - text.size());
    }
    return sound;
}

void Raise(const LogMessage& message) {
    static bool isRaising = false;
    if (isRaising) return;
    isRaising = true;
    Guarded(nullptr, [&] { MessageLogged().Raise(message); });
    isRaising = false;
}

}

std::string_view LogTypeName(LogType type) {
    switch (type) {
        case LogType::Detail: return "Detail";
        case LogType::Log: return "Log";
        case LogType::Warning: return "Warning";
        case LogType::Error: return "Error";
        case LogType::Exception: return "Exception";
    }
    return {};
}

Signal<LogMessage>& MessageLogged() {
    static auto* signal = new Signal<LogMessage>;  // Never destroyed: destructors of statics may log.
    return *signal;
}

void Log(LogType type, std::string text, std::string origin) {
    if (type != LogType::Detail) {
        const std::string line = fmt::format("{}: {}{}\n", LogTypeName(type), WithoutBrokenSequences(text),
                                             origin.empty() ? "" : " (in " + WithoutBrokenSequences(origin) + ")");
        std::fwrite(line.data(), 1, line.size(), stderr);
    }

    if (std::this_thread::get_id() == mainThread) {
        Raise({type, std::move(text), std::move(origin)});
        return;
    }
    Waiting& waiting = WaitingMessages();
    const std::lock_guard lock(waiting.mutex);
    if (waiting.messages.size() < MostWaiting) {
        waiting.messages.push_back({type, std::move(text), std::move(origin)});
    } else {
        ++waiting.dropped;
        waiting.gravestDropped = std::max(waiting.gravestDropped, type);
    }
}

void PassOnOtherThreadsMessages() {
    Waiting& waiting = WaitingMessages();
    std::vector<LogMessage> messages;
    std::size_t dropped = 0;
    LogType gravest = LogType::Detail;
    {
        const std::lock_guard lock(waiting.mutex);
        messages = std::exchange(waiting.messages, {});
        dropped = std::exchange(waiting.dropped, 0);
        gravest = std::exchange(waiting.gravestDropped, LogType::Detail);
    }
    for (const LogMessage& message : messages) Raise(message);
    if (dropped > 0) Raise({gravest, fmt::format("{} more messages of other threads were not kept", dropped)});
}

std::string FailureText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown failure.";
    }
}

std::string Excerpt(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return std::string(text);
    while (bytes > 0 && (text[bytes] & 0xC0) == 0x80) --bytes;
    return std::string(text.substr(0, bytes)) + "…";
}

void LogFailure(const std::exception_ptr& failure, const Object* origin) {
    try {
        std::rethrow_exception(failure);
    } catch (const CancelledError&) {
    } catch (...) {
        Log(LogType::Exception, FailureText(failure),
            origin ? fmt::format("{} of \"{}\"", origin->Type().name, origin->Name()) : "");
    }
}

}
