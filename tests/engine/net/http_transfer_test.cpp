/*
 * Checks single transfers from end to end: which headers follow a redirect, which requests are
 * refused, how failures end, and who owns the file on disk. Most tests serve an answer, run frames
 * until the transfers finish, and then compare the body, the error and the data folder. A failed
 * or aborted transfer must leave no file behind, while a successful one leaves its file even after
 * the transfer is gone. Two tests also depend on the system: one reads the open descriptors and
 * lowers their limit, the other calls the openssl tool.
 */
#include <httplib.h>
#include <sys/resource.h>

#include "engine/net/http_transfer.h"
#include "engine/net/http_transport.h"
#include "engine/storage/drafts.h"
#include "tests/http/http_test.h"

namespace engine {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using testing::Pair;

class HttpTransferTest : public test::HttpTest {
protected:
    // Runs frames until the transfers are finished and returns the ended one, whether it succeeded
    // or not, so callers can read its body or error in the same expression.
    std::unique_ptr<HttpTransfer> Run(HttpRequest request) {
        auto transfer = std::make_unique<HttpTransfer>(std::move(request));
        FinishTransfers();
        return transfer;
    }

    /// Descriptors of this process that lead to the file, removed or not.
    std::size_t OpenCopies() const {
        std::size_t copies = 0;
        for (const auto& opened : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code gone;
            // A descriptor may be closed between listing and reading, such as the one used for the
            // listing itself; the error code keeps that from throwing, and an empty path matches
            // nothing. The start of the path is compared because Linux appends " (deleted)" to the
            // name of a removed file.
            copies += std::filesystem::read_symlink(opened, gone).string().starts_with(file.string());
        }
        return copies;
    }

    const std::filesystem::path file = Home() / "data/body";
};

TEST_F(HttpTransferTest, KeyFollowsARedirectOnlyUntilItLeavesTheOrigin) {
    test::TestServer other;
    const auto redirect = [](const std::string& to) { return test::Answer{"moved", 302, {{"Location", to}}}; };
    const std::string url = server.Serve("/first", redirect("/second"));
    // The route is first, second, the other server, and back again. The inner calls run first, as
    // each redirect needs the address of the next stop.
    server.Serve("/second", redirect(other.Serve("/third", redirect(server.Serve("/back", {"arrived"})))));

    EXPECT_EQ(Run({url, {{"User-Agent", "agent"}, {"X-API-KEY", "secret"}}})->Body(), "arrived");
    EXPECT_THAT(server.Requests("/second"), ElementsAre(Contains(Pair("X-API-KEY", "secret"))));
    EXPECT_THAT(other.Requests("/third"), ElementsAre(Not(Contains(Key("X-API-KEY")))));
    EXPECT_THAT(other.Requests("/third"), ElementsAre(Contains(Pair("User-Agent", "agent"))));
    // Coming back to the first server does not restore the key: once dropped, it stays dropped for
    // the rest of the route.
    EXPECT_THAT(server.Requests("/back"), ElementsAre(Not(Contains(Key("X-API-KEY")))));
}

TEST_F(HttpTransferTest, RefusesBadRequestsWithoutSendingOrRepeatingThem) {
    const std::string url = server.Serve("/", {"body"});
    // Covers line breaks in the value and the name of a header, other schemes, an address without
    // a host, a zero byte within the address, and an empty one.
    const std::vector<HttpRequest> requests = {
        {url, {{"X-API-KEY", "secret\r\nHost: elsewhere"}}},
        {url, {{"X-API-KEY", "secret\n"}}},
        {url, {{"secret\r\nHost", "elsewhere"}}},
        {"file:///etc/passwd"},
        {"ftp://127.0.0.1/"},
        {"relative.png"},
        {url + std::string(1, '\0') + "more"},
        {""},
    };
    for (HttpRequest request : requests) {
        request.file = file;
        const HttpTransfer transfer(request);
        // No frame runs between creating the transfer and this check, so the refusal must happen
        // in the constructor.
        EXPECT_TRUE(transfer.IsDone() && !transfer.HasSucceeded()) << request.url;
        // The error may be shown or logged, so it must not quote the header.
        EXPECT_THAT(transfer.Error(), Not(HasSubstr("secret")));
    }
    EXPECT_THAT(DataFiles(), IsEmpty());
}

TEST_F(HttpTransferTest, EveryBreakdownEndsWithItsErrorAndNoFile) {
    for (const auto& [answer, error] : Breakdowns("/file")) {
        const auto failed = Run({.url = server.Serve("/file", answer), .file = file});
        EXPECT_EQ(failed->Error(), error);
        EXPECT_EQ(OpenCopies(), 0u) << "A failed transfer gives back its removed file at once.";
    }
    // Without a file the body stays in memory, where the limit is lower than on disk: 17 MiB is
    // already too much.
    EXPECT_EQ(Run({server.Serve("/huge", {std::string(17 << 20, 'x')})})->Error(), "The answer is too long");
    for (const auto delivery : {test::Answer::Delivery::Repeated, test::Answer::Delivery::Endless}) {
        const test::Answer huge{.body = std::string(1 << 20, 'x'), .delivery = delivery, .length = 300 << 20};
        EXPECT_EQ(Run({.url = server.Serve("/huge", huge), .file = file})->Error(), "The answer is too long");
    }
    // A length announced past the limit ends it at the first bytes: half of these come, and the rest never.
    const test::Answer announced{.body = std::string(100 << 20, 'x'), .delivery = test::Answer::Delivery::Stalled};
    // A transfer that waited for the rest of the body would end after 5 s with a time-out, so the
    // error tells the two apart.
    EXPECT_EQ(Run({.url = server.Serve("/announced", announced), .timeoutSeconds = 5, .file = file})->Error(),
              "The answer is too long");
    const test::Answer longest{
        .body = std::string(1 << 20, 'x'), .delivery = test::Answer::Delivery::Repeated, .length = LongestDownload};
    // A body of exactly the limit still succeeds; only more than that is refused.
    EXPECT_TRUE(Run({.url = server.Serve("/longest", longest), .file = file})->HasSucceeded());
    EXPECT_EQ(std::filesystem::file_size(file), LongestDownload);
    // This one succeeded and so kept its file, which would spoil the check for an empty folder at
    // the end.
    std::filesystem::remove(file);
    const std::string padding(200'000, 'x');
    // The long value comes once as an ordinary header and once as the target of a redirect, and
    // both must give the same error.
    for (const test::Answer& answer : {test::Answer{.headers = {{"X-Padding", padding}}},
                                       test::Answer{.status = 302, .headers = {{"Location", "/" + padding}}}}) {
        EXPECT_EQ(Run({server.Serve("/header", answer)})->Error(), "A header of the answer is too long");
    }

    const std::string stalled = server.Serve("/file", {.body = "body", .delivery = test::Answer::Delivery::Stalled});
    EXPECT_THAT(Run({.url = stalled, .timeoutSeconds = 1, .file = file})->Error(), HasSubstr("timed out"));
    // Stopping the server leaves the address without a listener, so the next attempt fails while
    // connecting.
    server.Stop();
    EXPECT_THAT(Run({.url = stalled, .file = file})->Error(), HasSubstr("connect"));
    EXPECT_THAT(DataFiles(), IsEmpty());
}

TEST_F(HttpTransferTest, StreamsToDiskWhileFramesGoOnAndCanOutliveTheWorld) {
    const test::Answer answer{.body = std::string(1 << 20, 'x'), .delivery = test::Answer::Delivery::Stalled};
    const HttpTransfer transfer({.url = server.Serve("/my file", answer), .file = file});
    RunUntil([&] { return transfer.Progress() == 0.5f; });
    EXPECT_TRUE(Use<HttpTransport>().IsBusy());
    // Half of the body is 524,288 bytes. Finding them in the file while the transfer still runs
    // shows that they are written as they arrive and not gathered until the end.
    EXPECT_GT(std::filesystem::file_size(file), 500'000u);

    // Ends the transport under a running transfer. The object stays readable afterwards, but its
    // file is already gone.
    world.reset();
    EXPECT_EQ(transfer.Error(), "The request was aborted");
    EXPECT_THAT(DataFiles(), IsEmpty());
}

TEST_F(HttpTransferTest, ALongListOfDownloadsFitsInTheLimitOfOpenFiles) {
    constexpr int Count = 150;
    for (int i = 0; i < Count; ++i) server.Serve(fmt::format("/{}", i), {fmt::format("body {}", i)});
    // Room for the files and connections, with the server's end of each, of the transfers that may be open at once but
    // not of all of them, until the end of the test.
    struct FileLimit {
        // Lowers only the soft limit and keeps the hard one, so that the destructor can raise it
        // again without special rights. The limit holds for the whole process, including the test
        // server's threads.
        FileLimit() {
            getrlimit(RLIMIT_NOFILE, &old);
            const auto open = std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
            // Starts from what is open now and allows four descriptors for each transfer that may
            // be open, plus 16 to spare.
            const rlimit low{static_cast<rlim_t>(open) + 4 * HttpTransport::MostOpen + 16, old.rlim_max};
            setrlimit(RLIMIT_NOFILE, &low);
        }
        ~FileLimit() { setrlimit(RLIMIT_NOFILE, &old); }
        rlimit old{};
    };

    std::vector<std::unique_ptr<HttpTransfer>> transfers;
    transfers.reserve(Count);
    std::vector<std::string> errors;
    {
        const FileLimit limit;
        for (int i = 0; i < Count; ++i) {
            transfers.push_back(std::make_unique<HttpTransfer>(
                HttpRequest{.url = server.Url(fmt::format("/{}", i)), .file = Home() / fmt::format("data/{}", i)}));
        }
        // Each is let go once it is done, as a download is once its file has its name: until then it holds the file.
        RunUntil([&] {
            for (auto& transfer : transfers) {
                // The exchange empties the slot, so a transfer is counted once, and destroys it at
                // the end of the statement, after its error has been stored.
                if (transfer && transfer->IsDone()) errors.push_back(std::exchange(transfer, nullptr)->Error());
            }
            return errors.size() == std::size_t{Count};
        });
    }
    // An empty error means success, so any transfer that ran out of descriptors would show up
    // here.
    EXPECT_THAT(errors, Each(""));
    const auto files = DataFiles();
    ASSERT_EQ(files.size(), std::size_t{Count});
    EXPECT_EQ(files.at("123"), "body 123");
}

TEST_F(HttpTransferTest, AClearingOfDraftsLeavesTheFilesOfTransfersUntilTheyAreDestroyed) {
    const std::filesystem::path folder = Home() / "data";
    std::filesystem::create_directories(folder);
    // Finished but still owned, its file has a draft's name and could be taken for a leftover.
    auto done = std::make_unique<HttpTransfer>(
        HttpRequest{.url = server.Serve("/done", {"done"}), .file = folder / DraftName("")});
    RunUntil([&] { return done->IsDone(); });
    std::vector<std::unique_ptr<HttpTransfer>> running;
    constexpr std::size_t AtOnce = 3;
    // Two more than the queue allows, so that some are still waiting when the drafts are cleared.
    for (std::size_t i = 0; i < AtOnce + 2; ++i) {
        running.push_back(std::make_unique<HttpTransfer>(HttpRequest{
            .url = server.Serve(fmt::format("/{}", i), {.body = "body", .delivery = test::Answer::Delivery::Stalled}),
            .file = folder / DraftName(""),
            .queue = {"drafts", AtOnce}}));
    }
    RunUntil([&] { return DataFiles().size() == 1 + AtOnce; });

    // All four files belong to living transfers, one finished and three running, so none counts as
    // stale.
    EXPECT_EQ(RemoveStaleDrafts(folder, ""), 0u);
    EXPECT_EQ(DataFiles().size(), 1 + AtOnce);
    // A finished file that its owner let go without moving it is left as a killed run's would be.
    done.reset();
    EXPECT_EQ(RemoveStaleDrafts(folder, ""), 1u);

    // Lets the stalled answers run to their end, after which the two waiting transfers get their
    // turns. All five files must survive the clearings before.
    server.Release();
    FinishTransfers();
    for (const auto& transfer : running) EXPECT_TRUE(transfer->HasSucceeded()) << transfer->Error();
    EXPECT_EQ(DataFiles().size(), running.size());
}

TEST_F(HttpTransferTest, DoesNotTrustASelfSignedCertificate) {
    const std::string key = Home() / "key.pem";
    const std::string certificate = Home() / "certificate.pem";
    // The certificate names the very address that is called, so a mismatch of names cannot be the
    // reason for the refusal.
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -keyout '{}' -out '{}' 2>/dev/null",
        key, certificate);
    ASSERT_EQ(std::system(command.c_str()), 0);
    httplib::SSLServer impostor(certificate.c_str(), key.c_str());
    const int port = impostor.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    // Declared after the server, so the thread is joined before the server is destroyed. That join
    // waits for the listening to end, which is why the server is stopped first at the end of the
    // test.
    const std::jthread listener([&] { impostor.listen_after_bind(); });
    RunUntil([&] { return impostor.is_running(); });

    EXPECT_THAT(Run({fmt::format("https://127.0.0.1:{}/", port)})->Error(), HasSubstr("certificate"));
    impostor.stop();
}

}
}
