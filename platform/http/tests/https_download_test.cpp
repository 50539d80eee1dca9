#include "platform/http/https_download.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/http/testing/tls_test_server.hpp"

namespace platform::http {
namespace {

using testing::TlsTestServer;

std::string pathOf(const std::string& head) {
  const auto start = head.find(' ') + 1;
  return head.substr(start, head.find(' ', start) - start);
}

TlsTestServer::Reply route(const std::string& head, int port) {
  const auto path = pathOf(head);
  const std::string self = "https://localhost:" + std::to_string(port);
  if (path == "/ok") return TlsTestServer::reply(200, {"X-Kind: plain"}, std::string(1500, 'o'));
  if (path == "/missing") return TlsTestServer::reply(404, {}, "not here");
  // A redirect carries a body of its own, which is never handed on.
  if (path == "/relative") return TlsTestServer::reply(302, {"Location: /ok"}, "moved body");
  if (path == "/other-host") {
    return TlsTestServer::reply(
        302, {"Location: https://127.0.0.1:" + std::to_string(port) + "/ok"}, "");
  }
  if (path == "/plain-http") {
    return TlsTestServer::reply(301, {"Location: http://localhost:" + std::to_string(port) + "/ok"},
                                "");
  }
  if (path == "/loop") return TlsTestServer::reply(307, {"Location: " + self + "/loop"}, "");
  if (path == "/big") return TlsTestServer::reply(200, {}, std::string(2001, 'b'));
  if (path == "/big-unannounced") {
    return TlsTestServer::Reply{"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" +
                                std::string(2001, 'b')};
  }
  if (path == "/hang") return TlsTestServer::Reply{"", true};
  return TlsTestServer::reply(404, {}, "");
}

class HttpsDownloadTest : public ::testing::Test {
 protected:
  HttpsDownloadTest()
      : server_([this](const std::string& head, const std::string&) {
          return route(head, server_.port());
        }) {}

  DownloadOptions options() const {
    return {.timeoutSeconds = 20, .maxBodyBytes = 2000, .caFile = server_.caFile()};
  }

  // A download whose body is collected and whose hops are recorded and allowed as `allow` says.
  DownloadResult fetch(const std::string& url, const DownloadOptions& options, bool allow = true) {
    body_.clear();
    hops_.clear();
    const DownloadHooks hooks{
        .allowHop =
            [&](const std::string& target) {
              hops_.push_back(target);
              return allow;
            },
        .body =
            [&](ByteView chunk) {
              body_.append(reinterpret_cast<const char*>(chunk.data()), chunk.size());
              return true;
            },
    };
    return download(url, options, hooks);
  }

  static ErrorKind kindOf(const DownloadResult& result) {
    const auto* error = std::get_if<Error>(&result);
    EXPECT_NE(error, nullptr);
    return error != nullptr ? error->kind : ErrorKind::network;
  }

  TlsTestServer server_;
  std::string body_;
  std::vector<std::string> hops_;
};

TEST_F(HttpsDownloadTest, StreamsTheFinalAnswerWhateverItsStatus) {
  auto big = options();
  big.maxBodyBytes = 1500;  // exactly the body's length is accepted
  const auto result = fetch(server_.url("/ok"), big);
  ASSERT_TRUE(std::holds_alternative<DownloadAnswer>(result));
  const auto& answer = std::get<DownloadAnswer>(result);
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.bodyBytes, 1500u);
  EXPECT_EQ(answer.headers.at("x-kind"), "plain");
  EXPECT_EQ(body_, std::string(1500, 'o'));

  const auto missing = fetch(server_.url("/missing"), options());
  ASSERT_TRUE(std::holds_alternative<DownloadAnswer>(missing));
  EXPECT_EQ(std::get<DownloadAnswer>(missing).status, 404);
}

TEST_F(HttpsDownloadTest, EveryHopIsAskedAndOnlyTheFinalBodyPassed) {
  const auto result = fetch(server_.url("/relative"), options());
  ASSERT_TRUE(std::holds_alternative<DownloadAnswer>(result));
  EXPECT_EQ(hops_, std::vector<std::string>{server_.url("/ok")});
  EXPECT_EQ(std::get<DownloadAnswer>(result).url, server_.url("/ok"));
  EXPECT_EQ(body_.find("moved body"), std::string::npos);

  EXPECT_EQ(kindOf(fetch(server_.url("/other-host"), options(), false)),
            ErrorKind::redirectRefused);
  EXPECT_TRUE(body_.empty());
  // A hop that is not "https" is refused before the hook is asked.
  EXPECT_EQ(kindOf(fetch(server_.url("/plain-http"), options())), ErrorKind::redirectRefused);
  EXPECT_TRUE(hops_.empty());
  EXPECT_EQ(kindOf(fetch(server_.url("/loop"), options())), ErrorKind::tooManyRedirects);
}

TEST_F(HttpsDownloadTest, BodiesOverTheCapEndTheTransfer) {
  for (const char* path : {"/big", "/big-unannounced"}) {
    EXPECT_EQ(kindOf(fetch(server_.url(path), options())), ErrorKind::tooLarge) << path;
    EXPECT_LE(body_.size(), 2000u) << path;
  }
}

TEST_F(HttpsDownloadTest, ABodyTheCallerRefusesEndsAsCancelled) {
  const DownloadHooks hooks{.body = [](ByteView) { return false; }};
  EXPECT_EQ(kindOf(download(server_.url("/ok"), options(), hooks)), ErrorKind::cancelled);
}

TEST_F(HttpsDownloadTest, ASilentServerMeetsTheIdleLimit) {
  auto idle = options();
  idle.idleSeconds = 1;
  EXPECT_EQ(kindOf(fetch(server_.url("/hang"), idle)), ErrorKind::timedOut);
}

TEST_F(HttpsDownloadTest, ACancelFromAnotherThreadEndsTheTransfer) {
  std::atomic<bool> cancel{false};
  std::thread canceller([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    cancel.store(true);
  });
  const DownloadHooks hooks{.cancel = &cancel};
  const auto result = download(server_.url("/hang"), options(), hooks);
  canceller.join();
  EXPECT_EQ(kindOf(result), ErrorKind::cancelled);
}

TEST_F(HttpsDownloadTest, CertificatesAreAlwaysChecked) {
  auto untrusted = options();
  untrusted.caFile.reset();  // the system's store does not know the test authority
  EXPECT_EQ(kindOf(fetch(server_.url("/ok"), untrusted)), ErrorKind::tls);
  // Reached through connect-to, the name checked is still the one in the address.
  auto routed = options();
  routed.connectTo = {"localhost:443:127.0.0.1:" + std::to_string(server_.port()),
                      "wrong.test:443:127.0.0.1:" + std::to_string(server_.port())};
  EXPECT_TRUE(std::holds_alternative<DownloadAnswer>(fetch("https://localhost/ok", routed)));
  EXPECT_EQ(kindOf(fetch("https://wrong.test/ok", routed)), ErrorKind::tls);
  EXPECT_EQ(kindOf(fetch("http://localhost/ok", routed)), ErrorKind::insecureScheme);
}

}  // namespace
}  // namespace platform::http
