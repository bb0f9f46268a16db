/*
 * Checks when transfers get their turn: within a named queue, across queues, and under the guard
 * that limits how many are open in all. Transfers go to a test server that answers or to a silent
 * one that leaves them hanging, which keeps places taken for as long as a test needs. A transfer
 * creates its file only when it starts, so the files in the data folder tell how many have had
 * their turn. Destroying a transfer gives its place back, and the tests use this to let the next
 * one in.
 */
#include <regex>

#include "engine/net/http_transfer.h"
#include "engine/net/http_transport.h"
#include "tests/http/http_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Transfers = std::vector<std::unique_ptr<HttpTransfer>>;

// Holds a silent server besides the answering one, and helpers that send transfers and observe
// them. The lists own their transfers, so resetting an entry ends that transfer while the others
// keep their indices.
class HttpQueueTest : public test::HttpTest {
protected:
    static void Send(Transfers& transfers, HttpRequest request) {
        transfers.push_back(std::make_unique<HttpTransfer>(std::move(request)));
    }

    /// Runs frames until each has ended, and gives their indices in the order in which they did.
    std::vector<int> EndingOrder(const Transfers& transfers) {
        std::vector<int> order;
        RunUntil([&] {
            for (int i = 0; i < std::ssize(transfers); ++i) {
                // Transfers that end within the same frame are noted by index, and the count keeps
                // one from being noted twice. Each entry must still hold its transfer, as none is
                // checked for null.
                if (transfers[i]->IsDone() && std::ranges::count(order, i) == 0) order.push_back(i);
            }
            return order.size() == transfers.size();
        });
        return order;
    }

    // A finished file still counts until something removes it, so expectations add those of
    // earlier successes.
    std::size_t OpenFiles() const { return DataFiles().size(); }

    /// Milliseconds that the text of a time-out gives.
    static int Waited(const std::string& error) {
        std::smatch match;
        // Another error gives -1, which fails the lower bounds of the tests instead of passing for
        // a short wait.
        if (!std::regex_match(error, match, std::regex("Operation timed out after (\\d+) milliseconds"))) return -1;
        return std::stoi(match[1]);
    }

    std::filesystem::path File(std::string_view name) const { return Home() / "data" / name; }

    const test::SilentServer dead;
};

TEST_F(HttpQueueTest, AQueueStartsItsTransfersInTheOrderSentWithinItsBound) {
    for (int i = 0; i < 5; ++i) server.Serve(fmt::format("/{}", i), {fmt::format("body {}", i)});
    Transfers transfers;
    // With a bound of 1, a transfer can start only when the one before it has ended, so the order
    // of ending is the order of starting.
    for (int i = 0; i < 5; ++i) Send(transfers, {.url = server.Url(fmt::format("/{}", i)), .queue = {"tiles", 1}});
    EXPECT_THAT(EndingOrder(transfers), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(transfers[3]->Body(), "body 3");

    // Those whose files cannot be made end at their turns, one after another, and give theirs to the next, whose bound
    // of 0 counts as 1.
    transfers.clear();
    for (int i = 0; i < 3; ++i) {
        Send(transfers, {.url = server.Url("/0"), .file = File("missing/file"), .queue = {"tiles", 1}});
    }
    Send(transfers, {.url = server.Url("/4"), .queue = {"tiles", 0}});
    EXPECT_THAT(EndingOrder(transfers), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(transfers[2]->Error(), testing::StartsWith("Cannot write "));
    EXPECT_EQ(transfers[3]->Body(), "body 4");
}

TEST_F(HttpQueueTest, NoQueueWaitsForAnotherAndTimeRunsOnlyFromATurn) {
    Transfers pictures;
    for (int i = 0; i < 4; ++i) {
        Send(pictures, {.url = dead.Url("/picture.png"),
                        .timeoutSeconds = 1,
                        .file = File(fmt::format("p{}", i)),
                        .queue = {"pictures", 2}});
    }
    Transfers tiles;
    for (int i = 0; i < 3; ++i) {
        Send(tiles, {.url = server.Serve(fmt::format("/{}", i), {"tile"}),
                     .file = File(fmt::format("t{}", i)),
                     .queue = {"tiles", 1}});
    }
    // It names no queue, so neither the hanging pictures nor the tiles may delay it.
    const HttpTransfer configuration({server.Serve("/config", {"{}"})});
    EXPECT_THAT(EndingOrder(tiles), ElementsAre(0, 1, 2));
    RunUntil([&] { return configuration.IsDone(); });
    EXPECT_EQ(configuration.Body(), "{}");
    // Two pictures hang and hold their files; the others wait for them, and have opened none.
    EXPECT_FALSE(pictures[0]->IsDone());
    // The three finished tiles kept their files, and the two hanging pictures add one each, five
    // in all.
    EXPECT_EQ(OpenFiles(), tiles.size() + 2);

    const auto start = std::chrono::steady_clock::now();
    EndingOrder(pictures);
    // Four pictures, two at a time, need two rounds of a second each. Each one still reports about
    // 1000 ms, because its clock starts at its turn and not when it was sent.
    EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
    for (const auto& picture : pictures) {
        EXPECT_GE(Waited(picture->Error()), 1000) << picture->Error();
        EXPECT_LT(Waited(picture->Error()), 1400) << picture->Error();
    }
    EXPECT_EQ(OpenFiles(), tiles.size());
}

TEST_F(HttpQueueTest, AGuardHoldsTheOpenTransfersAndKeepsRoomForThoseThatNameNoQueue) {
    Transfers hanging;
    // Three queues of ten each have room for all of their transfers, so only the guard can hold
    // some of them back.
    for (int i = 0; i < 3 * 10; ++i) {
        Send(hanging,
             {.url = dead.Url("/"), .file = File(fmt::format("q{}", i)), .queue = {fmt::format("{}", i % 3), 10}});
    }
    RunFrames(2);
    EXPECT_EQ(OpenFiles(), HttpTransport::MostQueued);
    const HttpTransfer configuration({server.Serve("/config", {"{}"})});
    RunUntil([&] { return configuration.IsDone(); });
    EXPECT_EQ(configuration.Body(), "{}");
    // Fills the places kept for transfers without a queue, which brings the total up to the
    // overall limit.
    for (std::size_t i = 0; i < HttpTransport::MostOpen - HttpTransport::MostQueued; ++i) {
        Send(hanging, {.url = dead.Url("/"), .file = File(fmt::format("n{}", i))});
    }
    RunFrames(2);
    EXPECT_EQ(OpenFiles(), HttpTransport::MostOpen);

    // Now one that names no queue waits too, for a place that the queues may not take.
    const HttpTransfer late({server.Serve("/late", {"late"})});
    RunFrames(5);
    EXPECT_THAT(server.Requests("/late"), IsEmpty());
    // The last one sent names no queue, so the place it frees is one that the waiting transfers of
    // the queues cannot claim.
    hanging.back().reset();
    RunUntil([&] { return late.IsDone(); });
    EXPECT_EQ(late.Body(), "late");
    // The freed transfer took its file with it, and the late one writes none.
    EXPECT_EQ(OpenFiles(), HttpTransport::MostOpen - 1);
}

TEST_F(HttpQueueTest, TheGuardStartsThoseThatItHoldsBackInTheOrderSent) {
    Transfers hanging;
    for (std::size_t i = 0; i < HttpTransport::MostQueued; ++i) {
        // A single queue with a bound as high as the guard's takes every place that queues may
        // have.
        Send(hanging, {.url = dead.Url("/"), .queue = {"full", HttpTransport::MostQueued}});
    }
    // Each queue has room of its own; only the guard holds them, and the first sent takes the first place freed.
    Transfers held;
    for (const char* name : {"a", "b", "c"}) {
        Send(held, {.url = server.Serve(fmt::format("/{}", name), {name}), .queue = {name, 1}});
    }
    RunFrames(3);
    EXPECT_THAT(server.Requests("/a"), IsEmpty());
    hanging.back().reset();
    RunUntil([&] { return held[0]->IsDone(); });
    EXPECT_EQ(held[0]->Body(), "a");
    // Only the last is checked, since the end of the first may already have given its place to the
    // second.
    EXPECT_THAT(server.Requests("/c"), IsEmpty());
}

TEST_F(HttpQueueTest, DestroyingATransferFreesItsPlaceAtOnceWaitingOrRunning) {
    const test::Answer stalled{.body = "body", .delivery = test::Answer::Delivery::Stalled};
    Transfers transfers;
    for (const char* name : {"running", "waiting", "next"}) {
        Send(transfers,
             {.url = server.Serve(fmt::format("/{}", name), stalled), .file = File(name), .queue = {"pictures", 1}});
    }
    // A stalled answer stops after half of its body, so a progress of 0.5 proves that the first is
    // running and holds the only place.
    RunUntil([&] { return transfers[0]->Progress() == 0.5f; });
    // The waiting one goes first, so its place in the line must vanish without disturbing the
    // running one or the one behind it.
    transfers[1].reset();
    EXPECT_TRUE(Use<HttpTransport>().IsBusy());
    transfers[0].reset();
    // The next one has its turn and its file before another frame runs.
    EXPECT_THAT(DataFiles(), ElementsAre(testing::Key("next")));
    RunUntil([&] { return transfers[2]->Progress() == 0.5f; });
    transfers[2].reset();
    EXPECT_FALSE(Use<HttpTransport>().IsBusy());
    EXPECT_THAT(DataFiles(), IsEmpty());
    EXPECT_THAT(server.Requests("/waiting"), IsEmpty());
}

TEST_F(HttpQueueTest, EndingTheTransportAbortsTheWaitingAndTheRunning) {
    Transfers transfers;
    for (int i = 0; i < 4; ++i) {
        Send(transfers, {.url = dead.Url("/"), .file = File(fmt::format("{}", i)), .queue = {"pictures", 2}});
    }
    RunFrames(2);
    // Takes the transport down while the transfers live on. Two were running and two still
    // waiting, and all must end with the same error and leave no file.
    world.reset();
    for (const auto& transfer : transfers) EXPECT_EQ(transfer->Error(), "The request was aborted");
    EXPECT_THAT(DataFiles(), IsEmpty());
}

TEST_F(HttpQueueTest, ARedirectKeepsItsPlaceAndItsTimeOutCountsEveryHop) {
    const auto redirect = [](const std::string& to, int milliseconds = 0) {
        return test::Answer{
            .status = 302, .headers = {{"Location", to}}, .delay = std::chrono::milliseconds(milliseconds)};
    };
    // The next hop is slow, so that one that took the place meanwhile would end first.
    const std::string tile = server.Serve("/tile", {.body = "tile", .delay = std::chrono::milliseconds(300)});
    Transfers transfers;
    Send(transfers, {.url = server.Serve("/moved", redirect(tile)), .file = File("moved"), .queue = {"tiles", 1}});
    Send(transfers, {.url = server.Serve("/behind", {"behind"}), .file = File("behind"), .queue = {"tiles", 1}});
    // The redirected one holds the only place through both hops; had it given the place up between
    // them, the quick answer behind it would have ended first.
    EXPECT_THAT(EndingOrder(transfers), ElementsAre(0, 1));
    EXPECT_EQ(engine::ReadFile(File("moved")), "tile");

    // Five hops of 400 ms each, cut at 1 s in the third.
    for (int hop = 1; hop <= 5; ++hop)
        server.Serve(fmt::format("/{}", hop), redirect(fmt::format("/{}", hop + 1), 400));
    // A clock that restarted at each hop would never reach 1 s, as each takes only 400 ms. The
    // third would answer at 1200 ms, so the fourth is never asked for.
    const HttpTransfer slow({.url = server.Url("/1"), .timeoutSeconds = 1, .file = File("slow")});
    RunUntil([&] { return slow.IsDone(); });
    EXPECT_GE(Waited(slow.Error()), 1000) << slow.Error();
    EXPECT_LT(Waited(slow.Error()), 1400) << slow.Error();
    EXPECT_THAT(server.Requests("/4"), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(File("slow")));
}

}
}
