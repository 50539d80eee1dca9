/*
 * Tests an upstream that posts DNS queries over HTTPS and hands the original query to a fallback
 * when no usable answer comes. One fixture runs it with a real HTTP client against a local TLS
 * server, whose behaviour is switched through a mode shared under a mutex. The other answers a
 * fake client's requests by hand, to control the order in which they complete. In both, a manual
 * clock drives the rests that follow repeated failures, so no test waits for a rest in real time.
 */
#include "netext/dns/safe_dns_upstream.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "netext/wire/dns_message.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/http/curl_http_client.hpp"
#include "platform/http/testing/fake_http_client.hpp"
#include "platform/http/testing/tls_test_server.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/net/testing/fake_path_monitor.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace netext::dns {
namespace {

using family::SafeDNSRest;
using platform::Bytes;
using platform::http::testing::TlsTestServer;
using platform::net::NetworkPath;
using wire::DNSMessage;

// The expected log text is this instant plus the first rest of 30 seconds, 22:13:50Z, so the two
// must change together.
constexpr platform::Date kStart(1'700'000'000.0);  // 2023-11-14T22:13:20Z

// Builds a recursion-desired query for one A record in class IN. The same id and name give the
// same bytes, so tests call it again to state what they expect.
Bytes query(std::uint16_t id, const std::string& name) {
  DNSMessage message;
  message.id = id;
  message.flags = 0x0100;
  message.questions.push_back({name, 1, 1});
  return message.encoded();
}

// Turns a query into its response by keeping the parsed id and question, setting the response
// flags and adding one A record with a 60 second lifetime. The server and the expectations both
// use it, so comparing the two shows whether the upstream altered the bytes.
Bytes answerTo(const Bytes& queryBytes) {
  auto message = DNSMessage::parse(queryBytes).value();
  message.flags = 0x8180;
  message.answers.push_back({message.questions.front().name, 1, 1, 60, {192, 0, 2, 7}});
  return message.encoded();
}

std::string text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }
Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// What one ask ended with: the answer handler's bytes, or the fallback's query.
struct Outcome {
  // One of the two is set after each ask, so a test can tell from the empty one which path was not
  // taken.
  std::optional<Bytes> answer;
  std::optional<Bytes> fellBack;
};

// The server's behaviour, switched by the tests.
enum class Mode { answer, status503, notDNS, emptyBody };

class SafeDNSUpstreamTest : public ::testing::Test {
 protected:
  SafeDNSUpstreamTest()
      : server_([this](const std::string&, const std::string& body) { return serve(body); }) {
    // The server's certificate authority has to be in the options before the client is built, and
    // the server's port in the settings before the upstream is.
    auto options = SafeDNSUpstream::clientOptions();
    options.caFile = server_.caFile();
    client_ = std::make_unique<platform::http::CurlHttpClient>(options);
    settings_.cloudflare.host = "localhost:" + std::to_string(server_.port());
    upstream_ =
        std::make_unique<SafeDNSUpstream>(*client_, monitor_, queue_, clock_, logger_, settings_);
  }

  ~SafeDNSUpstreamTest() override {
    // The upstream works through the client, so it goes first, while the client is still running;
    // only then is the client stopped.
    upstream_.reset();
    client_->stop();
  }

  TlsTestServer::Reply serve(const std::string& body) {
    // The test's thread is blocked in ask() while the server answers, so this runs on another
    // thread and mode_ needs the lock here and in setMode().
    std::lock_guard lock(mutex_);
    switch (mode_) {
      case Mode::answer:
        return TlsTestServer::reply(200, {"Content-Type: application/dns-message"},
                                    text(answerTo(bytesOf(body))));
      case Mode::status503:
        // The body is a valid DNS answer on purpose: the status alone must make this a failure.
        return TlsTestServer::reply(503, {}, text(answerTo(bytesOf(body))));
      case Mode::notDNS:
        return TlsTestServer::reply(200, {}, "<html>blocked</html>");
      case Mode::emptyBody:
        return TlsTestServer::reply(200, {}, "");
    }
    return TlsTestServer::reply(500, {}, "");
  }

  void setMode(Mode mode) {
    std::lock_guard lock(mutex_);
    mode_ = mode;
  }

  // Asks and waits for whichever of the two callbacks runs; each may run only once.
  Outcome ask(const Bytes& bytes) {
    // Both callbacks hold the same promise, which lives as long as either of them does. A second
    // call, from either one, would make set_value throw.
    auto done = std::make_shared<std::promise<Outcome>>();
    auto result = done->get_future();
    upstream_->ask(
        bytes,
        [done](Bytes answer) {
          done->set_value(Outcome{std::move(answer), std::nullopt});
        },
        [done](Bytes original, const SafeDNSUpstream::AnswerHandler& handler) {
          // The fallback is also given the way to deliver its own answer, so the handler must be
          // callable even though this test never calls it.
          EXPECT_TRUE(static_cast<bool>(handler));
          done->set_value(Outcome{std::nullopt, std::move(original)});
        });
    EXPECT_EQ(result.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    return result.get();
  }

  // Leaves the server in status503, so a test that wants answers afterwards must set Mode::answer
  // itself. Asks made during a rest fall back too, but without reaching the server.
  void failTimes(int count) {
    setMode(Mode::status503);
    for (int i = 0; i < count; ++i) EXPECT_TRUE(ask(query(1, "fail.example")).fellBack);
  }

  std::vector<std::string> logLines() const {
    std::vector<std::string> lines;
    for (const auto& entry : sink_->entries()) {
      // Checked here for each entry, so callers need compare only the texts.
      EXPECT_EQ(entry.category, "dns");
      EXPECT_EQ(entry.level, platform::LogLevel::notice);
      lines.push_back(entry.text);
    }
    return lines;
  }

  void reportPath(const NetworkPath& path) {
    monitor_.report(path);
    // The manual queue runs its work only when driven; draining it here means that whatever the
    // report queued is done before the caller checks.
    queue_.runUntilIdle();
  }

  // The mutex and the mode are declared before server_, whose handler uses them: they exist before
  // it starts and outlive it.
  std::mutex mutex_;
  Mode mode_ = Mode::answer;
  TlsTestServer server_;
  platform::ManualClock clock_{kStart};
  platform::ManualExecutor queue_{clock_};
  platform::net::FakePathMonitor monitor_;
  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
  platform::Logger logger_{sink_, "in.corvella.marvane.mac.net", "filter"};
  platform::settings::FilterSettings settings_;
  std::unique_ptr<platform::http::CurlHttpClient> client_;
  std::unique_ptr<SafeDNSUpstream> upstream_;
};

TEST_F(SafeDNSUpstreamTest, PostsTheQueryAsItIsAndHandsBackTheAnswerUnchanged) {
  const Bytes asked = query(0xBEEF, "www.example.com");
  const auto outcome = ask(asked);
  ASSERT_TRUE(outcome.answer);
  EXPECT_EQ(*outcome.answer, answerTo(asked));
  EXPECT_FALSE(outcome.fellBack);

  const auto heads = server_.heads();
  ASSERT_EQ(heads.size(), 1u);
  EXPECT_TRUE(heads[0].starts_with("POST /dns-query HTTP/")) << heads[0];
  EXPECT_NE(heads[0].find("Content-Type: application/dns-message"), std::string::npos);
  EXPECT_NE(heads[0].find("Accept: application/dns-message"), std::string::npos);
  EXPECT_EQ(upstream_->rest(), SafeDNSRest());
  EXPECT_EQ(upstream_->endpoint(),
            "https://localhost:" + std::to_string(server_.port()) + "/dns-query");
}

TEST_F(SafeDNSUpstreamTest, EveryKindOfFailureFallsBackWithTheQuery) {
  struct Case {
    const char* name;
    Mode mode;
  };
  const Case cases[] = {{"status 503", Mode::status503},
                        {"200 with a body that is not DNS", Mode::notDNS},
                        {"200 without a body", Mode::emptyBody}};
  // The count runs 1, 2, 3 over the cases because nothing succeeds in between. The third failure
  // begins a rest, so a fourth case added here would fall back without its mode ever being tried.
  int counted = 0;
  for (const auto& c : cases) {
    setMode(c.mode);
    const Bytes asked = query(7, "fail.example");
    const auto outcome = ask(asked);
    EXPECT_FALSE(outcome.answer) << c.name;
    EXPECT_EQ(outcome.fellBack, asked) << c.name;
    EXPECT_EQ(upstream_->rest().failuresInARow(), ++counted) << c.name;
  }
}

TEST_F(SafeDNSUpstreamTest, AnUnreachableResolverFallsBack) {
  auto settings = settings_;
  settings.cloudflare.host = "localhost:1";  // nothing listens there
  // A second upstream over the same client keeps its own failure count, hence the 1 expected
  // below.
  SafeDNSUpstream unreachable(*client_, monitor_, queue_, clock_, logger_, settings);
  auto done = std::make_shared<std::promise<bool>>();
  auto fellBack = done->get_future();
  unreachable.ask(
      query(3, "www.example.com"), [done](Bytes) { done->set_value(false); },
      [done](Bytes, const SafeDNSUpstream::AnswerHandler&) { done->set_value(true); });
  ASSERT_EQ(fellBack.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  EXPECT_TRUE(fellBack.get());
  EXPECT_EQ(unreachable.rest().failuresInARow(), 1);
}

TEST_F(SafeDNSUpstreamTest, ThreeFailuresBeginARestThatSkipsTheRequestAndLogsItsEndOnce) {
  failTimes(3);
  EXPECT_TRUE(upstream_->isFailing());
  EXPECT_EQ(upstream_->rest().restUntil(), kStart.adding(30));
  EXPECT_EQ(logLines(),
            (std::vector<std::string>{"safe dns not answering; the network's resolver until "
                                      "2023-11-14T22:13:50Z"}));

  // During the rest the query goes straight to the fallback, even with the resolver back.
  setMode(Mode::answer);
  // One second short of the 30 second rest; the server's request count must stay at 3.
  clock_.advance(29);
  const Bytes asked = query(9, "www.example.com");
  EXPECT_EQ(ask(asked).fellBack, asked);
  EXPECT_EQ(server_.heads().size(), 3u);
  EXPECT_EQ(logLines().size(), 1u);

  // At its end the resolver is asked again, and one more failure begins the next rest at once.
  clock_.advance(1);
  // The clock now stands exactly at restUntil, which already counts as over: a fourth request goes
  // out. Its failure begins a rest of 60 seconds from kStart + 30, ending at kStart + 90.
  failTimes(1);
  EXPECT_EQ(server_.heads().size(), 4u);
  EXPECT_EQ(upstream_->rest().restUntil(), kStart.adding(30 + 60));
  EXPECT_EQ(logLines().size(), 2u);
}

TEST_F(SafeDNSUpstreamTest, AnAnswerClearsTheFailuresAndTheRests) {
  failTimes(3);
  clock_.advance(30);
  failTimes(1);  // second rest: 60 seconds
  clock_.advance(60);
  setMode(Mode::answer);
  EXPECT_TRUE(ask(query(4, "www.example.com")).answer);
  EXPECT_EQ(upstream_->rest(), SafeDNSRest());
  EXPECT_FALSE(upstream_->isFailing());

  failTimes(3);  // the first rest again
  // The clock stands at kStart + 90 here, so the rest ends at kStart + 120. A length of 30 and not
  // 60 shows that the answer reset the rest's growth as well as the count.
  EXPECT_EQ(upstream_->rest().restUntil(), clock_.now().adding(30));
}

TEST_F(SafeDNSUpstreamTest, ANewNetworkClearsTheRestButTheFirstReportDoesNot) {
  const NetworkPath wifi{{"en0"}, NetworkPath::Status::satisfied};
  const NetworkPath wifiAndTunnel{{"en0", "utun2"}, NetworkPath::Status::satisfied};
  const NetworkPath wifiUnusable{{"en0"}, NetworkPath::Status::unsatisfied};

  // The rest begins before any path has been reported, so the first report has no earlier network
  // to differ from.
  failTimes(3);
  reportPath(wifi);  // the first report after start only notes the network
  EXPECT_TRUE(upstream_->isFailing());
  reportPath(wifi);  // the same network again
  EXPECT_TRUE(upstream_->isFailing());

  reportPath(wifiAndTunnel);  // another interface
  EXPECT_EQ(upstream_->rest(), SafeDNSRest());
  setMode(Mode::answer);
  EXPECT_TRUE(ask(query(5, "www.example.com")).answer);  // asked again at once

  // Fails again on the new network, so that the repeated report below has a rest it could wrongly
  // clear.
  failTimes(3);
  reportPath(wifiAndTunnel);
  EXPECT_TRUE(upstream_->isFailing());
  reportPath(wifiUnusable);  // fewer interfaces and another status
  EXPECT_FALSE(upstream_->isFailing());
}

TEST(SafeDNSUpstreamSignature, InterfacesInOrderThenTheStatus) {
  EXPECT_EQ(SafeDNSUpstream::signature({{"en0", "utun2"}, NetworkPath::Status::satisfied}),
            "en0,utun2|satisfied");
  // With no interfaces the bar still comes first, which keeps the status in its own part.
  EXPECT_EQ(SafeDNSUpstream::signature({{}, NetworkPath::Status::unsatisfied}), "|unsatisfied");
  EXPECT_EQ(SafeDNSUpstream::signature({{"en0"}, NetworkPath::Status::requiresConnection}),
            "en0|requiresConnection");
}

TEST(SafeDNSUpstreamSettings, TheClientChecksCertificatesWithTheShortLimits) {
  const auto options = SafeDNSUpstream::clientOptions();
  EXPECT_EQ(options.connectTimeoutSeconds, 2);
  EXPECT_FALSE(options.caFile.has_value());  // the system's trust anchors
}

// The same upstream over a client the test answers by hand, for the orders of completion a
// real server cannot be made to give.
class SafeDNSUpstreamOrderTest : public ::testing::Test {
 protected:
  struct Calls {
    // Lists, not single values, so that a repeated callback or a changed order would show.
    std::vector<Bytes> answers;
    std::vector<Bytes> fallbacks;
  };

  // Returns without waiting; the request stays pending in the fake client until the test responds
  // or the upstream ends.
  void ask(std::uint16_t id) {
    upstream_->ask(
        query(id, "www.example.com"), [this](Bytes answer) { calls_.answers.push_back(answer); },
        [this](Bytes original, const SafeDNSUpstream::AnswerHandler&) {
          calls_.fallbacks.push_back(original);
        });
  }

  // The index counts requests still pending at that moment. An answered one leaves the list, so
  // repeated fail(0) calls take them oldest first.
  void fail(std::size_t index) {
    client_.respond(client_.pending().at(index).id, platform::http::Response{500, {}, {}, ""});
  }

  platform::ManualClock clock_{kStart};
  platform::ManualExecutor queue_{clock_};
  platform::net::FakePathMonitor monitor_;
  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
  platform::http::FakeHttpClient client_;
  Calls calls_;
  // Declared last so that it is destroyed first: its destructor can still run fallbacks, which
  // write to calls_, and it uses the client and monitor. No settings are passed, so the default
  // resolver's address applies.
  std::unique_ptr<SafeDNSUpstream> upstream_ = std::make_unique<SafeDNSUpstream>(
      client_, monitor_, queue_, clock_, platform::Logger(sink_, "test", "filter"));
};

TEST_F(SafeDNSUpstreamOrderTest, TheRequestCarriesTheShortTimeOutAndTheDNSSizeCap) {
  ask(1);
  const auto sent = client_.sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].url, "https://family.cloudflare-dns.com/dns-query");
  EXPECT_EQ(sent[0].method, "POST");
  EXPECT_EQ(sent[0].body, query(1, "www.example.com"));
  EXPECT_EQ(sent[0].timeoutSeconds, 3);
  // The largest length a DNS message can have over TCP, where a 16-bit field gives its size.
  EXPECT_EQ(sent[0].maxResponseBytes, 65535u);
  EXPECT_TRUE(sent[0].ignoresCachedResponse);
  EXPECT_FALSE(sent[0].sendsCookies);
}

TEST_F(SafeDNSUpstreamOrderTest, FailuresEndingDuringARestAreNotCounted) {
  for (std::uint16_t id = 1; id <= 5; ++id) ask(id);  // all started before any rest
  fail(0);
  fail(0);
  fail(0);  // the third begins the rest
  // Taken right after the third failure. If the last two were counted, the count would reach 5 and
  // this copy would no longer match.
  const auto rest = upstream_->rest();
  fail(0);
  fail(0);  // both end during the rest
  EXPECT_EQ(upstream_->rest(), rest);
  EXPECT_EQ(upstream_->rest().failuresInARow(), 3);
  EXPECT_EQ(calls_.fallbacks.size(), 5u);  // every query still answered elsewhere
  EXPECT_EQ(sink_->entries().size(), 1u);
}

TEST_F(SafeDNSUpstreamOrderTest, EndingTheUpstreamEndsItsRequestsThroughTheFallback) {
  ask(1);
  ask(2);
  // The destructor itself must end both requests: neither the queue nor the client is driven
  // before the checks, and the fallbacks come in the order of asking.
  upstream_.reset();
  EXPECT_TRUE(client_.pending().empty());
  EXPECT_EQ(calls_.fallbacks,
            (std::vector<Bytes>{query(1, "www.example.com"), query(2, "www.example.com")}));
  // A subscription left behind would let a later path report call into a destroyed upstream.
  EXPECT_EQ(monitor_.subscribers(), 0u);
}

}  // namespace
}  // namespace netext::dns
