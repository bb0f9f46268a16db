/*
 * Gives a test its own world, with helpers that write data, load scenes and advance frames. Log
 * messages are sorted by level into lists, and errors left there at destruction fail the test.
 */
#include "tests/support/world_test.h"

#include <fstream>

#include "engine/storage/storage.h"

namespace test {

namespace fs = std::filesystem;

fs::path SourceFolder() {
    return TOLMARK_SOURCE_DIR;
}

// Listens before the world starts, so messages from its start are recorded too.
WorldTest::WorldTest() {
    engine::MessageLogged().Add({this, &WorldTest::Record});
    Restart();
}

// The world goes first, while Record still listens, so errors logged as it quits count as well.
WorldTest::~WorldTest() {
    world.reset();
    engine::MessageLogged().Remove({this, &WorldTest::Record});
    EXPECT_THAT(errors, testing::IsEmpty()) << "Errors were logged that the test did not expect.";
}

// emplace destroys the old world before building the new one. The recorded messages stay.
void WorldTest::Restart() {
    world.emplace(1);
    engine::Use<engine::Storage>().Open(Home());
    engine::Assets().AddFolder(SourceFolder() / "tests");
    engine::Assets().AddFolder(folder.Path() / "data");
}

void WorldTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) world->RunFrame(FrameSeconds);
}

void WorldTest::RunSteps(int count) {
    // Frames of half a fixed step keep one frame from passing two steps and overshooting.
    const auto last = engine::Time().StepCount() + count;
    while (engine::Time().StepCount() < last) world->RunFrame(engine::Time().FixedStep() / 2);
}

void WorldTest::RunSeconds(double seconds) {
    // One second makes 60 frames, 0.05 seconds make 3.
    RunFrames(engine::RoundToInt(seconds / FrameSeconds));
}

void WorldTest::WriteData(const std::string& relativePath, std::string_view text) {
    const fs::path path = folder.Path() / "data" / relativePath;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

engine::Scene& WorldTest::LoadScene(const std::string& key) {
    const auto load = engine::Assets().LoadSceneAsync(key);
    RunFrames();
    if (!load.Result()) throw engine::DataError(load.Failure());
    return *load.Result();
}

engine::Scene& WorldTest::LoadObjects(std::string_view objects) {
    WriteData("scenes/Test.json", fmt::format(R"({{"objects": {}}})", objects));
    return LoadScene("Test");
}

// Works from the last slash inwards: "Car/Body" first finds "Car" among the objects without a
// parent, then its child "Body". If "Car" is missing, the error names "Car", not the whole path.
engine::SceneObject& WorldTest::Find(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    engine::Ref<engine::SceneObject> found;
    if (slash != std::string_view::npos) {
        found = Find(path.substr(0, slash)).FindChild(path.substr(slash + 1));
    } else {
        engine::World::Current().Visit(engine::Search::IncludeInactive, [&](engine::SceneObject& object) {
            if (!object.Parent() && object.Name() == path) found = object;
            return !found;
        });
    }
    if (!found) throw engine::ArgumentError(fmt::format("There is no object \"{}\".", path));
    return *found;
}

void WorldTest::Record(const engine::LogMessage& message) {
    (message.IsError() ? errors : message.type == engine::LogType::Warning ? warnings : infos).push_back(message.text);
}

}
