/*
 * Checks how HTTP clients deliver, time out and cancel JSON posts without leaving the machine.
 * SilentPort gives the curl client a local server that never replies, so a request can end only by
 * its timeout or a cancel. Answers reach the callbacks when the test thread drains the
 * MainThreadDispatcher, which DrainUntil repeats until a condition holds or a deadline passes. The
 * null client is held to the same delivery rule with no network at all.
 */
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/MainThreadDispatcher.h"
#include "engine/net/NullHttpClient.h"
#include "engine/net/curl/CurlHttpClient.h"

namespace vellora::engine {
namespace {

// A port that takes connections and never answers.
class SilentPort {
public:
    // The port stays zero in the bind, so the system picks a free one and getsockname reads it
    // back. Listening is enough for clients to connect, as the system completes connections into
    // the backlog before anyone accepts them.
    SilentPort() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(fd_, 8);
        socklen_t size = sizeof address;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    ~SilentPort() { close(fd_); }
    // Waits for the next connection and keeps it open without answering.
    int Accept() { return accept(fd_, nullptr, nullptr); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int fd_;
    int port_;
};

// The deadline of 20 seconds turns a lost answer into a failed test instead of a hang. The
// condition is read once more at the end, so an answer from the last drain still counts.
bool DrainUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < end) {
        MainThreadDispatcher::Drain();
        std::this_thread::yield();
    }
    return done();
}

TEST(HttpClientTest, TimeoutCancelAndOrderOnTheWorker) {
    SilentPort silent;
    CurlHttpClient client;
    std::vector<std::string> answered;
    HttpClient::Response timedOut;
    client.PostJson({silent.Url(), "{}", {}, 0.2}, [&](const HttpClient::Response& r) {
        timedOut = r;
        answered.push_back("first");
    });
    const auto cancelled =
        client.PostJson({silent.Url(), "{}", {}, 0.2}, [&](const auto&) { answered.push_back("cancelled"); });
    client.PostJson({silent.Url(), "{}", {}, 0.2}, [&](const auto&) { answered.push_back("third"); });
    client.Cancel(cancelled);
    // Nothing has been drained yet, so no callback may have run, however far the worker has come.
    EXPECT_TRUE(answered.empty());
    ASSERT_TRUE(DrainUntil([&] { return answered.size() == 2; }));
    EXPECT_EQ(answered, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(timedOut.status, 0);
    // The first letter is left out so that both "Timed out" and "timed out" match.
    EXPECT_NE(timedOut.error.find("imed out"), std::string::npos) << timedOut.error;
}

TEST(HttpClientTest, ACancelStopsATransferUnderWay) {
    SilentPort silent;
    CurlHttpClient client;
    std::vector<std::string> answered;
    // Far beyond the drain's deadline: only the cancel can free the worker in time.
    const auto stuck =
        client.PostJson({silent.Url(), "{}", {}, 600.0}, [&](const auto&) { answered.push_back("stuck"); });
    // This blocks until the worker has connected, so the cancel below meets a transfer in progress
    // and not one still waiting. The descriptor stays open until the end, since closing it early
    // would end the transfer by itself.
    const int connection = silent.Accept();
    client.Cancel(stuck);
    client.PostJson({silent.Url(), "{}", {}, 0.2}, [&](const auto&) { answered.push_back("next"); });
    EXPECT_TRUE(DrainUntil([&] { return !answered.empty(); }));
    EXPECT_EQ(answered, std::vector<std::string>{"next"});
    close(connection);
}

TEST(HttpClientTest, NullClientAnswersNoNetworkOnTheNextDispatch) {
    NullHttpClient client;
    int answers = 0;
    HttpClient::Response last;
    client.PostJson({"http://127.0.0.1:1/", "{\"a\":1}", {}, 1.0}, [&](const HttpClient::Response& r) {
        last = r;
        ++answers;
    });
    // Cancelling before the drain drops the answer but not the record: one answer arrives, yet
    // Sent holds both requests.
    client.Cancel(client.PostJson({"http://127.0.0.1:1/", "{}", {}, 1.0}, [&](const auto&) { ++answers; }));
    EXPECT_EQ(answers, 0);
    MainThreadDispatcher::Drain();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(last.status, 0);
    ASSERT_EQ(client.Sent().size(), 2u);
    EXPECT_EQ(client.Sent()[0].body, "{\"a\":1}");
}

} // namespace
} // namespace vellora::engine
