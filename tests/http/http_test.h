#pragma once

#include <functional>

#include "engine/core/task.h"
#include "tests/http/test_server.h"
#include "tests/support/world_test.h"

namespace test {

/// A world and a real server on loopback.
class HttpTest : public WorldTest {
protected:
    /// A way in which a server can fail, and the transport's words for it.
    struct Breakdown {
        Answer answer;
        std::string error;
    };

    ~HttpTest() override { world.reset(); }

    /// Those that show at once, for a server that has them at that path.
    static std::vector<Breakdown> Breakdowns(const std::string& path);

    /// Runs frames, no faster than real time, until the condition holds. Throws if it never does.
    void RunUntil(const std::function<bool()>& condition);
    /// Until no transfer is under way any more.
    void FinishTransfers();

    template <class T>
    T Await(const engine::Task<T>& task) {
        RunUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    /// Every file below the persistent data folder, by its path from there, with its content.
    std::map<std::string, std::string> DataFiles() const;

    TestServer server;
};

}
