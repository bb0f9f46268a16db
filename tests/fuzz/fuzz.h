#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/world.h"
#include "engine/storage/files.h"

namespace fuzz {

/// Each target defines it. It returns if all is well with these bytes; a failure that escapes is a finding too.
void Check(std::string_view input);

/// Throws unless the property holds.
void Require(bool holds, const char* property);

/// A world with an empty home, which counts the errors in the log.
class Run {
public:
    Run();
    ~Run();

    const std::filesystem::path& Home() const { return home.Path(); }
    /// How many were logged since the last call.
    int TakeErrorCount();

private:
    void Count(const engine::LogMessage& message);

    engine::TemporaryFolder home;
    engine::World world;
    int errorCount = 0;
};

}
