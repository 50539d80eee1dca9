/*
 * Runs the libcurl client against a real TLS server on loopback and checks its results and error
 * kinds. Each test gets a fresh server from the fixture, whose handler picks a reply by path; the
 * client under test trusts that server's certificate only when built from trusting(). Results come
 * back through sendAndWait(), or through promises where a test must act while the request is under
 * way. The server's recorded heads and connection count show what really reached the network.
 */
#include "platform/http/curl_http_client.hpp"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>

#include "platform/http/testing/tls_test_server.hpp"

namespace platform::http {
namespace {

using testing::TlsTestServer;

// Answers by the path of the request line.
TlsTestServer::Reply route(const std::string& head, const std::string& body, int port) {
  // Takes the text between the first two spaces: in "GET /ok HTTP/1.1" they are at 3 and 7, so
  // three characters from 4 give "/ok".
  const auto path =
      head.substr(head.find(' ') + 1, head.find(' ', head.find(' ') + 1) - head.find(' ') - 1);
  const std::string self = "https://localhost:" + std::to_string(port);
  if (path == "/ok") {
    return TlsTestServer::reply(200, {"ETag: \"v1\"", "X-Twice: a", "X-Twice: b"}, "hello");
  }
  if (path == "/echo") return TlsTestServer::reply(201, {}, body);
  if (path == "/same-host") return TlsTestServer::reply(302, {"Location: /ok"}, "");
  // The same server under another host name. The certificate covers both names, so a refusal comes
  // from the redirect rule and not from TLS.
  if (path == "/other-host") {
    return TlsTestServer::reply(
        302, {"Location: https://127.0.0.1:" + std::to_string(port) + "/ok"}, "");
  }
  if (path == "/plain-http") {
    return TlsTestServer::reply(301, {"Location: http://localhost:" + std::to_string(port) + "/ok"},
                                "");
  }
  if (path == "/loop") return TlsTestServer::reply(307, {"Location: " + self + "/loop"}, "");
  if (path == "/big") return TlsTestServer::reply(200, {}, std::string(2000, 'x'));
  // Without a Content-Length the body ends when the connection closes, so the client can find it
  // too long only by counting what arrives.
  if (path == "/big-unannounced") {
    return TlsTestServer::Reply{
        "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(2000, 'x'), false};
  }
  if (path == "/hang") return TlsTestServer::Reply{"", true};
  return TlsTestServer::reply(404, {}, "");
}

class CurlHttpClientTest : public ::testing::Test {
 protected:
  // The port is read when a request arrives, not when the handler is made, because server_ learns
  // it only during its own construction.
  CurlHttpClientTest()
      : server_([this](const std::string& head, const std::string& body) {
          return route(head, body, server_.port());
        }) {}

  Request get(const std::string& path, double timeout = 10) const {
    Request request;
    request.url = server_.url(path);
    request.timeoutSeconds = timeout;
    // Half the size of the /big bodies, and ample for the other replies.
    request.maxResponseBytes = 1000;
    request.headers["Accept"] = "application/json";
    return request;
  }

  CurlHttpClientOptions trusting() const {
    CurlHttpClientOptions options;
    options.caFile = server_.caFile();
    options.maxRedirects = 3;
    return options;
  }

  // On an error the failure message names its kind, and std::get then throws, which ends the test.
  template <class T>
  static const T& as(const Result& result) {
    if (const auto* error = std::get_if<Error>(&result)) {
      ADD_FAILURE() << "error " << errorKindName(error->kind) << ": " << error->message;
    }
    return std::get<T>(result);
  }

  // A successful result is reported as network, a kind no test here expects, so an unexpected
  // success fails the comparison.
  static ErrorKind kindOf(const Result& result) {
    const auto* error = std::get_if<Error>(&result);
    return error ? error->kind : ErrorKind::network;
  }

  // Belongs to the fixture, so it outlives the clients, which are locals of the test bodies.
  TlsTestServer server_;
};

TEST_F(CurlHttpClientTest, FetchesOverVerifiedTls) {
  CurlHttpClient client(trusting());
  const Result result = sendAndWait(client, get("/ok"));
  ASSERT_TRUE(std::holds_alternative<Response>(result)) << errorKindName(kindOf(result));
  const auto& response = std::get<Response>(result);
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(toString(response.body), "hello");
  EXPECT_EQ(response.headers.at("etag"), "\"v1\"");
  // The server sends X-Twice on two lines; they must arrive as one value under a lower-cased name.
  EXPECT_EQ(response.headers.at("x-twice"), "a, b");
  EXPECT_EQ(response.url, server_.url("/ok"));
  ASSERT_EQ(server_.heads().size(), 1u);
  EXPECT_NE(server_.heads()[0].find("Accept: application/json"), std::string::npos);
  EXPECT_EQ(server_.heads()[0].find("Cookie"), std::string::npos);
}

TEST_F(CurlHttpClientTest, PostsABody) {
  CurlHttpClient client(trusting());
  Request request = get("/echo");
  request.method = "POST";
  request.body = toBytes("{\"q\":1}");
  const Result result = sendAndWait(client, request);
  ASSERT_TRUE(std::holds_alternative<Response>(result)) << errorKindName(kindOf(result));
  EXPECT_EQ(std::get<Response>(result).status, 201);
  EXPECT_EQ(toString(std::get<Response>(result).body), "{\"q\":1}");
}

TEST_F(CurlHttpClientTest, UntrustedCertificateIsRefused) {
  CurlHttpClient client;  // the system's trust store does not know the test's certificate
  EXPECT_EQ(kindOf(sendAndWait(client, get("/ok"))), ErrorKind::tls);
  // The client gives up during the handshake, so the server never reads a request.
  EXPECT_TRUE(server_.heads().empty());
}

TEST_F(CurlHttpClientTest, PlainHttpIsRefusedWithoutConnecting) {
  CurlHttpClient client(trusting());
  Request request = get("/ok");
  request.url = "http://localhost:" + std::to_string(server_.port()) + "/ok";
  EXPECT_EQ(kindOf(sendAndWait(client, request)), ErrorKind::insecureScheme);
  // Connections are counted as soon as they are accepted, so zero shows that the address was
  // refused before any reached the server.
  EXPECT_EQ(server_.connections(), 0);
}

TEST_F(CurlHttpClientTest, RedirectsAreFollowedOnlyOnTheSameHost) {
  CurlHttpClient client(trusting());
  const Result same = sendAndWait(client, get("/same-host"));
  ASSERT_TRUE(std::holds_alternative<Response>(same)) << errorKindName(kindOf(same));
  EXPECT_EQ(toString(std::get<Response>(same).body), "hello");
  EXPECT_EQ(std::get<Response>(same).url, server_.url("/ok"));

  const Result other = sendAndWait(client, get("/other-host"));
  EXPECT_EQ(kindOf(other), ErrorKind::redirectRefused);
  // The error keeps the status of the redirect answer that was refused.
  EXPECT_EQ(std::get<Error>(other).status, 302);
  EXPECT_EQ(kindOf(sendAndWait(client, get("/plain-http"))), ErrorKind::redirectRefused);
  // /loop points to itself on the same host, so the host rule lets it pass and only the limit of
  // three redirects ends it.
  EXPECT_EQ(kindOf(sendAndWait(client, get("/loop"))), ErrorKind::tooManyRedirects);
}

TEST_F(CurlHttpClientTest, BodiesPastTheCapAreRefused) {
  CurlHttpClient client(trusting());
  // The first path announces 2000 bytes against a cap of 1000; the second announces nothing. Both
  // must end the same way, with the status from the head already known.
  for (const char* path : {"/big", "/big-unannounced"}) {
    SCOPED_TRACE(path);
    const Result result = sendAndWait(client, get(path));
    EXPECT_EQ(kindOf(result), ErrorKind::tooLarge);
    if (const auto* error = std::get_if<Error>(&result)) {
      EXPECT_EQ(error->status, 200);
    }
  }
  Request roomy = get("/big");
  // The cap is inclusive: a body of exactly 2000 bytes passes.
  roomy.maxResponseBytes = 2000;
  EXPECT_EQ(as<Response>(sendAndWait(client, roomy)).body.size(), 2000u);
}

TEST_F(CurlHttpClientTest, TimeOutEndsASilentServer) {
  CurlHttpClient client(trusting());
  // The server finishes the handshake and reads the request, then says nothing, so the time runs
  // out while waiting for the answer.
  EXPECT_EQ(kindOf(sendAndWait(client, get("/hang", 0.3))), ErrorKind::timedOut);
}

TEST_F(CurlHttpClientTest, IdleTimeOutEndsASilentServerBeforeTheRequestTimeOut) {
  auto options = trusting();
  // One second of silence is reached long before the 60 seconds allowed for the whole request, so
  // the idle limit is the one that acts.
  options.idleTimeoutSeconds = 1;
  CurlHttpClient client(options);
  EXPECT_EQ(kindOf(sendAndWait(client, get("/hang", 60))), ErrorKind::timedOut);
}

TEST_F(CurlHttpClientTest, CancelAndStopEndRequestsUnderWay) {
  CurlHttpClient client(trusting());
  // The completion may run on the client's thread; the future waits for it and hands the result
  // over.
  std::promise<Result> cancelled;
  const auto id = client.send(get("/hang"), [&](Result r) { cancelled.set_value(std::move(r)); });
  client.cancel(id);
  EXPECT_EQ(kindOf(cancelled.get_future().get()), ErrorKind::cancelled);

  std::promise<Result> stopped;
  client.send(get("/hang"), [&](Result r) { stopped.set_value(std::move(r)); });
  // No cancel is sent for this request: stop() itself must end it and run its completion.
  client.stop();
  EXPECT_EQ(kindOf(stopped.get_future().get()), ErrorKind::cancelled);

  // After the stop nothing is sent: the completion runs at once.
  std::optional<Result> late;
  client.send(get("/ok"), [&](Result r) { late = std::move(r); });
  // Checked without waiting, so this passes only if the completion has run before send() returns.
  ASSERT_TRUE(late);
  EXPECT_EQ(kindOf(*late), ErrorKind::cancelled);
}

}  // namespace
}  // namespace platform::http
