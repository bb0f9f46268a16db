#include "engine/core/log.h"

#include <cstdio>
#include <thread>

#include "engine/core/errors.h"
#include "engine/core/type_info.h"

namespace engine {
namespace {

const std::thread::id mainThread = std::this_thread::get_id();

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
        const std::string line =
            fmt::format("{}: {}{}\n", LogTypeName(type), text, origin.empty() ? "" : " (in " + origin + ")");
        std::fwrite(line.data(), 1, line.size(), stderr);
    }

    static bool isRaising = false;
    if (std::this_thread::get_id() != mainThread || isRaising) return;
    isRaising = true;
    Guarded(nullptr, [&] { MessageLogged().Raise({type, std::move(text), std::move(origin)}); });
    isRaising = false;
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
