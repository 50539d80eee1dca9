/*
 * Fills a table of open flows by hand, changes the rules or the family answers, and checks which
 * flows are cut, what is recorded and what is logged. A recheck or family answer only queues a
 * pass; it runs when the test drives the manual queue, and a rules pass takes the authority's
 * snapshot then, so the snapshot must be set before the queue runs. Cuts arrive at the recording
 * cutter, blocks at the fake authority and the summary line in the memory sink. The last test
 * replaces the manual queue with a real one and registers flows from two threads.
 */
#include "netext/filter/open_connections.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "netext/provider/testing/fake_provider_authority.hpp"
#include "netext/verdict/tests/flow_fixture.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/queue/serial_queue.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace netext::filter {
namespace {

using family::FamilyAnswer;
using rules::BlockReason;
using rules::FilterRules;
using verdict::AppNetworkRules;
using verdict::FlowFacts;
using verdict::FlowVerdict;
using verdict::OpenFlow;
using verdict::testing::FlowWorld;
using verdict::testing::Rules;
using wire::FlowID;
using Block = provider::FakeProviderAuthority::Block;

// Counts as a browser: blocks of its flows are recorded with fromBrowser true, those of the other
// app with false.
constexpr const char* openConnectionsChrome = "com.google.Chrome";
constexpr const char* openConnectionsSomeApp = "com.example.app";

// Writes n into the first four bytes, lowest byte first, so different numbers give different ids:
// 258 becomes 2, 1, 0, 0.
FlowID id(std::uint32_t n) {
  FlowID out;
  for (int i = 0; i < 4; ++i) out.bytes[i] = static_cast<std::uint8_t>(n >> (8 * i));
  return out;
}

// The family lookups as the re-judging sees them: answers set by the test, and a count of
// the questions.
class OpenConnectionsFakeFamily final : public provider::FamilyService {
 public:
  void answer(std::string host, FamilyAnswer answer) {
    const std::lock_guard guard(mutex_);
    answers_[std::move(host)] = answer;
  }
  int asked() const {
    const std::lock_guard guard(mutex_);
    return asked_;
  }

  std::optional<FamilyAnswer> knownAnswer(std::string_view host) override {
    const std::lock_guard guard(mutex_);
    // Counted before the lookup, so a question without an answer counts too. The tests use the
    // count as a sign that a pass looked at the flows.
    ++asked_;
    const auto found = answers_.find(std::string(host));
    if (found == answers_.end()) return std::nullopt;
    return found->second;
  }
  // Completes at once with no answer, so an adult verdict can come only from knownAnswer or from a
  // call to familyAnswer.
  void check(std::string, Completion done) override { done(std::nullopt); }
  bool isUnavailable() override { return false; }

 private:
  mutable std::mutex mutex_;
  std::map<std::string, FamilyAnswer> answers_;
  int asked_ = 0;
};

// A provider that notes which flows it was told to drop.
class RecordingCutter final : public FlowCutter {
 public:
  void drop(const FlowHandle& flow) override {
    const std::lock_guard guard(mutex_);
    // Repeated drops of one flow are kept, which lets the threaded test notice a flow cut twice.
    dropped_.push_back(flow.id);
  }
  std::vector<FlowID> dropped() const {
    const std::lock_guard guard(mutex_);
    auto out = dropped_;
    // Sorted so that the tests do not depend on the order in which a pass walks the table, and so
    // that duplicates end up side by side.
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<FlowID> dropped_;
};

// Without the app schedules a minute tick has only site schedules to look for, so each test
// decides by its rules whether the tick walks the table.
AppNetworkRules appsWithoutSchedules(int minute = 600) {
  AppNetworkRules apps = FlowWorld::apps(minute);
  apps.closedAt.clear();
  return apps;
}

class OpenConnectionsTest : public ::testing::Test {
 protected:
  OpenConnectionsTest() { make(); }

  void make(std::size_t capacity = OpenConnections::Registry::defaultCapacity) {
    // The old instance goes before the new one is built; otherwise both would have work on the
    // same queue for a while.
    connections.reset();
    // The logger comes with category "x", yet logLines expects "filter": the table must set the
    // category of its lines itself.
    connections = std::make_unique<OpenConnections>(
        authority, family, queue, platform::Logger(sink, "in.corvella.marvane.mac.net", "x"),
        verdict, capacity);
  }

  provider::ProviderSnapshot snapshot(FilterRules rules,
                                      AppNetworkRules apps = appsWithoutSchedules()) {
    return provider::ProviderSnapshot{
        .rules = std::move(rules), .apps = std::move(apps), .peek = true, .safeDNS = false};
  }
  provider::ProviderSnapshot snapshot(Rules which) { return snapshot(w.rules(which)); }

  // The adult blocker on, with "closing.example" closed by its schedule at minute 601.
  FilterRules scheduledRules(int minute) {
    // The site is open at minute 600 and closed at 601, so a test moves it across the edge by its
    // choice of minute alone.
    FilterRules rules(w.bundle,
                      {.adultBlockerOn = true,
                       .safeSearchOn = true,
                       .siteClosedAt = {{"closing.example", {601}}}},
                      w.config);
    rules.setMinute(minute);
    return rules;
  }

  void open(std::uint32_t n, FlowFacts facts, std::optional<std::string> learned = std::nullopt,
            const std::shared_ptr<FlowCutter>& by = nullptr) {
    // The handle takes its copy of the facts first, because the next line moves them away. Without
    // a cutter of its own the flow belongs to the fixture's provider.
    FlowHandle handle{by ? by : provider, id(n), facts};
    connections->opened(id(n), OpenFlow{std::move(facts), std::move(learned)}, std::move(handle));
  }
  static FlowFacts to(std::string host, const char* app = openConnectionsSomeApp) {
    return FlowFacts{.signingID = app, .host = std::move(host), .port = 443};
  }

  // Also checks the category and level of each entry, so a test that reads the lines tests those
  // as well.
  std::vector<std::string> logLines() const {
    std::vector<std::string> lines;
    for (const auto& entry : sink->entries()) {
      EXPECT_EQ(entry.category, "filter");
      EXPECT_EQ(entry.level, platform::LogLevel::notice);
      lines.push_back(entry.text);
    }
    return lines;
  }
  // Puts blocks in order of reason, then non-browser before browser, so the expected lists do not
  // depend on the order of the cuts.
  std::vector<Block> sortedBlocks() const {
    auto blocks = authority.blocks();
    std::sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) {
      return std::tie(a.reason, a.fromBrowser) < std::tie(b.reason, b.fromBrowser);
    });
    return blocks;
  }

  FlowWorld w;
  std::shared_ptr<const FlowVerdict> verdict = std::make_shared<const FlowVerdict>(*w.config);
  platform::ManualClock clock;
  platform::ManualExecutor queue{clock};
  std::shared_ptr<platform::MemorySink> sink = std::make_shared<platform::MemorySink>();
  provider::FakeProviderAuthority authority{snapshot(Rules::nothing)};
  OpenConnectionsFakeFamily family;
  std::shared_ptr<RecordingCutter> provider = std::make_shared<RecordingCutter>();
  // Declared last and so destroyed first, while the queue, authority and family it was built with
  // still exist.
  std::unique_ptr<OpenConnections> connections;
};

// Flow 1 is on a subdomain of the blocked site and flow 2 on the site itself. Of four flows one
// has closed and two are cut, which leaves the one that the log line and count() report.
TEST_F(OpenConnectionsTest, TightenedRulesCutTheFlowsToANowBlockedHost) {
  open(1, to("www.mine.example", openConnectionsChrome));
  open(2, to("mine.example", openConnectionsSomeApp));
  open(3, to("ok.example", openConnectionsChrome));
  open(4, to("mine.example"));
  connections->closed(id(4));  // closed already: nothing to cut
  authority.setSnapshot(snapshot(Rules::sitesOnly));

  connections->recheck("a policy change");
  // Queued, not run on the caller's thread.
  EXPECT_EQ(authority.snapshotsTaken(), 0);
  EXPECT_TRUE(provider->dropped().empty());

  queue.runUntilIdle();
  EXPECT_EQ(provider->dropped(), (std::vector<FlowID>{id(1), id(2)}));
  EXPECT_EQ(sortedBlocks(), (std::vector<Block>{{BlockReason::yourSite, false, std::nullopt},
                                                {BlockReason::yourSite, true, std::nullopt}}));
  EXPECT_EQ(logLines(),
            std::vector<std::string>{
                "cut 2 open connection(s) (yourSite) after a policy change; 1 still open"});
  EXPECT_EQ(connections->count(), 1u);
  EXPECT_FALSE(connections->flow(id(1)));
  EXPECT_TRUE(connections->flow(id(3)));

  // A cut flow has left the table: the next pass finds nothing and says nothing.
  connections->recheck("rules v8");
  // The rules still block the site, so a cut flow left in the table would be dropped and recorded
  // a second time here.
  queue.runUntilIdle();
  EXPECT_EQ(provider->dropped().size(), 2u);
  EXPECT_EQ(authority.blocks().size(), 2u);
  EXPECT_EQ(logLines().size(), 1u);
}

TEST_F(OpenConnectionsTest, TheSummaryNamesEachReasonOnceInOrder) {
  open(1, to("closing.example", openConnectionsChrome));
  open(2, to("adult.example"));
  open(3, to("www.porn.example", openConnectionsChrome));
  // Ids 100 to 109 stay clear of the three flows to be cut; these ten are the "10 still open" in
  // the summary.
  for (std::uint32_t n = 0; n < 10; ++n) open(100 + n, to("ok" + std::to_string(n) + ".example"));
  authority.setSnapshot(snapshot(scheduledRules(601)));

  connections->recheck("a policy change");
  queue.runUntilIdle();
  // Two flows fall to adultList but it is named once, and it comes before siteSchedule although
  // the scheduled site was opened first.
  EXPECT_EQ(logLines(),
            std::vector<std::string>{"cut 3 open connection(s) (adultList,siteSchedule) "
                                     "after a policy change; 10 still open"});
  EXPECT_EQ(sortedBlocks(), (std::vector<Block>{{BlockReason::adultList, false, std::nullopt},
                                                {BlockReason::adultList, true, std::nullopt},
                                                {BlockReason::siteSchedule, true, std::nullopt}}));
}

TEST_F(OpenConnectionsTest, RejudgingCutsWhatTheFamilyMemoryHoldsAsAdult) {
  family.answer("ok.example", FamilyAnswer::adult);
  family.answer("clean.example", FamilyAnswer::clean);
  open(1, to("ok.example"));
  open(2, to("clean.example"));
  // Read from the start of a flow that came with an address only.
  open(3, FlowFacts{.signingID = openConnectionsChrome, .port = 443}, "ok.example");
  authority.setSnapshot(snapshot(Rules::adult));

  connections->recheck("a door");
  queue.runUntilIdle();
  // Flow 3 has no host, so only the name learned from its first bytes can have matched the adult
  // answer.
  EXPECT_EQ(provider->dropped(), (std::vector<FlowID>{id(1), id(3)}));
  EXPECT_EQ(sortedBlocks(),
            (std::vector<Block>{{BlockReason::familyResolver, false, std::nullopt},
                                {BlockReason::familyResolver, true, std::nullopt}}));
  EXPECT_EQ(logLines(),
            std::vector<std::string>{
                "cut 2 open connection(s) (familyResolver) after a door; 1 still open"});
  // One question for each flow at the least; asking more than once about a name is allowed.
  EXPECT_GE(family.asked(), 3);
}

TEST_F(OpenConnectionsTest, AnEmptyTableCutsNothingAndLogsNothing) {
  authority.setSnapshot(snapshot(Rules::adult));
  connections->recheck("a policy change");
  connections->familyAnswer("adult.example");
  queue.runUntilIdle();
  // The recheck takes a snapshot even with nothing open; the family answer takes none.
  EXPECT_EQ(authority.snapshotsTaken(), 1);
  EXPECT_TRUE(authority.blocks().empty());
  EXPECT_TRUE(logLines().empty());
}

TEST_F(OpenConnectionsTest, TheMinuteTickWalksTheTableOnlyWhileSchedulesHold) {
  open(1, to("closing.example", openConnectionsChrome));
  open(2, to("ok.example"));
  // Rules that would cut flow 1, but without any schedule the tick does not look.
  FilterRules blocking(w.bundle, {.yourSites = {"closing.example"}}, w.config);
  authority.setSnapshot(snapshot(blocking));
  queue.advance(OpenConnections::minuteSeconds);
  // The tick took a snapshot to look for schedules and stopped there: a walk under these rules
  // would have cut flow 1.
  EXPECT_EQ(authority.snapshotsTaken(), 1);
  EXPECT_TRUE(provider->dropped().empty());
  EXPECT_EQ(connections->count(), 2u);

  // A site schedule in force, the site still open: the table is walked, nothing is cut.
  authority.setSnapshot(snapshot(scheduledRules(600)));
  queue.advance(OpenConnections::minuteSeconds);
  EXPECT_EQ(authority.snapshotsTaken(), 2);
  EXPECT_TRUE(provider->dropped().empty());
  // A walk that cuts nothing leaves no drop and no log line, so the family questions are the only
  // trace of it.
  EXPECT_GT(family.asked(), 0);

  // The site closes.
  authority.setSnapshot(snapshot(scheduledRules(601)));
  queue.advance(OpenConnections::minuteSeconds);
  EXPECT_EQ(provider->dropped(), std::vector<FlowID>{id(1)});
  EXPECT_EQ(authority.blocks(),
            (std::vector<Block>{{BlockReason::siteSchedule, true, std::nullopt}}));
  EXPECT_EQ(logLines(), std::vector<std::string>{
                            "cut 1 open connection(s) (siteSchedule) after minute; 1 still open"});
}

// Uses the app rules with their schedules kept: com.sched.app is open at minute 599 and closed at
// 600. Both flows go to the same host, so cutting only the first shows that the app decided it.
TEST_F(OpenConnectionsTest, AnAppScheduleAloneMakesTheTickCutTheClosedApp) {
  open(1, to("ok.example", "com.sched.app"));
  open(2, to("ok.example"));
  authority.setSnapshot(snapshot(w.rules(Rules::nothing), FlowWorld::apps(599)));
  queue.advance(OpenConnections::minuteSeconds);
  EXPECT_TRUE(provider->dropped().empty());

  authority.setSnapshot(snapshot(w.rules(Rules::nothing), FlowWorld::apps(600)));
  queue.advance(OpenConnections::minuteSeconds);
  EXPECT_EQ(provider->dropped(), std::vector<FlowID>{id(1)});
  // An app closed by its schedule is recorded as blockedApp; there is no schedule reason here as
  // there is for sites.
  EXPECT_EQ(authority.blocks(),
            (std::vector<Block>{{BlockReason::blockedApp, false, std::nullopt}}));
}

TEST_F(OpenConnectionsTest, AFamilyAnswerCutsTheHostAndItsSubdomains) {
  open(1, to("adult-found.example", openConnectionsChrome));
  open(2, to("www.adult-found.example"));
  open(3, FlowFacts{.signingID = openConnectionsSomeApp, .port = 443}, "CDN.Adult-Found.Example");
  open(4, to("notadult-found.example"));
  open(5, to("adult-found.example.other"));
  open(6, FlowFacts{.signingID = openConnectionsSomeApp, .port = 443});

  connections->familyAnswer("Adult-Found.Example.");
  EXPECT_TRUE(provider->dropped().empty());  // queued
  queue.runUntilIdle();
  EXPECT_EQ(provider->dropped(), (std::vector<FlowID>{id(1), id(2), id(3)}));
  EXPECT_EQ(sortedBlocks(),
            (std::vector<Block>{{BlockReason::familyResolver, false, std::nullopt},
                                {BlockReason::familyResolver, false, std::nullopt},
                                {BlockReason::familyResolver, true, std::nullopt}}));
  EXPECT_EQ(logLines(), std::vector<std::string>{"cut 3 open connection(s) (familyResolver) after "
                                                 "family answer; -1 still open"});
  // Cut by the name alone: no rules were asked for.
  EXPECT_EQ(authority.snapshotsTaken(), 0);
  // Flows 4, 5 and 6 stay registered.
  EXPECT_EQ(connections->count(), 3u);
}

TEST_F(OpenConnectionsTest, AFamilyAnswerThatIsNoHostNameCutsNothing) {
  open(1, to("ok.example"));
  connections->familyAnswer("not a host!");
  connections->familyAnswer("");
  queue.runUntilIdle();
  EXPECT_TRUE(provider->dropped().empty());
  EXPECT_TRUE(logLines().empty());
  EXPECT_EQ(connections->count(), 1u);
}

TEST_F(OpenConnectionsTest, AFlowWhoseProviderIsGoneIsStillRecordedAndForgotten) {
  auto gone = std::make_shared<RecordingCutter>();
  open(1, to("mine.example", openConnectionsChrome), std::nullopt, gone);
  open(2, to("mine.example"));
  // Drops the test's own reference before the pass runs, while flow 1 is still in the table.
  gone.reset();
  authority.setSnapshot(snapshot(Rules::sitesOnly));

  connections->recheck("a policy change");
  queue.runUntilIdle();
  EXPECT_EQ(provider->dropped(), std::vector<FlowID>{id(2)});
  // The browser block belongs to flow 1, so the record is made from what the table holds and needs
  // no live provider.
  EXPECT_EQ(sortedBlocks(), (std::vector<Block>{{BlockReason::yourSite, false, std::nullopt},
                                                {BlockReason::yourSite, true, std::nullopt}}));
  EXPECT_EQ(logLines(),
            std::vector<std::string>{
                "cut 2 open connection(s) (yourSite) after a policy change; 0 still open"});
  EXPECT_EQ(connections->count(), 0u);
}

TEST_F(OpenConnectionsTest, TheTableIsBoundedAndAForgottenFlowIsNeverCut) {
  // Room for two flows: registering flow 3 pushes out flow 1, the oldest, and forgotten() counts
  // it.
  make(2);
  open(1, to("mine.example"));
  open(2, to("mine.example"));
  open(2, to("mine.example"), "learned.example");  // registered again: no new place
  open(3, to("www.mine.example"));
  EXPECT_EQ(connections->count(), 2u);
  EXPECT_EQ(connections->forgotten(), 1u);
  EXPECT_FALSE(connections->flow(id(1)));
  // Registering a flow again replaces what was known about it, here adding the learned name.
  EXPECT_EQ(connections->flow(id(2))->learnedName, "learned.example");

  authority.setSnapshot(snapshot(Rules::sitesOnly));
  connections->recheck("a policy change");
  queue.runUntilIdle();
  // Flow 1 went to a blocked host as well, but once out of the table it can no longer be found and
  // cut.
  EXPECT_EQ(provider->dropped(), (std::vector<FlowID>{id(2), id(3)}));
  EXPECT_EQ(authority.blocks().size(), 2u);
}

TEST_F(OpenConnectionsTest, NothingQueuedRunsOnceTheInstanceIsGone) {
  open(1, to("mine.example"));
  authority.setSnapshot(snapshot(scheduledRules(601)));
  connections->recheck("a policy change");
  // This pass would cut flow 1 by its name, so the empty drop list at the end shows that it did
  // not run.
  connections->familyAnswer("mine.example");
  // The one timer is the minute tick; the two queued passes are not counted as timers.
  EXPECT_EQ(queue.activeTimers(), 1u);
  connections.reset();
  EXPECT_EQ(queue.activeTimers(), 0u);

  queue.runUntilIdle();
  queue.advance(OpenConnections::minuteSeconds);
  EXPECT_EQ(authority.snapshotsTaken(), 0);
  EXPECT_TRUE(provider->dropped().empty());
  EXPECT_TRUE(authority.blocks().empty());
}

// The provider registers and forgets flows on its own threads while passes run on the cut
// queue; every flow to the blocked host that is still registered after the last pass is cut.
TEST_F(OpenConnectionsTest, RegistrationsRaceWithPassesOnARealQueue) {
  platform::SerialQueue cutQueue(std::string(OpenConnections::queueLabel));
  // A separate instance on the real queue. The fixture's own table stays on the manual queue,
  // which this test does not run, so the drops and blocks all come from here.
  OpenConnections shared(authority, family, cutQueue,
                         platform::Logger(sink, "in.corvella.marvane.mac.net", "filter"), verdict);
  authority.setSnapshot(snapshot(Rules::sitesOnly));

  std::vector<std::thread> providers;
  for (std::uint32_t t = 0; t < 2; ++t) {
    providers.emplace_back([&, t] {
      for (std::uint32_t n = 0; n < 2000; ++n) {
        // Thread 0 uses ids 0 to 1999 and thread 1 ids 100000 to 101999, so the two never register
        // the same flow.
        const std::uint32_t flow = t * 100'000 + n;
        // Even flows can be cut by a recheck; odd ones go to an allowed host and can be cut only
        // by the family answer.
        const FlowFacts facts = to(n % 2 == 0 ? "mine.example" : "ok.example");
        shared.opened(id(flow), OpenFlow{facts, std::nullopt},
                      FlowHandle{provider, id(flow), facts});
        // A pass may already have cut this flow, so closing one that has left the table must do no
        // harm.
        if (n % 3 == 0) shared.closed(id(flow));
        if (n % 250 == 0) shared.recheck("a policy change");
        if (n % 500 == 0) shared.familyAnswer("ok.example");
      }
    });
  }
  for (auto& thread : providers) thread.join();
  // Runs after both threads have ended, so no flow can be registered behind these last passes:
  // this one clears mine.example and the next ok.example, which leaves nothing.
  shared.recheck("a policy change");
  shared.familyAnswer("ok.example");
  // The queue runs its work in order, so this empty task returns only once the passes before it
  // are done.
  cutQueue.sync([] {});

  EXPECT_EQ(shared.count(), 0u);
  // Each cut was dropped once and recorded once.
  const auto dropped = provider->dropped();
  // The list is sorted, so a flow dropped twice would show as two equal neighbours.
  EXPECT_EQ(std::adjacent_find(dropped.begin(), dropped.end()), dropped.end());
  // Equal sizes catch a drop without a record, or a record without a drop, as when a provider
  // closes a flow while a pass is cutting it.
  EXPECT_EQ(dropped.size(), authority.blocks().size());
  cutQueue.stop();
  cutQueue.join();
}

}  // namespace
}  // namespace netext::filter
