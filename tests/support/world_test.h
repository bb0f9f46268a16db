#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/asset_store.h"
#include "engine/core/world.h"
#include "engine/storage/files.h"

namespace test {

/// The project's root folder.
std::filesystem::path SourceFolder();

/// A world of its own with a temporary home. It finds the shipped data, the files below tests/, and those that the
/// test writes. An error in the log that the test does not take fails the test.
class WorldTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    WorldTest();
    ~WorldTest() override;

    /// Quits, and begins a new run in the same home.
    void Restart();

    void RunFrames(int count = 1);
    /// Runs short frames until exactly that many fixed steps have passed.
    void RunSteps(int count = 1);
    /// In unscaled time.
    void RunSeconds(double seconds);

    /// Writes a data file: `WriteData("templates/ball.json", R"({"name": "Ball"})")`.
    void WriteData(const std::string& relativePath, std::string_view text);
    /// Loads the scene alone, up to and including its first-frame calls. Throws if the load fails.
    engine::Scene& LoadScene(const std::string& key);
    /// The same for a scene that holds this JSON list of objects.
    engine::Scene& LoadObjects(std::string_view objects);

    /// The object at that path from the top of a running scene: "Car/Body". Throws if there is none.
    static engine::SceneObject& Find(std::string_view path);

    /// The first component of that type, inactive ones included. Throws if there is none.
    template <class T>
    static T& First() {
        return *engine::FindFirst<T>(engine::Search::IncludeInactive);
    }

    /// A new component on a new object.
    template <class T>
    static T& Spawn(std::string name = "Object") {
        return engine::CreateObject(std::move(name)).AddComponent<T>();
    }

    /// The texts logged at that level since they were last taken.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(warnings, {}); }
    std::vector<std::string> TakeInfos() { return std::exchange(infos, {}); }

    std::filesystem::path Home() const { return folder.Path() / "home"; }

    std::optional<engine::World> world;

private:
    void Record(const engine::LogMessage& message);

    engine::TemporaryFolder folder;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::vector<std::string> infos;
};

}
