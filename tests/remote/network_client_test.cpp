/*
 * Checks how a download gets its file name and how the client fetches text, records and files. The
 * first two tests call the naming functions directly; the others run the client against a test
 * server whose answers can break off, come late or stall. A stalled answer delivers half its body
 * and waits for Release, which lets a test act in the middle of a transfer. The files left on disk
 * are then compared in full, so a remnant of a failed download would show.
 */
#include "remote/campaigns/message_modules.h"
#include "remote/http/download_name.h"
#include "remote/http/network_client.h"
#include "tests/http/http_test.h"

namespace Tolmark::Tools {
namespace {

using namespace testing;
using Delivery = test::Answer::Delivery;
using NetworkClientTest = test::HttpTest;

// Repeats whole strings, since letters such as "ش" take more than one byte. The count must not be
// negative, or the recursion would not end.
std::string Times(int count, const std::string& text) {
    return count == 0 ? "" : text + Times(count - 1, text);
}

TEST(DownloadName, ComesFromTheHeaderThenFromTheUrl) {
    // The starred parameter wins over the plain one unless its bytes are not UTF-8, as with %FF. A
    // usable first value does not help when the parameter is repeated with an empty or malformed
    // one: the URL then gives the name. Long names stop at 200 characters or 255 bytes, whichever
    // comes first: 196 "a" and ".png" make 200 characters, while "ش" takes two bytes, so 125 of
    // them and ".png" make 254 bytes and one more would make 256.
    const std::pair<std::string, std::string> cases[] = {
        {R"(attachment; filename="a;b.png")", "a;b.png"},
        {R"(attachment; filename="x.png"; filename*=UTF-8''%E2%82%AC.png)", "€.png"},
        {R"(FILENAME*=latin1'en'%E2%82%AC.png; filename="x.png")", "€.png"},
        {R"(filename*=UTF-8''%FF.png; filename=report.pdf)", "report.pdf"},
        {R"(filename*=UTF-8''a.png; filename*=b'c.png)", "my pic.png"},
        {R"(filename="a\";\\b.png")", R"(a";\b.png)"},
        {R"(filename="../../preferences.json")", "_.._preferences.json"},
        {"filename*=UTF-8''%2Fa%00.png", "_a_.png"},
        {"filename=caf\xe9.png", "caf_.png"},
        {R"(filename=a.png; filename="")", "my pic.png"},
        {"filename=" + Times(246, "a") + ".png", Times(196, "a") + ".png"},
        {"filename=" + Times(196, "ش") + ".png", Times(125, "ش") + ".png"},
        {"filename=" + Times(250, "a") + "." + Times(15, "b"), Times(184, "a") + "." + Times(15, "b")},
        {"filename=" + Times(250, "a") + "." + Times(20, "b"), Times(179, "a") + "." + Times(20, "b")},
        {"filename=a." + Times(300, "b"), "a." + Times(198, "b")},
        {"filename=a." + Times(300, "ش"), "a." + Times(126, "ش")},
        {"filename=a." + Times(150, "ش"), "a." + Times(126, "ش")},
        // No room is left for a letter of the stem before the extension: the whole name is cut.
        {"filename=ش." + Times(126, "ش") + "a", "ش." + Times(126, "ش")},
        {"filename=中." + Times(126, "ش"), "中." + Times(125, "ش")},
        {"filename=" + Times(200, "a") + "." + Times(200, "b"), Times(200, "a")},
        {"filename*=UTF-8''photo.png%0A", "photo.png"},
        {"", "my pic.png"},
    };
    for (const auto& [header, name] : cases) {
        EXPECT_EQ(ExtractFileName(header, "http://host/files/my%20pic.png?size=2"), name) << header;
    }

    const auto isFallback = MatchesRegex(R"(download_[0-9]{14}\.bin)");
    // These headers do hold a name, but nothing of it is left after cleaning. The result is then
    // the fallback and not the "a.png" of the URL, unlike with an empty name.
    for (const char* header : {R"(filename="...")", "filename*=UTF-8''%09"}) {
        EXPECT_THAT(ExtractFileName(header, "http://host/a.png"), isFallback) << header;
    }
    // %5C decodes to a backslash and %2F to a slash, so no usable name is left at the end; "a.png"
    // lacks a scheme and host.
    for (const char* url : {"http://host/files/", "http://host/%5C", "http://host/a%2F..", "a.png"}) {
        EXPECT_THAT(ExtractFileName("", url), isFallback) << url;
    }
}

TEST(DownloadName, ReplacesWhatShowsNothing) {
    // The encoded character is U+202E, which turns the direction of the text: shown as is, the
    // name would seem to end in "exe.jpg".
    EXPECT_EQ(ExtractFileName("filename*=UTF-8''invoice%E2%80%AEgpj.exe", ""), "invoice_gpj.exe");
    // Control characters at the ends are dropped, while an invisible one in the middle becomes an
    // underscore.
    EXPECT_EQ(ExtractFileName("", "http://host/%09a%E2%81%A7b.png%0A"), "a_b.png");
    for (const char* invisible :
         {"\x01",   "\x1F",   "\x7F",   "\xC2\x80",   "\xC2\x9F",   "\u00AD",    "\u034F", "\u061C", "\u115F",
          "\u17B4", "\u180E", "\u200B", "\u200E",     "\u200F",     "\u2028",    "\u2029", "\u202A", "\u202E",
          "\u2060", "\u2061", "\u2064", "\u2065",     "\u2066",     "\u2069",    "\u206A", "\u3164", "\uFEFF",
          "\uFFA0", "\uFFF9", "\uFFFB", "\U000E0001", "\U000E007F", "\U000E01F0"}) {
        // The parts are joined at run time because in one literal the "b" would be read as a
        // further hex digit of "\x01".
        EXPECT_EQ(SanitizeFileName(std::string("a") + invisible + "b.png"), "a_b.png") << invisible;
    }
    // Several of these are the direct neighbours of replaced ranges, such as U+202F after U+202E
    // and U+FFFC after U+FFFB, so a range one too wide fails here.
    for (const char* kept : {" ", "~", "\u00A0", "\u202F", "\u2070", "\uFFFC", "\U000E1000"}) {
        EXPECT_EQ(SanitizeFileName(std::string("a") + kept + "b.png"), std::string("a") + kept + "b.png") << kept;
    }
    // The joiners and the variation selectors change the letters beside them: both ends of each range.
    for (const char* name : {"\u0645\u06CC\u200C\u0631\u0648\u0645.png", "a\u200Db.png", "\u2764\uFE00.png",
                             "\u2764\uFE0F.png", "\u845B\U000E0100.png", "\u845B\U000E01EF.png"}) {
        EXPECT_EQ(SanitizeFileName(name), name);
    }
}

TEST_F(NetworkClientTest, GetSendsItsHeadersAndYieldsTextOrARecord) {
    EXPECT_EQ(Await(NetworkClient::Create(server.Serve("/empty", {})).WithAPIKey("old").WithAPIKey("new").GetAsync()),
              "");
    EXPECT_THAT(server.Requests("/empty"),
                ElementsAre(IsSupersetOf({Pair("User-Agent", "Tolmark-Orrery/1.0"), Pair("X-API-KEY", "new")})));

    using Record = ConfigApi::TextMessageConfig;
    const auto client = NetworkClient::Create(server.Serve("/record", {R"({"title": "T"})"}));
    EXPECT_EQ(Await(client.GetAsync<Record>()).title, "T");
    server.Serve("/record", {"<html>"});
    // The transfer itself succeeds here, so the fault in the body must surface as a data error and
    // not as a network error.
    EXPECT_THROW(Await(client.GetAsync<Record>()), engine::DataError);
}

TEST_F(NetworkClientTest, OnlyAWholeDownloadReplacesTheOldFile) {
    auto client = NetworkClient::Create(server.Serve("/a.png", {"old"}));
    EXPECT_EQ(Await(client.DownloadAsync()), Home() / "data/a.png");

    for (const auto& [answer, error] : Breakdowns("/a.png")) {
        server.Serve("/a.png", answer);
        EXPECT_THAT([&] { Await(client.DownloadAsync()); },
                    ThrowsMessage<Core::NetworkError>(StrEq("Download failed: " + error)));
    }
    server.Serve("/a.png", {.body = "new!", .delivery = Delivery::Stalled});
    // The timeout is set on a copy, so the client used for the cancelled download below keeps its
    // own.
    EXPECT_THAT([&] { Await(NetworkClient(client).WithTimeout(1).DownloadAsync()); },
                ThrowsMessage<Core::NetworkError>(StartsWith("Download failed: Operation timed out")));

    float progress = 0;
    const engine::Callback<float> report = [&](float share) { progress = share; };
    engine::CancellationSource source;
    const auto cancelled = client.DownloadAsync(report, source.Token());
    // Two of the four bytes have come at this point, so the cancellation meets a transfer that is
    // really under way.
    RunUntil([&] { return progress == 0.5f; });
    source.Cancel();
    EXPECT_THROW(Await(cancelled), engine::CancelledError);
    EXPECT_THAT(DataFiles(), ElementsAre(Pair("a.png", "old")));

    server.Release();
    Await(client.DownloadAsync(report));
    EXPECT_EQ(progress, 1);
    EXPECT_THAT(DataFiles(), ElementsAre(Pair("a.png", "new!")));
}

TEST_F(NetworkClientTest, AFolderBoundCountsEachFileThatCameAndTheFolderAgainAtTheNextFrame) {
    const std::filesystem::path folder = Home() / "data/bounded";
    const auto client = [&](const std::string& url) {
        return NetworkClient::Create(url).WithDownloadPath(folder).WithFolderBound(1000);
    };
    const auto tooMuch =
        ThrowsMessage<Core::NetworkError>(StartsWith("Download failed: The folder bounded would hold"));
    // Begun together, so that the folder is counted once for both: the first one's file counts once it has come.
    const auto first = client(server.Serve("/first.png", {std::string(600, 'f')})).DownloadAsync();
    const auto second =
        client(server.Serve("/second.png", {.body = std::string(600, 's'), .delay = std::chrono::milliseconds(300)}))
            .DownloadAsync();
    EXPECT_EQ(Await(first), folder / "first.png");
    // The delay lets the first file arrive before the second, which then fails because 600 and 600
    // bytes exceed the bound of 1000.
    EXPECT_THAT([&] { Await(second); }, tooMuch);

    // Under way to the end, it keeps the folder's count in use.
    const auto stalled =
        client(server.Serve("/stalled", {.body = "body", .delivery = Delivery::Stalled})).DownloadAsync();
    const std::string picture = server.Serve("/new.png", {std::string(500, 'n')});
    EXPECT_THAT([&] { Await(client(picture).DownloadAsync()); }, tooMuch);
    std::filesystem::remove(folder / "first.png");
    // Until the next frame the removed file still counts, and 600 + 500 is too much. Counted
    // again, the folder has room for the 500 bytes beside the four of the stalled download.
    RunFrames(1);
    EXPECT_EQ(Await(client(picture).DownloadAsync()), folder / "new.png");
    server.Release();
    Await(stalled);
    EXPECT_THAT(DataFiles(), UnorderedElementsAre(Key("bounded/new.png"), Key("bounded/stalled")));
}

TEST_F(NetworkClientTest, AFolderBoundCountsADownloadAtItsAnnouncedLengthFromItsFirstBytes) {
    const auto client = [&](const std::string& url) {
        return NetworkClient::Create(url).WithDownloadPath(Home() / "data/bounded").WithFolderBound(1000);
    };
    float progress = 0;
    const auto first =
        client(server.Serve("/first.png", {.body = std::string(600, 'f'), .delivery = Delivery::Stalled}))
            .DownloadAsync([&](float share) { progress = share; });
    // The announced length is known once the answer has begun, so the second download must not
    // start earlier.
    RunUntil([&] { return progress == 0.5f; });
    // It would fit in what is left beside the half that came, and then cut the first one short.
    const std::string beside = server.Serve("/beside.png", {std::string(500, 'b')});
    // Counted by the bytes that have come, 300 + 500 would fit; by the announced length, 600 + 500
    // does not.
    EXPECT_THAT([&] { Await(client(beside).DownloadAsync()); },
                ThrowsMessage<Core::NetworkError>(StartsWith("Download failed: The folder bounded would hold")));
    server.Release();
    Await(first);
    EXPECT_THAT(DataFiles(), ElementsAre(Pair("bounded/first.png", SizeIs(600))));
}

TEST_F(NetworkClientTest, DownloadStaysInItsFolderWhateverItIsCalled) {
    const auto download = [&](const std::string& name) {
        const std::string url = server.Serve("/file", {"body", 200, {{"Content-Disposition", "filename=" + name}}});
        return Await(NetworkClient::Create(url).WithDownloadPath(Home() / "data/a/b").DownloadAsync());
    };
    // The slash becomes an underscore and the leading dots go, so the file lands in the folder as
    // "_escaped".
    download("../escaped");
    download(Times(200, "ش") + ".png");
    download("invoice\u202Egpj.exe");
    download("z." + Times(300, "b"));
    // A folder already has the name, so the finished file cannot take its place. The list below
    // shows that the failure leaves nothing behind.
    std::filesystem::create_directories(Home() / "data/a/b/taken");
    EXPECT_THROW(download("taken"), std::filesystem::filesystem_error);
    EXPECT_THAT(DataFiles(), ElementsAre(Key("a/b/_escaped"), Key("a/b/invoice_gpj.exe"),
                                         Key("a/b/z." + Times(198, "b")), Key("a/b/" + Times(125, "ش") + ".png")));
}

}
}
