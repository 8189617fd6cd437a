#include "platform/inet/http.h"
#include "tests/nxl/answers.h"
#include "tests/nxl/loopback_server.h"
#include "tests/support/file_size_limit.h"

#include <malloc.h>
#include <sys/stat.h>

#include <atomic>

namespace tests {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;
using host::call_function;
using host::Value;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

const std::string url = "http://files.test/doc?real";

/// Is the desktop too, so as to see the status bar and to act during events.
struct Internet : HostTest, host::Desktop {
    ~Internet() override
    {
        host::set_desktop(real_desktop);
        inet::set_patience(inet::default_patience);
    }

    void status_changed() override { messages.push_back(host::status_text()); }
    void do_events() override { on_events(); }

    Value download(const std::string& source = url) { return call_function("INET_downloadfilehttp", {source, file}); }

    void expect_old_file()
    {
        EXPECT_EQ(scratch.read("file"), "old");
        EXPECT_THAT(scratch.names(), ElementsAre("file"));
    }

    std::string file = scratch.write("file", "old");
    std::vector<std::string> messages;
    std::function<void()> on_events = [] {};
    host::Desktop* real_desktop = host::set_desktop(this);
};

LoopbackServer serving(const std::string& bytes)
{
    return LoopbackServer([bytes](const Connection& client) { client.send(bytes); });
}

/// The length request has no query. It gets an error page, which must not matter.
LoopbackServer serving_the_download(const LoopbackServer::Handler& handler)
{
    return LoopbackServer([handler](const Connection& client) {
        client.target() == "http://files.test/doc" ? client.respond("404 Not Found", "no query") : handler(client);
    });
}

TEST_F(Internet, UrlsAreSplit)
{
    const std::string full = "HTTP://me:secret@Host.test:81/a b/../c.txt?q=/1#top";
    expect_answers({
        {"VARNEX_CrackURL", {full, 1}, "/a b/../c.txt"},
        {"VARNEX_CrackURL", {full, 2}, "Host.test"},
        {"VARNEX_CrackURL", {"ftp://host/a", 3}, "host^/a"},
        {"VARNEX_CrackURL", {"http://host/" + std::string(250, 'a'), 3}, ""},
        {"VARNEX_CrackURL", {"no URL", 1}, ""},
        {"VARNEX_CrackURL", {"C:/tmp/a", 2}, ""},
        {"VARNEX_CrackURL", {"", 1}, "*ERROR01"},
        {"VARNEX_CrackURL", {full, 5}, "*ERROR03"},
        {"INET_urlnamesplit", {full, 1}, "/a b/../c.txt"},
        {"INET_urlnamesplit", {full, 2}, "Host.test"},
        {"INET_urlnamesplit", {full, 4}, "HTTP"},
        {"INET_urlnamesplit", {"http://host?q=/1", 1}, ""},
        {"INET_urlnamesplit", {full}, "*ERROR01"},
        {"INET_urlnamesplit", {1, 1}, "*ERROR02"},
        {"INET_urlnamesplit", {"no URL", 3}, "*ERROR04"},

        {"VARNEX_CrackURL", {"file:///C:/temp/x.txt", 3}, "^/C:/temp/x.txt"},
        {"INET_urlnamesplit", {"file:///C:/temp/x.txt", 4}, "file"},
        {"VARNEX_CrackURL", {"file://server:8/a?b", 3}, "server^/a"},
        {"INET_urlnamesplit", {"mailto:someone@example.com", 4}, "mailto"},
        {"INET_urlnamesplit", {"mailto:someone@example.com", 1}, "someone@example.com"},
        {"VARNEX_CrackURL", {"mailto:someone@example.com?subject=hi", 3}, "^someone@example.com"},
        {"VARNEX_CrackURL", {"http://me@my host:81/a b#c", 3}, "my host^/a b"},
        {"INET_urlnamesplit", {"http://my host", 2}, "my host"},
        {"INET_urlnamesplit", {"c:/temp/x.txt", 4}, ""},
        {"INET_urlnamesplit", {"1a:b", 4}, ""},
        {"VARNEX_CrackURL", {"http://my\thost/a", 2}, ""},
    });
}

TEST_F(Internet, ARefusedCredentialLeavesTheOldOne)
{
    const std::string longest(255, 'p');
    EXPECT_EQ(call_function("INET_setusername", {"ann"}), 0);
    EXPECT_EQ(call_function("INET_setpassword", {longest}), 0);
    EXPECT_EQ(call_function("INET_setusername", {"a", "b"}), 1);
    EXPECT_EQ(call_function("INET_setusername", {5}), 2);
    EXPECT_EQ(call_function("INET_setpassword", {longest + 'p'}), 3);
    EXPECT_EQ(call_function("INET_getusername"), "ann");
    EXPECT_EQ(call_function("INET_getpassword"), longest);
}

TEST_F(Internet, AHeaderQueryAnswersByLevel)
{
    const auto headers = "HTTP/1.1 404 Not Here\r\ncontent-TYPE:  text/plain \r\n\r\n";
    const LoopbackServer server([&](const Connection& client) {
        client.send("HTTP/1.1 103 Early Hints\r\nServer: early\r\n\r\n"s + headers);
        client.stall();
    });
    const std::pair<int, std::string> cases[] = {
        {1, "text/plain"}, {18, "HTTP/1.1"}, {19, "404"}, {20, "Not Here"}, {21, "HTTP/1.1 404 Not Here"},
        {22, headers},     {37, ""},         {-1, ""},
    };
    for (const auto& [level, answer] : cases)
        EXPECT_EQ(call_function("VARNEX_IsURL", {"files.test", "a b?c", level}), answer) << level;
    EXPECT_EQ(server.requests().at(0), "GET http://files.test/a%20b?c HTTP/1.0\r\nHost: files.test\r\n"
                                       "User-Agent: qv_nxl/2.1(compatible; MSIE 5.5; Windows XP)\r\n"
                                       "Pragma: no-cache\r\n\r\n");
    EXPECT_EQ(call_function("VARNEX_AttemptConnect"), true);
    EXPECT_EQ(call_function("INET_attemptconnect"), 1);
}

TEST_F(Internet, NothingCanBeSmuggledIntoARequest)
{
    const auto server = serving("HTTP/1.0 200 OK\r\nContent-Length: 1\r\n\r\nx");
    EXPECT_EQ(call_function("VARNEX_IsURL", {"", "/", 19}), "*ERROR01");
    EXPECT_EQ(call_function("VARNEX_IsURL", {"files.test", std::string(256, 'a'), 19}), "*ERROR02");
    for (const auto* name : {"files.test\r\nX-Evil", "files.test:25", "me@files.test", "files.test/a", "a b"})
        EXPECT_EQ(call_function("VARNEX_IsURL", {name, "/", 19}), "*ERROR04-NO CONNECTON FOUND") << name;
    EXPECT_EQ(call_function("VARNEX_IsURL", {"files.test", "/\r\nX-Evil: 1", 19}), "*ERROR05-CANNOT OPEN HTTP REQUEST");
    EXPECT_EQ(download(url + "\r\nX-Evil: 1"), -7);
    for (const auto& other :
         {url + "\nX-Evil: 1", url + std::string(256, 'a'), "file://" + file, "ftp://files.test/a"s})
        EXPECT_EQ(call_function("VARNEX_GetURL", {other}), "") << other;
    EXPECT_THAT(server.requests(), testing::IsEmpty());
}

TEST_F(Internet, ADocumentComesWholeUpToSixteenMebibytes)
{
    std::string largest(16 << 20, '\0');
    largest.back() = 'z';
    const LoopbackServer server([&](const Connection& client) {
        client.send("HTTP/1.0 200 OK\r\n\r\n" + largest + (client.target().ends_with("more") ? "!" : ""));
    });
    EXPECT_TRUE(call_function("VARNEX_GetURL", {url}) == largest);
    EXPECT_EQ(messages.front(), "Downloading File....");
    EXPECT_EQ(messages.back(), "Downloading File....Byte 16777216");
    EXPECT_TRUE(call_function("VARNEX_GetURL", {url + "&more"}) == "");
}

TEST_F(Internet, ADownloadAsksForTheLengthFirstAndShowsItsProgress)
{
    const auto document = std::string(9999, '\0') + 'z';
    const LoopbackServer server([&](const Connection& client) { client.respond("200 OK", document); });
    int event_rounds = 0;
    on_events = [&] {
        ++event_rounds;
        EXPECT_EQ(scratch.read("file"), "old");
        EXPECT_EQ(call_function("VARNEX_IsURL", {"other.test", "/", 5}), "10000") << "an event may use the network too";
    };
    EXPECT_EQ(download("http://files.test:8080/doc?real"), 10000);
    EXPECT_EQ(scratch.read("file"), document);
    EXPECT_EQ(event_rounds, 3);
    EXPECT_THAT(messages,
                ElementsAre("Downloading File....", "Downloading File....Bytes To Go: 10000",
                            "Downloading File....Bytes To Go: 5904", "Downloading File....Bytes To Go: 1808", ""));
    const auto agent = "BRX/QV_NXL, v2.1 (compatible; MSIE 5.5; Windows NT 5.1"s;
    EXPECT_EQ(call_function("INET_getuseragent"), agent);
    EXPECT_THAT(server.requests().at(0),
                AllOf(StartsWith("GET http://files.test/doc HTTP/1.0"), HasSubstr(agent + '\r')));
    EXPECT_THAT(server.requests().at(1), StartsWith("GET http://files.test:8080/doc?real HTTP/1.0"));
}

TEST_F(Internet, ADownloadNeedsALengthAndAPlaceToGo)
{
    const std::pair<std::string, int> lengths[] = {
        {"Server: x", -8}, {"Content-Length: 0", -9}, {"Content-Length: many", -9}};
    for (const auto& [header, code] : lengths) {
        const auto server = serving("HTTP/1.0 200 OK\r\n" + header + "\r\n\r\n");
        EXPECT_EQ(download(), code) << header;
    }
    expect_old_file();

    const auto server = serving("HTTP/1.0 200 OK\r\nContent-Length: 1\r\n\r\nx");
    fs::create_symlink("file", scratch.path("link"));
    fs::create_symlink("nowhere", scratch.path("dangling"));
    fs::permissions(scratch.write("read-only", ""), fs::perms(0444));
    mkfifo(scratch.path("pipe").c_str(), 0600);
    for (const auto* name : {".", "link", "dangling", "read-only", "pipe"})
        EXPECT_EQ(call_function("INET_downloadfilehttp", {url, scratch.path(name)}), -6) << name;
    EXPECT_EQ(call_function("INET_downloadfilehttp", {url, scratch.path("missing/file")}), -10);
    EXPECT_EQ(call_function("INET_downloadfilehttp", {url}), -1);
    EXPECT_EQ(call_function("INET_downloadfilehttp", {url, 1}), -2);
    EXPECT_EQ(call_function("INET_downloadfilehttp", {url, ""}), -3);
}

TEST_F(Internet, AServerThatMisbehavesCostsNothing)
{
    const auto half = "HTTP/1.0 200 OK\r\nContent-Length: 10000\r\n\r\n" + std::string(5000, 'x');
    const struct {
        std::string response;
        bool then_stalls;
        int answer;
    } cases[] = {
        {"", false, -11},
        {"", true, -11},
        {"not HTTP at all\r\n\r\n", false, -11},
        {"HTTP/1.0 200 OK\r\nContent-", false, -11},
        {"HTTP/1.0 500 Broken\r\nContent-Length: 5\r\n\r\nsorry", false, -11},
        {"HTTP/1.0 302 Nowhere\r\n\r\nmoved", false, -11},
        {"HTTP/1.0 302 For ever\r\nLocation: ?again\r\n\r\n", false, -11},
        {"HTTP/1.0 302 Local\r\nLocation: file://" + file + "\r\n\r\n", false, -11},
        {"HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\n", false, 0},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n", false, -2},
        {half, false, -5000},
        {half, true, -5000},
    };
    for (const auto& [response, then_stalls, answer] : cases) {
        SCOPED_TRACE(response.substr(0, 60) + (then_stalls ? " and silence" : ""));
        inet::set_patience(then_stalls ? 500ms : inet::default_patience);
        const auto server = serving_the_download([&](const Connection& client) {
            client.send(response);
            if (then_stalls)
                client.stall();
        });
        EXPECT_EQ(download(), answer);
        expect_old_file();
        EXPECT_EQ(call_function("VARNEX_GetURL", {url}), "");
    }
}

TEST_F(Internet, TimeSpentInEventsIsNotTheServersSilence)
{
    std::atomic_flag events_done;
    const auto server = serving_the_download([&](const Connection& client) {
        client.send("HTTP/1.0 200 OK\r\nContent-Length: 4097\r\n\r\n" + std::string(4096, 'x'));
        events_done.wait(false);
        client.send("z and more than was announced");
    });
    inet::set_patience(500ms);
    on_events = [&] {
        if (!events_done.test())
            std::this_thread::sleep_for(600ms);
        events_done.test_and_set();
        events_done.notify_all();
    };
    EXPECT_EQ(download(), 4097);
    on_events();
}

TEST_F(Internet, AFullDiskLeavesTheOldFile)
{
    const LoopbackServer server([](const Connection& client) { client.respond("200 OK", std::string(10000, 'x')); });
    const Value answer = [&] {
        const FileSizeLimit limit(5000);
        return download();
    }();
    EXPECT_EQ(answer, -4096);
    expect_old_file();
}

TEST_F(Internet, ThePasswordFollowsRedirectsOnlyWithinItsHost)
{
    call_function("INET_setusername", {"ann"});
    call_function("INET_setpassword", {"secret"});
    const auto server = serving_the_download([](const Connection& client) {
        if (client.target() == url)
            client.respond("302 Found\r\nLocation: moved here", "");
        else if (client.target() == "http://files.test/moved%20here")
            client.respond("307 Elsewhere\r\nLocation: http://mirror.test/copy", "");
        else
            client.respond("200 OK", "new");
    });
    EXPECT_EQ(download(), 3);
    EXPECT_EQ(scratch.read("file"), "new");
    EXPECT_EQ(call_function("VARNEX_GetURL", {url}), "new");
    const auto with = HasSubstr("\r\nAuthorization: Basic YW5uOnNlY3JldA==\r\n");
    const auto without = Not(HasSubstr("Authorization"));
    EXPECT_THAT(server.requests(), ElementsAre(with, with, with, without, without, without, without));
}

TEST_F(Internet, AnHttpsUrlGivesNothingAwayToAnImpostor)
{
    call_function("INET_setpassword", {"secret"});
    std::atomic<bool> trusted = false;
    {
        const auto server =
            serving_the_download([&](const Connection& client) { trusted = client.impersonate("files.test"); });
        EXPECT_EQ(download("https://files.test/doc"), -11);
        EXPECT_THAT(server.requests(), ElementsAre(StartsWith("GET http://"), StartsWith("CONNECT files.test:443")));
        EXPECT_THAT(server.requests(), testing::Each(Not(HasSubstr("Authorization"))));
    }
    EXPECT_FALSE(trusted);
    expect_old_file();
}

TEST_F(Internet, ALargeDownloadRunsInConstantMemory)
{
    constexpr int megabytes = 200;
    const std::string megabyte(1'000'000, 'x');
    const LoopbackServer server([&](const Connection& client) {
        client.send("HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(megabytes * megabyte.size()) + "\r\n\r\n");
        for (int sent = 0; sent < megabytes && client.send(megabyte);)
            ++sent;
    });
    const auto allocated = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
    const size_t before = allocated();
    size_t most = before;
    on_events = [&] {
        messages.clear();
        most = std::max(most, allocated());
    };
    EXPECT_EQ(download(), 200'000'000);
    EXPECT_EQ(fs::file_size(file), 200'000'000u);
    EXPECT_LT(most - before, 8u << 20);
}

} // namespace
} // namespace tests
