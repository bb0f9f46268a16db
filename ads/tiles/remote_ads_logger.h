/*
 * Hands messages to the engine's log with their source in brackets; the class keeps no switch of
 * its own, so callers pass theirs along with each debug or warning message.
 */
#pragma once

#include "engine/core/log.h"

namespace Tolmark::Tools {

/// Writes "[source] message". Errors cannot be switched off.
class RemoteAdsLogger {
public:
    static void LogDebug(std::string_view source, std::string_view message, bool enabled) {
        if (enabled) engine::LogInfo("[{}] {}", source, message);
    }

    static void LogWarning(std::string_view source, std::string_view message, bool enabled) {
        if (enabled) engine::LogWarning("[{}] {}", source, message);
    }

    static void LogError(std::string_view source, std::string_view message) {
        engine::LogError("[{}] {}", source, message);
    }
};

}
