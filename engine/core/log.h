#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/signal.h"

namespace engine {

class Object;

/// `Detail` is the lowest: such lines go to those who listen, but not to standard error.
enum class LogType { Detail, Log, Warning, Error, Exception };

struct LogMessage {
    LogType type;
    std::string text;
    std::string origin;  ///< The component or asset in which a failure was caught; empty otherwise.

    bool IsError() const { return type == LogType::Error || type == LogType::Exception; }
};

std::string_view LogTypeName(LogType type);

/// Raised on the main thread for each message, except those that its own callbacks write: at once for those of the
/// main thread, and at the start of the next frame for those of other threads. Of those, a thousand at most wait; one
/// message as grave as the gravest of the rest says how many more there were.
Signal<LogMessage>& MessageLogged();

/// Writes one line to standard error, but for details. Any thread may call it.
void Log(LogType type, std::string text, std::string origin = {});

/// On the main thread: raises `MessageLogged` for what other threads logged since the last call, in order.
void PassOnOtherThreadsMessages();

template <class... Args>
void LogDetail(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogType::Detail, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

std::string FailureText(const std::exception_ptr& failure);

/// What a log line may quote of a text that it does not control, such as a stored file's: its first `bytes` or a
/// little less, cut where a character begins, and "…" where it was cut.
std::string Excerpt(std::string_view text, std::size_t bytes = 200);

/// Logs a failure that nobody handled. A cancellation is no failure and is not logged.
void LogFailure(const std::exception_ptr& failure, const Object* origin = nullptr);

/// Every call from the engine into the game goes through here: a failure costs the call and one log line.
template <class Function>
void Guarded(const Object* origin, Function&& function) {
    try {
        function();
    } catch (...) {
        LogFailure(std::current_exception(), origin);
    }
}

}
