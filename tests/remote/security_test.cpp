// What the service refuses: requests without the token, bodies over the limit, malformed
// JSON, paths outside the page's files, clients that stop sending, and addresses that
// other machines reach.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "remote/listen_address.h"
#include "remote_fixture.h"

namespace orvex::remote {
namespace {

using nlohmann::json;
using testing::RemoteTest;

class Security : public RemoteTest {};

TEST_F(Security, RequestsWithoutTheTokenAreAnswered401AndNothingRuns) {
    const json script{{"script", "set RemoteForm.Panel1.Edit1.Text 'intruder'\n"}};
    // The third token is left empty here because the real one is known only once the service runs;
    // the loop fills it in.
    const std::vector<std::pair<std::string, std::string>> tokens{
        {"no token", ""}, {"a wrong token", "0123"}, {"the token with a byte changed", ""}};
    for (const auto& [what, wrong] : tokens) {
        SCOPED_TRACE(what);
        std::string token = wrong;
        if (what == "the token with a byte changed") {
            token = service->Token();
            // Changes only the last character and keeps the length: a token ending in 0 ends in 1,
            // any other ends in 0. A comparison that stopped short of the end would let it
            // through.
            token.back() = token.back() == '0' ? '1' : '0';
        }
        // Runs one request on another thread while this one runs the posted calls. The captures by
        // reference hold because WhileLooping returns only when the request is done.
        const auto send = [&](auto request) {
            return WhileLooping([&] {
                httplib::Client client = Client(/*withToken=*/false);
                // An empty token means no Authorization header at all, which is a case of its own
                // beside a wrong one.
                if (!token.empty()) client.set_bearer_token_auth(token);
                return request(client);
            });
        };
        // All four requests are sent, in this order, before the first answer is checked.
        for (const httplib::Result& result :
             {send([&](httplib::Client& c) {
                  return c.Post("/api/script", script.dump(), "application/json");
              }),
              send([](httplib::Client& c) { return c.Post("/api/quit", "", "application/json"); }),
              send([](httplib::Client& c) { return c.Get("/api/tree"); }),
              send([](httplib::Client& c) { return c.Get("/api/object?path=RemoteForm"); })}) {
            ASSERT_TRUE(result);
            EXPECT_EQ(result->status, 401) << result->body;
            EXPECT_EQ(result->get_header_value("WWW-Authenticate"), "Bearer");
            EXPECT_EQ(Json(result)["error"],
                      "this needs the service's token: Authorization: Bearer TOKEN");
        }
        // The status alone would not show that the script and the quit were held back; the
        // untouched text and the running application do.
        EXPECT_EQ(edit->Text(), "");
        EXPECT_FALSE(vcl::Application->Terminated());
    }
}

TEST_F(Security, ABodyOverTheLimitIsAnswered413AndNothingRuns) {
    // These 5000 spaces alone pass the fixture's limit of 4096 bytes. The command stands before
    // them, so a service that ran what it had read up to the limit would change the edit.
    const std::string padding(5000, ' ');
    const json script{{"script", "set RemoteForm.Panel1.Edit1.Text 'too long'\n" + padding}};
    const httplib::Result result = Post("/api/script", script.dump());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 413) << result->body;
    EXPECT_EQ(edit->Text(), "");
}

TEST_F(Security, MalformedJsonIsAnswered400WithItsLine) {
    struct MalformedCase {
        std::string Body;
        int Line;
    };
    for (const MalformedCase& c :
         {MalformedCase{"{\"script\":", 1},
          MalformedCase{"{\n  \"script\": \"print x\",\n  strict: true\n}", 3},
          MalformedCase{"{\"script\": \"a\nb\"}", 1}, MalformedCase{"", 1}}) {
        SCOPED_TRACE(c.Body);
        const httplib::Result result = Post("/api/script", c.Body);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 400);
        const json answer = Json(result);
        EXPECT_EQ(answer["line"], c.Line) << answer;
        EXPECT_TRUE(answer["error"].get<std::string>().starts_with(
            "malformed JSON at line " + std::to_string(c.Line) + ": syntax error"))
            << answer;
    }
}

// Get sends the token, so each path gets past that check and the 404 is about the path itself. The
// list has dot segments, plain and percent-encoded, near misses of the page's own files, and /api
// without a known call.
TEST_F(Security, PathsOutsideThePagesFilesAreAnswered404) {
    for (const std::string path :
         {"/../etc/passwd", "/etc/passwd", "/%2e%2e/%2e%2e/etc/passwd", "/index.html/",
          "/remote.js.map", "/api", "/api/", "/api/nothing", "/.", "//index.html"}) {
        SCOPED_TRACE(path);
        const httplib::Result result = Get(path);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 404) << result->body;
    }
}

// A connection on which the client sends half a request and then nothing.
int HalfARequest(int port) {
    // Uses a plain socket because an HTTP client would send the request whole. Gives -1 when it
    // cannot connect; otherwise the caller closes the descriptor.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) return -1;
    // The blank line that ends the headers is left out, so the service has to go on waiting for
    // the rest.
    const std::string half =
        "POST /api/script HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100\r\n";
    (void)!send(fd, half.data(), half.size(), 0);
    // The client waits at most 10 s for the server to hang up.
    timeval wait{10, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
    return fd;
}

TEST_F(Security, AClientThatStopsSendingIsCutOff) {
    // This thread may block in recv without running the posted calls: a request that never becomes
    // complete has no work to hand to the GUI thread.
    const int fd = HalfARequest(service->Port());
    ASSERT_GE(fd, 0);
    // The server closes the connection after its read timeout (300 ms here), at most
    // with a refusal; a recv that timed out would be -1.
    std::string reply;
    char buffer[512];
    ssize_t got = 0;
    while ((got = recv(fd, buffer, sizeof(buffer), 0)) > 0) reply.append(buffer, size_t(got));
    close(fd);
    EXPECT_EQ(got, 0) << "the server kept the connection open";
    EXPECT_EQ(reply.find("200 OK"), std::string::npos) << reply;
    // The service goes on answering others.
    EXPECT_EQ(Get("/api/tree")->status, 200);
}

TEST_F(Security, AnAddressOutsideTheLoopbackRangeIsRefusedWithoutTheSwitch) {
    // The wildcard addresses of IPv4 and IPv6, and one from a range kept for documentation. The
    // last is hardly an address of this machine, so the message checked below also shows that the
    // refusal is not just a failed bind.
    for (const char* host : {"0.0.0.0", "::", "192.0.2.10"}) {
        SCOPED_TRACE(host);
        TRemoteOptions options;
        options.Host = host;
        try {
            TRemoteService refused(options);
            // Reached only when the constructor returned, which means the address was accepted.
            ADD_FAILURE() << "listened at " << host;
        } catch (const vcl::Exception& error) {
            EXPECT_NE(std::string(error.what()).find("is outside the loopback range"),
                      std::string::npos)
                << error.what();
            EXPECT_NE(std::string(error.what()).find("ORVEX_LISTEN_ALLOW_REMOTE=1"),
                      std::string::npos);
        }
    }
}

// For a refused address the empty Host decides, and Port and Loopback are not compared.
struct AddressCase {
    std::string Text;
    std::string Host;  // empty when refused
    int Port;
    bool Loopback;
};

TEST(ListenAddress, IsReadWithItsLoopbackRange) {
    for (const AddressCase& c :
         {AddressCase{"127.0.0.1:0", "127.0.0.1", 0, true},
          AddressCase{"127.1.2.3:8080", "127.1.2.3", 8080, true},
          AddressCase{"localhost:65535", "127.0.0.1", 65535, true},
          AddressCase{"[::1]:9000", "::1", 9000, true},
          AddressCase{"[::ffff:127.0.0.1]:1", "::ffff:127.0.0.1", 1, true},
          AddressCase{"0.0.0.0:80", "0.0.0.0", 80, false},
          AddressCase{"128.0.0.1:80", "128.0.0.1", 80, false},
          AddressCase{"[::]:80", "::", 80, false}, AddressCase{"127.0.0.1", "", 0, false},
          AddressCase{"127.0.0.1:65536", "", 0, false}, AddressCase{"127.0.0.1:-1", "", 0, false},
          AddressCase{"127.0.0.1:8x", "", 0, false}, AddressCase{"127.0.0.1:", "", 0, false},
          AddressCase{"example.com:80", "", 0, false}, AddressCase{":80", "", 0, false}}) {
        SCOPED_TRACE(c.Text);
        vcl::String error;
        const std::optional<TListenAddress> address = ReadListenAddress(c.Text, error);
        // A refusal has to come with a message. The case ends here because there is no address to
        // look into.
        if (c.Host.empty()) {
            EXPECT_FALSE(address);
            EXPECT_FALSE(error.empty());
            continue;
        }
        ASSERT_TRUE(address) << error;
        EXPECT_EQ(address->Host, c.Host);
        EXPECT_EQ(address->Port, c.Port);
        EXPECT_EQ(address->Loopback, c.Loopback);
    }
}

}  // namespace
}  // namespace orvex::remote
