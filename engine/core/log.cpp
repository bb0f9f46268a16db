#include "engine/core/log.h"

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

/// What other threads logged since the main thread last passed it on, in order.
struct Waiting {
    std::mutex mutex;
    std::vector<LogMessage> messages;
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
    } else {
        const std::lock_guard lock(WaitingMessages().mutex);
        WaitingMessages().messages.push_back({type, std::move(text), std::move(origin)});
    }
}

void PassOnOtherThreadsMessages() {
    std::vector<LogMessage> messages;
    {
        const std::lock_guard lock(WaitingMessages().mutex);
        messages = std::exchange(WaitingMessages().messages, {});
    }
    for (const LogMessage& message : messages) Raise(message);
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
