/*
 * Drives the family lookup service by hand and checks what it sends, caches, stores and reports.
 * The fixture joins the service to a fake HTTP client, a fake network monitor and a queue that
 * runs on a manual clock, so a test decides when a request is answered and which timers have
 * fired. A typical test calls start(), then check(), answers the waiting request with respond(),
 * runs or advances the queue, and looks at the recorded callbacks, the cut names and the files.
 * Files or modes a test wants the service to find are put in place before start(). The last test
 * uses a real serial queue and several threads instead, with a client that answers at once.
 */
#include "netext/dns/family_lookups.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "netext/family/family_check.hpp"
#include "netext/family/family_memory.hpp"
#include "netext/family/family_server_id.hpp"
#include "netext/wire/dns_message.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/fs/tests/temporary_folder.hpp"
#include "platform/http/testing/fake_http_client.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/net/testing/fake_path_monitor.hpp"
#include "platform/queue/serial_queue.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace netext::dns {
namespace {

namespace fs = std::filesystem;
using family::FamilyAnswer;
using family::FamilyCheck;
using family::FamilyMemory;
using family::FamilyResolver;
using platform::Bytes;
using platform::Date;
using platform::net::NetworkPath;
using wire::DNSMessage;

constexpr double kDay = 86400;
// These are optionals because knownAnswer() and the check callbacks give optionals; the empty one
// means that no answer is known, which is different from clean. With the type fixed here,
// std::vector{kClean} compares directly with a recorded list of calls.
constexpr auto kAdult = std::optional<FamilyAnswer>(FamilyAnswer::adult);
constexpr auto kClean = std::optional<FamilyAnswer>(FamilyAnswer::clean);
constexpr auto kNothing = std::optional<FamilyAnswer>();

// A resolver's answer to the family query for `host`: one A record per address.
Bytes dnsAnswer(const std::string& host, const std::vector<Bytes>& addresses, std::uint32_t ttl) {
  // The flags 0x8180 mark a response with recursion desired and available and response code 0, so
  // whether a name is adult or clean rests on the addresses alone. An empty address list would
  // give a successful answer without records.
  DNSMessage message;
  message.flags = 0x8180;
  message.questions.push_back({host, 1, 1});
  for (const auto& address : addresses) message.answers.push_back({host, 1, 1, ttl, address});
  return message.encoded();
}

Bytes adultBody(const std::string& host) { return dnsAnswer(host, {{0, 0, 0, 0}}, 60); }
Bytes cleanBody(const std::string& host, std::uint32_t ttl = 60) {
  return dnsAnswer(host, {{93, 184, 216, 34}}, ttl);
}

// No headers are set, so the service has to judge such an answer by its body. The tests use it for
// unusable bodies too, such as an HTML page with status 200.
platform::http::Result ok(Bytes body) {
  return platform::http::Response{200, {}, std::move(body), ""};
}
platform::http::Result status(int code) { return platform::http::Response{code, {}, {}, ""}; }

// What one check's callback received, call by call.
using Calls = std::shared_ptr<std::vector<std::optional<FamilyAnswer>>>;

// Builds the bytes with the same class the service reads them with, so a planted file is well
// formed and its names count as remembered at `now`. A test that expects the file to be ignored
// then proves that its owner, mode or path was the reason.
Bytes memoryFile(const std::vector<std::string>& hosts, Date now) {
  FamilyMemory memory;
  for (const auto& host : hosts) memory.remember(host, now);
  return memory.encoded().value();
}

// The constructor leaves the service unstarted, so a test can first plant files or loosen modes.
// Calls to check() or respond() need start() before them, since lookups_ is null until then.
class FamilyLookupsTest : public ::testing::Test {
 protected:
  FamilyLookupsTest() {
    fs::create_directory(folder());
    // create_directory() is subject to the process's umask, so the mode is set outright to 0700;
    // the service refuses a folder that is open to others.
    fs::permissions(folder(), fs::perms::owner_all, fs::perm_options::replace);
  }

  ~FamilyLookupsTest() override {
    // The service is ended here and not by member destruction: mutex_ and cut_ are declared after
    // lookups_ and would be destroyed before it, while its cut callback uses both. The queue then
    // runs what the ending service posted, such as the last calls to waiters.
    lookups_.reset();
    queue_.runUntilIdle();
  }

  fs::path folder() const { return temp_.path() / "Marvane"; }
  fs::path memoryPath() const { return folder() / "family-adult.json"; }
  fs::path idPath() const { return folder() / "family-id"; }

  FamilyLookups& start() {
    // The new service is built before the assignment destroys an old one. A test that replaces a
    // running service should use restart(), which ends the old one first so that its pending save
    // is on disk when the new one reads the folder.
    lookups_ = std::make_unique<FamilyLookups>(http_, monitor_, queue_, clock_, logger_, folder(),
                                               [this](const std::string& host) {
                                                 std::lock_guard lock(mutex_);
                                                 cut_.push_back(host);
                                               });
    // Lets the work posted during construction finish, so that a test starts from a settled
    // service and its later counts of tasks and requests are its own.
    queue_.runUntilIdle();
    return *lookups_;
  }

  void restart() {
    // The order matters: ending the service writes a pending save, and only a service started
    // after that can read it. The cached answers go with the old service, so what is still known
    // afterwards came from the file.
    lookups_.reset();
    queue_.runUntilIdle();
    start();
  }

  Calls check(const std::string& host) {
    // The callback shares ownership of the list, so it may run after this method has returned or
    // while the service ends. Each call adds an entry, which lets a test tell no call (empty) from
    // a call without an answer (one empty optional) and from a second call.
    auto calls = std::make_shared<std::vector<std::optional<FamilyAnswer>>>();
    lookups_->check(host,
                    [calls](std::optional<FamilyAnswer> answer) { calls->push_back(answer); });
    return calls;
  }

  // The service is not handed settings_, so these addresses match its requests as long as it uses
  // the default endpoints.
  std::string url(FamilyResolver route) const { return family::endpoint(route, settings_); }

  // The waiting requests for `host`, oldest first.
  std::vector<platform::http::FakeHttpClient::Pending> pendingFor(const std::string& host) const {
    std::vector<platform::http::FakeHttpClient::Pending> found;
    for (auto& pending : http_.pending()) {
      // A request carries its name only inside the encoded DNS query, so the bodies are compared
      // whole. This works because the query for one name has the same bytes each time, on the
      // classify route as well.
      if (pending.request.body == FamilyCheck::query(host)) found.push_back(pending);
    }
    return found;
  }

  std::vector<std::string> pendingRoutes(const std::string& host) const {
    std::vector<std::string> urls;
    for (const auto& pending : pendingFor(host)) urls.push_back(pending.request.url);
    return urls;
  }

  // Answers the waiting request for `host` on `route`.
  void respond(const std::string& host, FamilyResolver route, platform::http::Result result) {
    // The loop runs over a copy of the waiting requests, because answering one may at once start
    // another on the next route. It returns after the first match, so `result` is moved from once.
    for (const auto& pending : pendingFor(host)) {
      if (pending.request.url == url(route)) {
        http_.respond(pending.id, std::move(result));
        return;
      }
    }
    // This failure does not stop the test; the lines after the call still run without the answer
    // they expected.
    ADD_FAILURE() << "no request for " << host << " on " << url(route);
  }

  // Every DoH route fails for `host`, one after the other.
  void failDoH(const std::string& host) {
    for (const auto route : {FamilyResolver::cloudflareByName, FamilyResolver::cloudflareByAddress,
                             FamilyResolver::openDNSFamilyShield, FamilyResolver::adGuardFamily}) {
      // The order of the routes counts: a failure starts the next route, so each request exists
      // only once the one before it has failed. Afterwards these four routes rest, and later
      // checks in the same test go to the classify endpoint.
      respond(host, route, status(503));
    }
    queue_.runPending();  // the classify route is started on the queue
  }

  std::vector<std::string> cut() {
    std::lock_guard lock(mutex_);
    return cut_;
  }

  std::size_t logLinesContaining(std::string_view text) const {
    const auto texts = sink_->texts();
    return static_cast<std::size_t>(
        std::count_if(texts.begin(), texts.end(),
                      [&](const auto& line) { return line.find(text) != std::string::npos; }));
  }

  static mode_t modeOf(const fs::path& path) {
    // lstat() looks at a link itself and not at its target. If it fails, the zeroed struct gives
    // mode 0, so a comparison with 0600 or 0700 fails as well.
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
  }

  static void setModified(const fs::path& path, Date date) {
    // Whole seconds are enough here, as the ages under test are days apart. Call this after
    // writing the file, since a write sets the time anew.
    const timespec when{static_cast<time_t>(date.secondsSince1970()), 0};
    const timespec times[2] = {when, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
  }

  void writeOwn(const fs::path& path, const Bytes& bytes) {
    // Mode 0600 is what the service gives its own files; with looser modes it would ignore the
    // file.
    platform::fs::writeFileAtomically(path, bytes, {.mode = 0600});
  }

  platform::fs::testing::TemporaryFolder temp_;
  platform::ManualClock clock_;
  // The queue shares clock_, so advance() moves the time the service reads and fires the timers
  // that fall due. clock_ has to stay declared before it.
  platform::ManualExecutor queue_{clock_};
  platform::http::FakeHttpClient http_;
  platform::net::FakePathMonitor monitor_;
  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
  platform::Logger logger_{sink_, "in.corvella.marvane.mac.net", "test"};
  platform::settings::FamilySettings settings_;
  std::unique_ptr<FamilyLookups> lookups_;

  std::mutex mutex_;
  std::vector<std::string> cut_;
};

// One name, many callers.

TEST_F(FamilyLookupsTest, TenChecksOfOneNameSendOneRequestAndAllGetItsAnswerOnTheQueue) {
  start();
  std::vector<Calls> calls;
  // The callbacks below hold a reference to this local, so they must have been called before the
  // test body ends; running the queue after the answer sees to that.
  std::vector<int> order;
  for (int i = 0; i < 10; ++i) {
    lookups_->check("site.example",
                    [&order, i](std::optional<FamilyAnswer>) { order.push_back(i); });
    calls.push_back(check("site.example"));
  }
  // Twenty checks were made by now, two in each round, and the one request went out inside the
  // first call, before the queue ran.
  ASSERT_EQ(http_.sent().size(), 1u);
  const auto request = http_.sent().front();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.url, url(FamilyResolver::cloudflareByName));
  EXPECT_EQ(request.headers.at("content-type"), "application/dns-message");
  EXPECT_EQ(request.headers.at("accept"), "application/dns-message");
  // The client id belongs to the classify endpoint and must not reach a public resolver.
  EXPECT_EQ(request.headers.count("X-Marvane-Family-Id"), 0u);
  EXPECT_EQ(request.body, FamilyCheck::query("site.example"));
  EXPECT_EQ(request.timeoutSeconds, FamilyLookups::resourceTimeoutSeconds);
  EXPECT_EQ(request.maxResponseBytes, FamilyLookups::maxAnswerBytes);

  respond("site.example", FamilyResolver::cloudflareByName, ok(cleanBody("site.example")));
  EXPECT_TRUE(calls.front()->empty()) << "waiters are called on the queue, not by the client";
  queue_.runUntilIdle();
  for (const auto& each : calls) EXPECT_EQ(*each, std::vector{kClean});
  EXPECT_EQ(order, (std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

  // The time-out of the finished check calls nobody a second time.
  queue_.advance(3);
  for (const auto& each : calls) EXPECT_EQ(each->size(), 1u);
  EXPECT_EQ(http_.sent().size(), 1u);
}

TEST_F(FamilyLookupsTest, ASecondRouteStartsAfterFourTenthsAndTheFirstAnswerWins) {
  start();
  std::vector<Calls> calls;
  for (int i = 0; i < 10; ++i) calls.push_back(check("slow.example"));
  // One hundredth of a second short of the hedge's start at 0.4 s, so the next two steps pin the
  // moment from both sides.
  queue_.advance(0.39);
  EXPECT_EQ(pendingRoutes("slow.example"), std::vector{url(FamilyResolver::cloudflareByName)});
  queue_.advance(0.01);
  EXPECT_EQ(pendingRoutes("slow.example"), (std::vector{url(FamilyResolver::cloudflareByName),
                                                        url(FamilyResolver::cloudflareByAddress)}));

  // The hedge answers 0.5 s after it started, the first route 1.2 s after its start.
  queue_.advance(0.5);
  respond("slow.example", FamilyResolver::cloudflareByAddress, ok(adultBody("slow.example")));
  queue_.advance(0.3);
  respond("slow.example", FamilyResolver::cloudflareByName, ok(cleanBody("slow.example")));
  // Brings the clock to 0.4 + 0.5 + 0.3 + 2 = 3.2 s, past the check's time-out at 2 s. A second
  // call from the late answer or from the timer would show as a second entry.
  queue_.advance(2);
  for (const auto& each : calls) EXPECT_EQ(*each, std::vector{kAdult});
  // The late clean answer finds a valid entry and is dropped.
  EXPECT_EQ(lookups_->knownAnswer("slow.example"), kAdult);
  EXPECT_EQ(cut(), std::vector<std::string>{"slow.example"});

  // The hedge's route is now the fastest measured, so the next check starts there.
  check("next.example");
  EXPECT_EQ(pendingRoutes("next.example"), std::vector{url(FamilyResolver::cloudflareByAddress)});
}

TEST_F(FamilyLookupsTest, WithoutAnAnswerEveryWaiterGetsNothingAtTwoSecondsAndALateAnswerIsCached) {
  start();
  const auto first = check("quiet.example");
  const auto second = check("quiet.example");
  queue_.advance(1.99);
  EXPECT_TRUE(first->empty());
  queue_.advance(0.01);
  EXPECT_EQ(*first, std::vector{kNothing});
  EXPECT_EQ(*second, std::vector{kNothing});
  EXPECT_EQ(lookups_->knownAnswer("quiet.example"), kNothing);

  // The time-out answered the waiters but left the request open, so the resolver's answer still
  // comes in. It is cached and cuts connections for the next use, without calling the waiters
  // again.
  respond("quiet.example", FamilyResolver::cloudflareByName, ok(adultBody("quiet.example")));
  queue_.runUntilIdle();
  EXPECT_EQ(first->size(), 1u);
  EXPECT_EQ(lookups_->knownAnswer("quiet.example"), kAdult);
  EXPECT_EQ(cut(), std::vector<std::string>{"quiet.example"});
}

TEST_F(FamilyLookupsTest, AnEarlierChecksTimeOutLeavesALaterCheckOfTheSameNameAlone) {
  start();
  check("again.example");
  queue_.advance(0.3);
  respond("again.example", FamilyResolver::cloudflareByName, ok(cleanBody("again.example")));
  queue_.advance(0.7);
  // The clean answer from 0.3 s is still cached, yet check() asks the resolvers again: it does not
  // look into the cache. A caller content with a cached answer asks knownAnswer() first.
  const auto later = check("again.example");  // at 1.0 s: a new check
  queue_.advance(1.5);                        // past the first check's time-out at 2.0 s
  EXPECT_TRUE(later->empty());
  queue_.advance(0.5);  // the later check's own time-out at 3.0 s
  EXPECT_EQ(*later, std::vector{kNothing});
}

// Network and health.

// Warming, as the DNS proxy does for every forwarded name.

TEST_F(FamilyLookupsTest, WarmedNamesAreCheckedInOneBatchOnTheQueueAndAKnownNameIsLeftAlone) {
  start();
  for (const auto* name : {"warm0.example", "warm1.example", "warm2.example", "warm0.example"}) {
    lookups_->warm(name);
  }
  EXPECT_TRUE(http_.sent().empty()) << "nothing is sent on the warming thread";
  queue_.runPending();
  // Four calls named three different hosts, and the single run of the queue sent all three
  // requests.
  ASSERT_EQ(http_.sent().size(), 3u) << "a name warmed twice is checked once";

  respond("warm1.example", FamilyResolver::cloudflareByName, ok(cleanBody("warm1.example")));
  queue_.runUntilIdle();
  ASSERT_EQ(lookups_->knownAnswer("warm1.example"), kClean);
  lookups_->warm("warm1.example");
  queue_.runUntilIdle();
  EXPECT_EQ(http_.sent().size(), 3u) << "an answered name is not asked again";
}

TEST_F(FamilyLookupsTest, WarmingBeyondTheBoundLeavesNamesOutUntilTheBatchHasRun) {
  start();
  for (std::size_t i = 0; i < FamilyLookups::maxWarming + 5; ++i) {
    lookups_->warm("name" + std::to_string(i) + ".example");
  }
  queue_.runPending();
  EXPECT_EQ(http_.sent().size(), FamilyLookups::maxWarming);
  lookups_->warm("later.example");
  queue_.runPending();
  // Names beyond the bound are dropped, not kept for later: had the five extra ones been held
  // back, this count would be maxWarming + 6.
  EXPECT_EQ(http_.sent().size(), FamilyLookups::maxWarming + 1) << "a new batch once one ran";
}

TEST_F(FamilyLookupsTest, OfflineWarmingPostsNothing) {
  start();
  monitor_.report({{"en0"}, NetworkPath::Status::unsatisfied});
  // The service has to have taken in the network report before warm() is called, and the empty
  // queue makes the count of tasks below meaningful.
  queue_.runUntilIdle();
  lookups_->warm("offline.example");
  EXPECT_EQ(queue_.pendingTasks(), 0u);
  EXPECT_TRUE(http_.sent().empty());
}

TEST_F(FamilyLookupsTest, OfflineChecksAnswerNothingWithoutARequestAndNeverCountAsUnavailable) {
  start();
  monitor_.report({{"en0"}, NetworkPath::Status::unsatisfied});
  queue_.runUntilIdle();
  // Thirty checks 10 s apart cover 300 s, well past the 120 s of failures that make the service
  // unavailable when online. Being offline must not start that count.
  for (int i = 0; i < 30; ++i) {
    const auto calls = check("offline" + std::to_string(i) + ".example");
    queue_.runPending();
    EXPECT_EQ(*calls, std::vector{kNothing});
    queue_.advance(10);
  }
  EXPECT_TRUE(http_.sent().empty());
  EXPECT_FALSE(lookups_->isUnavailable());
}

TEST_F(FamilyLookupsTest, TryCheckSaysAtOnceWhenNoCheckCanBeMadeAndNeverCallsItsCaller) {
  start();
  bool called = false;
  const auto caller = [&](std::optional<FamilyAnswer>) { called = true; };
  // Online: a check like any other, answered on the queue.
  EXPECT_TRUE(lookups_->tryCheck("online.example", caller));
  EXPECT_EQ(pendingRoutes("online.example"), std::vector{url(FamilyResolver::cloudflareByName)});
  // Every route resting: false, nothing sent, nothing posted for the caller.
  failDoH("online.example");
  respond("online.example", FamilyResolver::marvaneServer, status(502));
  // The question without routes ends at its time-out, which calls `caller`. The flag is cleared
  // after that, so a later call can only come from the refused checks.
  queue_.advance(2);
  EXPECT_TRUE(called);
  called = false;
  const auto sent = http_.sent().size();
  // Timers from the earlier check may still be queued, so the count is compared with itself before
  // and after the call, not with zero.
  auto tasks = queue_.pendingTasks();
  EXPECT_FALSE(lookups_->tryCheck("resting.example", caller));
  EXPECT_EQ(queue_.pendingTasks(), tasks);
  // Offline: the same.
  monitor_.report({{"en0"}, NetworkPath::Status::unsatisfied});
  queue_.runUntilIdle();
  tasks = queue_.pendingTasks();
  EXPECT_FALSE(lookups_->tryCheck("offline.example", caller));
  EXPECT_EQ(queue_.pendingTasks(), tasks);
  queue_.runUntilIdle();
  EXPECT_FALSE(called);
  EXPECT_EQ(http_.sent().size(), sent);
}

TEST_F(FamilyLookupsTest, ChecksTimingOutForTwoMinutesWhileOnlineMakeItUnavailableUntilAnAnswer) {
  start();
  monitor_.report({{"en0"}, NetworkPath::Status::satisfied});
  queue_.runUntilIdle();
  check("t0.example");
  queue_.advance(2);  // the first failure
  for (int i = 1; i < 12; ++i) {
    check("t" + std::to_string(i) + ".example");
    queue_.advance(10);
  }
  // The first check failed at 2 s and the loop added 11 rounds of 10 s, which makes 112 s. These 9
  // s lead to 121 s, and the next one to 122 s, exactly 120 s after the first failure.
  queue_.advance(9);  // 119 s after the first failure
  EXPECT_FALSE(lookups_->isUnavailable());
  queue_.advance(1);
  EXPECT_TRUE(lookups_->isUnavailable());

  check("answered.example");
  respond("answered.example", FamilyResolver::cloudflareByName, ok(cleanBody("answered.example")));
  // The answer clears the state inside the client's completion; the queue has not run since.
  EXPECT_FALSE(lookups_->isUnavailable());
}

TEST_F(FamilyLookupsTest, ANewNetworkMakesRestingRoutesAvailableButTheFirstReportDoesNot) {
  start();
  check("a.example");
  // The failed route now rests. Each later check shows by its first request whether the rest was
  // lifted: cloudflareByAddress while it lasts, cloudflareByName once it is over.
  respond("a.example", FamilyResolver::cloudflareByName, status(500));
  EXPECT_EQ(logLinesContaining("family route cloudflareByName failed; next: cloudflareByAddress"),
            1u);

  monitor_.report({{"en0"}, NetworkPath::Status::satisfied});  // the first report
  queue_.runUntilIdle();
  check("b.example");
  EXPECT_EQ(pendingRoutes("b.example"), std::vector{url(FamilyResolver::cloudflareByAddress)});

  monitor_.report({{"en0"}, NetworkPath::Status::satisfied});  // the same network
  queue_.runUntilIdle();
  check("c.example");
  EXPECT_EQ(pendingRoutes("c.example"), std::vector{url(FamilyResolver::cloudflareByAddress)});

  // A further interface makes this a different network although the status is the same. Failures
  // on the old network say nothing about the new one, so the rests are dropped.
  monitor_.report({{"en0", "utun3"}, NetworkPath::Status::satisfied});
  queue_.runUntilIdle();
  check("d.example");
  EXPECT_EQ(pendingRoutes("d.example"), std::vector{url(FamilyResolver::cloudflareByName)});
}

// Routes failing.

TEST_F(FamilyLookupsTest, FailedRoutesRestFiveMinutesAndTheClassifyEndpointComesLast) {
  start();
  const auto calls = check("a.example");
  respond("a.example", FamilyResolver::cloudflareByName, status(503));
  respond("a.example", FamilyResolver::cloudflareByAddress,
          platform::http::Error{platform::http::ErrorKind::timedOut, "timed out", std::nullopt});
  // Status 200 is not enough: a body that is no DNS message, and the empty one after it, fail the
  // route just as an error status or a transport error does.
  respond("a.example", FamilyResolver::openDNSFamilyShield, ok(platform::toBytes("<html>")));
  respond("a.example", FamilyResolver::adGuardFamily, platform::http::Response{200, {}, {}, ""});
  EXPECT_EQ(pendingRoutes("a.example"), std::vector<std::string>{})
      << "classify waits for the queue";
  queue_.runPending();
  EXPECT_EQ(pendingRoutes("a.example"), std::vector{url(FamilyResolver::marvaneServer)});
  respond("a.example", FamilyResolver::marvaneServer, status(502));
  EXPECT_EQ(logLinesContaining("family route marvaneServer failed; next: none"), 1u);
  EXPECT_TRUE(calls->empty()) << "a question without routes waits for its time-out";
  queue_.advance(2);
  EXPECT_EQ(*calls, std::vector{kNothing});

  // Every route rests: nothing is sent and the caller gets nothing at once.
  const auto sentBefore = http_.sent().size();
  const auto resting = check("b.example");
  queue_.runPending();
  EXPECT_EQ(*resting, std::vector{kNothing});
  EXPECT_EQ(http_.sent().size(), sentBefore);

  // The failures happened at 0 s and the clock stands at 2 s, so this leads to 299 s, where the
  // routes still rest. One second later, at 300 s, they are available again.
  queue_.advance(297);  // 299 s after the failures
  check("c.example");
  queue_.runPending();
  EXPECT_EQ(http_.sent().size(), sentBefore);
  queue_.advance(1);
  check("d.example");
  EXPECT_EQ(pendingRoutes("d.example"), std::vector{url(FamilyResolver::cloudflareByName)});
}

TEST_F(FamilyLookupsTest, WhileOnlyTheClassifyEndpointIsAwakeANewCheckGoesStraightThere) {
  start();
  check("a.example");
  failDoH("a.example");
  respond("a.example", FamilyResolver::marvaneServer, ok(cleanBody("a.example")));
  // The DoH routes rest, but the classify endpoint answered and stays available, so this check
  // starts there. It is started on the queue, hence the run before the request is looked for.
  const auto calls = check("b.example");
  queue_.runPending();
  EXPECT_EQ(pendingRoutes("b.example"), std::vector{url(FamilyResolver::marvaneServer)});
  // No hedge: it never falls back to the classify endpoint.
  queue_.advance(0.5);
  EXPECT_EQ(pendingFor("b.example").size(), 1u);
  respond("b.example", FamilyResolver::marvaneServer, ok(adultBody("b.example")));
  queue_.runUntilIdle();
  EXPECT_EQ(*calls, std::vector{kAdult});
}

// The client id of the classify endpoint.

TEST_F(FamilyLookupsTest, ANewClientIDIsMadeStoredPrivatelyAndReused) {
  start();
  check("a.example");
  failDoH("a.example");
  const auto first = pendingFor("a.example");
  ASSERT_EQ(first.size(), 1u);
  const auto id = first.front().request.headers.at("X-Marvane-Family-Id");
  EXPECT_EQ(id.size(), 22u);
  EXPECT_TRUE(family::FamilyServerID::isValid(id));
  // The file holds the bare id, without a line end, just as it goes into the header.
  EXPECT_EQ(platform::toString(platform::fs::readFile(idPath()).value()), id);
  EXPECT_EQ(modeOf(idPath()), 0600u);

  check("b.example");
  queue_.runPending();
  const auto second = pendingFor("b.example");
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second.front().request.headers.at("X-Marvane-Family-Id"), id);
}

TEST_F(FamilyLookupsTest, AStoredIDIsKeptUnderThirtyDaysOldAndReplacedOtherwise) {
  // Has the 22 characters of a made id, including the two signs besides letters and digits, so
  // that only the file's age decides whether it is kept.
  const std::string stored = "abcdefghijklmnop_-0123";
  struct Case {
    const char* name;
    double ageSeconds;
    bool kept;
  };
  for (const auto& [name, age, kept] :
       {Case{"29 days old", 29 * kDay, true}, Case{"31 days old", 31 * kDay, false},
        Case{"dated in the future", -kDay, false}}) {
    SCOPED_TRACE(name);
    // The space and the line end show that a stored id is trimmed when read. The check of the file
    // further down shows that a kept one is not written back in trimmed form.
    writeOwn(idPath(), platform::toBytes(" " + stored + "\n"));
    // Taking away a negative age gives a time ahead of the clock: -kDay dates the file one day in
    // the future. Such a date cannot be trusted as an age, so the id is replaced.
    setModified(idPath(), clock_.now().adding(-age));
    start();
    // Each case gets its own name, such as id2505600.example for 29 days, so that a request found
    // below belongs to this round.
    const std::string host = std::string("id") + std::to_string(static_cast<int>(age)) + ".example";
    check(host);
    failDoH(host);
    const auto sent = pendingFor(host);
    ASSERT_EQ(sent.size(), 1u);
    const auto& header = sent.front().request.headers.at("X-Marvane-Family-Id");
    EXPECT_EQ(header == stored, kept) << header;
    const auto onDisk = platform::toString(platform::fs::readFile(idPath()).value());
    EXPECT_EQ(onDisk, kept ? " " + stored + "\n" : header);
    respond(host, FamilyResolver::marvaneServer, status(500));
    lookups_.reset();
    queue_.runUntilIdle();
    // The routes rest in the clock's time; move past them for the next case.
    queue_.advance(301);
  }
}

// Adult answers: memory, file and cuts.

TEST_F(FamilyLookupsTest, AnAdultAnswerIsKnownAtOnceCutsConnectionsAndIsSavedFiveSecondsLater) {
  start();
  const auto calls = check("adult.example");
  respond("adult.example", FamilyResolver::cloudflareByName, ok(adultBody("adult.example")));
  EXPECT_EQ(lookups_->knownAnswer("adult.example"), kAdult);
  EXPECT_EQ(cut(), std::vector<std::string>{"adult.example"});
  queue_.runUntilIdle();
  EXPECT_EQ(*calls, std::vector{kAdult});

  queue_.advance(2);
  check("second.example");  // a second adult answer within the 5 s: one write for both
  respond("second.example", FamilyResolver::cloudflareByName, ok(adultBody("second.example")));
  // The clock stands at 4.5 s. The file must appear at 5 s, counted from the first adult answer;
  // if the second answer at 2 s had put the save off, it would come at 7 s.
  queue_.advance(2.5);
  EXPECT_FALSE(fs::exists(memoryPath()));
  queue_.advance(0.5);
  ASSERT_TRUE(fs::exists(memoryPath()));
  EXPECT_EQ(modeOf(memoryPath()), 0600u);
  const auto saved = FamilyMemory::decode(platform::fs::readFile(memoryPath()).value());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->count(), 2u);
  EXPECT_TRUE(saved->isAdult("adult.example", clock_.now().adding(29 * kDay)));
  EXPECT_TRUE(saved->isAdult("second.example", clock_.now()));

  // After the cached answer ends the memory still knows, across a restart, for 30 days.
  restart();
  EXPECT_EQ(lookups_->knownAnswer("adult.example"), kAdult);
  queue_.advance(6 * 3600 + 1);
  EXPECT_EQ(lookups_->knownAnswer("adult.example"), kAdult);
  // The parts add up from the answer at 0 s: 5 s before the restart, 6 hours and 1 s after it, and
  // this remainder make exactly 30 days. At that moment the name is no longer remembered.
  queue_.advance(30 * kDay - 6 * 3600 - 1 - 5);
  EXPECT_EQ(lookups_->knownAnswer("adult.example"), kNothing);
}

TEST_F(FamilyLookupsTest, ACleanAnswerIsCachedForItsTimeAndNeverWritten) {
  start();
  check("clean.example");
  respond("clean.example", FamilyResolver::cloudflareByName, ok(cleanBody("clean.example", 60)));
  EXPECT_EQ(lookups_->knownAnswer("clean.example"), kClean);
  // The answer's own TTL is 60 s, but a clean answer is kept for at least 300 s. The two steps
  // check just before and exactly at that end, and they also pass the 5 s after which an adult
  // answer would have been saved.
  queue_.advance(299.9);
  EXPECT_EQ(lookups_->knownAnswer("clean.example"), kClean);
  queue_.advance(0.1);
  EXPECT_EQ(lookups_->knownAnswer("clean.example"), kNothing);
  EXPECT_FALSE(fs::exists(memoryPath()));
  EXPECT_TRUE(cut().empty());
}

TEST_F(FamilyLookupsTest, ACleanAnswerHidesARememberedAdultNameOnlyWhileItIsCached) {
  writeOwn(memoryPath(), memoryFile({"mixed.example"}, clock_.now()));
  start();
  EXPECT_EQ(lookups_->knownAnswer("mixed.example"), kAdult);
  check("mixed.example");
  respond("mixed.example", FamilyResolver::cloudflareByName, ok(cleanBody("mixed.example", 600)));
  EXPECT_EQ(lookups_->knownAnswer("mixed.example"), kClean);
  // Here the TTL of 600 s is above the 300 s minimum and is used as it is. The clean answer only
  // covered the remembered name and did not erase it, so adult shows again once the cached entry
  // ends.
  queue_.advance(600);
  EXPECT_EQ(lookups_->knownAnswer("mixed.example"), kAdult);
}

TEST_F(FamilyLookupsTest, AMissingFolderIsMadePrivateWhenTheMemoryIsSaved) {
  // Plain remove() is enough because the constructor left the folder empty. The service starts
  // without it and creates it only when there is something to save.
  fs::remove(folder());
  start();
  check("adult.example");
  respond("adult.example", FamilyResolver::cloudflareByName, ok(adultBody("adult.example")));
  queue_.advance(5);
  EXPECT_EQ(modeOf(folder()), 0700u);
  EXPECT_EQ(modeOf(memoryPath()), 0600u);
}

// Files that are not ours.

TEST_F(FamilyLookupsTest, AMemoryFileThatIsNotSafelyOursIsIgnored) {
  const bool root = ::geteuid() == 0;
  struct Case {
    const char* name;
    std::function<void()> plant;
    bool read;
  };
  const std::vector<Case> cases = {
      {"our own file", [] {}, true},
      {"a file others may write", [this] { fs::permissions(memoryPath(), fs::perms(0666)); },
       false},
      {"a file of another user",
       [this] { ASSERT_EQ(::lchown(memoryPath().c_str(), 4242, 4242), 0); }, false},
      {"a link to our own file",
       [this] {
         // The target keeps its owner, mode and contents, so the link alone must make the service
         // refuse it. The folder case further down does the same one level up.
         const auto elsewhere = temp_.path() / "elsewhere.json";
         fs::rename(memoryPath(), elsewhere);
         fs::create_symlink(elsewhere, memoryPath());
       },
       false},
      {"a folder open to others", [this] { fs::permissions(folder(), fs::perms(0755)); }, false},
      {"a folder of another user", [this] { ASSERT_EQ(::lchown(folder().c_str(), 4242, 4242), 0); },
       false},
      {"a folder that is a link",
       [this] {
         const auto real = temp_.path() / "real";
         fs::rename(folder(), real);
         fs::create_directory_symlink(real, folder());
       },
       false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    // Changing an owner needs root, so these cases are skipped otherwise. They are picked out by
    // the words "another user" in their names; a new case that changes an owner must use them too.
    const bool needsRoot = std::string_view(each.name).find("another user") != std::string::npos;
    if (needsRoot && !root) continue;
    fs::remove_all(folder());
    fs::create_directory(folder());
    fs::permissions(folder(), fs::perms(0700));
    // The file is written in its proper form first and spoiled by plant() afterwards, because the
    // cases change or move what is already there.
    writeOwn(memoryPath(), memoryFile({"planted.example"}, clock_.now()));
    each.plant();
    start();
    EXPECT_EQ(lookups_->knownAnswer("planted.example"), each.read ? kAdult : kNothing);
    // The service ends before its folder is taken away, so it cannot touch the next case's files.
    // Removing a path that the case did not create does nothing.
    lookups_.reset();
    fs::remove_all(folder());  // only the link, when the case planted one
    fs::remove_all(temp_.path() / "real");
    fs::remove(temp_.path() / "elsewhere.json");
  }
}

TEST_F(FamilyLookupsTest, AFolderOpenToOthersIsNeverWrittenAndTheRefusalIsLoggedOnce) {
  const auto planted = memoryFile({"planted.example"}, clock_.now());
  writeOwn(memoryPath(), planted);
  // Loosened after the file was planted and before the service starts, so reading is refused as
  // well as writing.
  fs::permissions(folder(), fs::perms(0777));
  start();
  for (const std::string host : {"one.example", "two.example"}) {
    check(host);
    respond(host, FamilyResolver::cloudflareByName, ok(adultBody(host)));
    // Each round passes the 5 s delay of a save, so saving is refused more than once. Together
    // with the refused read and id file this still gives a single log line.
    queue_.advance(6);
  }
  // The classify route's id cannot be stored either; it is made and used all the same.
  check("three.example");
  failDoH("three.example");
  EXPECT_EQ(pendingFor("three.example").front().request.headers.count("X-Marvane-Family-Id"), 1u);

  EXPECT_EQ(platform::fs::readFile(memoryPath()).value(), planted);
  EXPECT_FALSE(fs::exists(idPath()));
  EXPECT_EQ(logLinesContaining("family files not used"), 1u);
  EXPECT_EQ(lookups_->knownAnswer("one.example"), kAdult) << "still known in memory";
}

// Ending the service.

TEST_F(FamilyLookupsTest, EndingTheServiceAnswersItsWaitersEndsItsRequestsAndWritesAPendingSave) {
  start();
  check("adult.example");
  respond("adult.example", FamilyResolver::cloudflareByName, ok(adultBody("adult.example")));
  const auto waiting = check("open.example");
  queue_.advance(1);
  // The adult answer's save is due at 5 s and the clock stands at 1 s, so the file found after the
  // reset was written by the ending service and not by its timer.
  ASSERT_EQ(http_.pending().size(), 2u);  // the open check and its hedge

  lookups_.reset();
  EXPECT_TRUE(http_.pending().empty());
  EXPECT_TRUE(fs::exists(memoryPath()));
  // Waiters are answered through the queue even now, so the queue must outlive the service and run
  // once more after it.
  queue_.runUntilIdle();
  EXPECT_EQ(*waiting, std::vector{kNothing});
  queue_.advance(10);  // its timers find the service gone
  EXPECT_EQ(waiting->size(), 1u);
}

// Many threads at once, on a real queue, with a client that answers inside send().

TEST(FamilyLookupsThreads, ConcurrentCallersEachGetOneAnswerAndTheServiceEndsCleanly) {
  platform::fs::testing::TemporaryFolder temp;
  platform::ManualClock clock;
  platform::SerialQueue queue{std::string(FamilyLookups::queueLabel)};
  platform::net::FakePathMonitor monitor;
  // The answer arrives while check() is still sending, on the calling thread. A lock held across
  // the send and taken again by the completion would hang here. The clock is not moved during the
  // test, so cached answers do not run out.
  platform::http::FakeHttpClient http([](const platform::http::Request& request) {
    const auto message = DNSMessage::parse(request.body).value();
    const auto& host = message.questions.front().name;
    return ok(host.starts_with("adult") ? adultBody(host) : cleanBody(host));
  });
  auto sink = std::make_shared<platform::MemorySink>();
  std::atomic<int> cuts = 0;
  auto lookups = std::make_unique<FamilyLookups>(
      http, monitor, queue, clock, platform::Logger(sink, "in.corvella.marvane.mac.net", "test"),
      temp.path(), [&cuts](const std::string&) { ++cuts; });

  constexpr int kThreads = 4;
  constexpr int kChecks = 200;
  std::mutex mutex;
  std::condition_variable allDone;
  int answered = 0;
  std::atomic<int> wrong = 0;
  std::vector<std::thread> callers;
  for (int t = 0; t < kThreads; ++t) {
    callers.emplace_back([&, t] {
      for (int i = 0; i < kChecks; ++i) {
        // The number is (i + t) % 20, so threads with an even t ask for adult names with odd
        // numbers and threads with an odd t for those with even ones. Together they cover adult0
        // to adult19 and clean0 to clean19, and two threads at a time share the same names. With a
        // single thread just ten adult names would occur.
        const std::string host =
            (i % 2 ? "adult" : "clean") + std::to_string((i + t) % 20) + ".example";
        // The result is dropped; the call is there so that cache reads run alongside the other
        // threads' answers being stored.
        lookups->knownAnswer(host);
        lookups->check(host, [&, host](std::optional<FamilyAnswer> answer) {
          const auto expected = host.starts_with("adult") ? kAdult : kClean;
          if (answer != expected) ++wrong;
          // The lock guards the count, while `wrong` is atomic and changed outside it. Callbacks
          // capture the test's locals by reference, so the wait below has to see all 4 * 200 = 800
          // of them.
          std::lock_guard lock(mutex);
          ++answered;
          allDone.notify_all();
        });
      }
    });
  }
  for (auto& caller : callers) caller.join();
  {
    std::unique_lock lock(mutex);
    // A bound against a hang, not a speed goal.
    ASSERT_TRUE(allDone.wait_for(lock, std::chrono::seconds(60),
                                 [&] { return answered == kThreads * kChecks; }));
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(lookups->knownAnswer("adult3.example"), kAdult);
  EXPECT_EQ(lookups->knownAnswer("clean4.example"), kClean);
  // This is a lower bound, since a name checked again after its first answer is asked anew and may
  // be cut more than once.
  EXPECT_GE(cuts, 20);  // every adult name at least once

  // The service must be gone before the file is read: its end writes the save without waiting for
  // the delay. The 20 names expected are the adult ones, as clean answers are not stored.
  lookups.reset();  // writes the pending save
  const auto saved =
      FamilyMemory::decode(platform::fs::readFile(temp.path() / "family-adult.json").value());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->count(), 20u);
}

}  // namespace
}  // namespace netext::dns
