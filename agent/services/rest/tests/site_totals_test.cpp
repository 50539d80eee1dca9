#include "agent/services/rest/site_totals.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "agent/services/rest/tests/berlin.hpp"
#include "agent/services/rest/tests/plain_covers.hpp"
#include "lib/browsers/site_usage.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/json/json.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/notices/testing/fake_notice_center.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneRest {
namespace {

using MacPolicy::PolicyDocument;
using testing::at;
using testing::berlin;
using RuleKind = PolicyDocument::AppRule::Kind;
namespace fs = std::filesystem;

class SiteTotalsTest : public ::testing::Test {
 protected:
  SiteTotalsTest()
      : clock_(at(2026, 3, 7, 15)),
        executor_(clock_),
        notices_(executor_),
        folder_(fs::temp_directory_path() / "rest-site-totals-test") {
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "usage");
    notices_.start({});
    policy_.sites = {PolicyDocument::SiteRule("example.org", RuleKind::limit, 20),
                     PolicyDocument::SiteRule("blocked.org", RuleKind::always)};
  }
  ~SiteTotalsTest() override {
    totals_.reset();
    fs::remove_all(folder_);
  }
  SiteTotals& make() {
    SiteTotals::Seams seams{.folder = folder_,
                            .clock = clock_,
                            .calendar = [] { return berlin(); },
                            .log = platform::Logger(sink_, "tests", "sites"),
                            .sendRests =
                                [this](platform::Bytes payload, NetReply done) {
                                  sent_.push_back(platform::toString(payload));
                                  pending_ = std::move(done);
                                },
                            .nudgeSitesToday = [this] { ++nudges_; },
                            .notices = notices_,
                            .bundle = testing::englishWords};
    totals_.emplace(std::move(seams));
    return *totals_;
  }
  void record(const std::string& name, const std::string& host, std::int64_t seconds,
              std::string day = "2026-03-07", std::string browser = "chrome") {
    MacBrowsers::SiteUsage usage;
    usage.browser = std::move(browser);
    usage.profile = "Default";
    usage.day = std::move(day);
    usage.host = host;
    usage.seconds = seconds;
    usage.at = clock_.now();
    platform::fs::writeFileAtomically(folder_ / "usage" / name, platform::json::encode(usage));
  }
  // A save that keeps the ledger it is given and answers `works`; it counts the records still
  // on disk as it saves.
  std::function<bool(const UsageLedger&)> saved(bool works = true) {
    return [this, works](const UsageLedger& ledger) {
      savedLedgers_.push_back(ledger);
      recordsAtSave_.push_back(filesIn(folder_ / "usage"));
      return works;
    };
  }
  std::size_t filesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
  }

  bool logged(std::string_view text) const { return countLogged(text) > 0; }
  std::size_t countLogged(std::string_view text) const {
    std::size_t count = 0;
    for (const auto& line : sink_->texts()) count += line.find(text) != std::string::npos;
    return count;
  }

  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
  platform::ManualClock clock_;
  platform::ManualExecutor executor_;
  platform::notices::FakeNoticeCenter notices_;
  fs::path folder_;
  PolicyDocument policy_;
  std::vector<std::string> sent_;
  NetReply pending_;
  int nudges_ = 0;
  std::vector<UsageLedger> savedLedgers_;
  std::vector<std::size_t> recordsAtSave_;
  std::optional<SiteTotals> totals_;
};

TEST_F(SiteTotalsTest, FoldsOnlyRecordsOfLimitedSitesInRangeAndConsumesThemAll) {
  auto& totals = make();
  record("a.json", "example.org", 30);
  record("b.json", "example.org", 0);
  record("c.json", "example.org", 121);
  record("d.json", "example.org", 40, "2026-03-05");
  record("e.json", "example.org", 50, "2026-03-06");
  record("f.json", "blocked.org", 60);
  record("g.json", "example.org", 7, "2026-03-07", "a-browser-with-a-very-long-name");
  platform::fs::writeFileAtomically(folder_ / "usage" / "keep.tmp", platform::toBytes("x"));
  UsageLedger usage;
  EXPECT_TRUE(totals.foldUsage(usage, policy_, clock_.now(), saved()));
  EXPECT_EQ(usage.recorded("site:example.org", "2026-03-07"), 37);
  EXPECT_EQ(usage.recorded("site:example.org|chrome", "2026-03-07"), 30);
  EXPECT_EQ(usage.recorded("site:example.org|a-browser-with-a-ver", "2026-03-07"), 7);
  EXPECT_EQ(usage.recorded("site:example.org", "2026-03-06"), 50);
  EXPECT_FALSE(usage.recorded("site:example.org", "2026-03-05"));
  EXPECT_FALSE(usage.recorded("site:blocked.org", "2026-03-07"));
  EXPECT_EQ(filesIn(folder_ / "usage"), 1u);
  EXPECT_FALSE(totals.foldUsage(usage, policy_, clock_.now(), saved()));
}

TEST_F(SiteTotalsTest, RecordsAreRemovedOnlyOnceTheLedgerHoldingThemIsSaved) {
  auto& totals = make();
  record("a.json", "example.org", 30);
  UsageLedger usage;
  // The save fails: the ledger is as it was and the record waits.
  EXPECT_FALSE(totals.foldUsage(usage, policy_, clock_.now(), saved(false)));
  EXPECT_EQ(usage, UsageLedger{});
  EXPECT_EQ(filesIn(folder_ / "usage"), 1u);
  // The save works: it saw the record still on disk, and the ledger it kept holds it once.
  EXPECT_TRUE(totals.foldUsage(usage, policy_, clock_.now(), saved()));
  EXPECT_EQ(recordsAtSave_, (std::vector<std::size_t>{1, 1}));
  ASSERT_EQ(savedLedgers_.size(), 2u);
  EXPECT_EQ(savedLedgers_.back(), usage);
  EXPECT_EQ(usage.recorded("site:example.org", "2026-03-07"), 30);
  EXPECT_EQ(filesIn(folder_ / "usage"), 0u);
  // Records that add nothing need no save and are consumed all the same.
  record("b.json", "blocked.org", 60);
  EXPECT_FALSE(totals.foldUsage(usage, policy_, clock_.now(), saved(false)));
  EXPECT_EQ(filesIn(folder_ / "usage"), 0u);
  EXPECT_EQ(savedLedgers_.size(), 2u);
}

TEST_F(SiteTotalsTest, WritesTheBudgetsWhenTheyChangeAndOnlyThen) {
  PolicyDocument none;
  auto& totals = make();
  totals.update(none, {}, LedgerState::kept, clock_.now());
  EXPECT_FALSE(fs::exists(folder_ / "sites-today.json"));
  totals.update(policy_, {}, LedgerState::kept, clock_.now());
  totals.update(policy_, {}, LedgerState::kept, clock_.now());
  EXPECT_EQ(nudges_, 1);
  const auto written = MacBrowsers::SitesToday::read(folder_ / "sites-today.json");
  ASSERT_TRUE(written);
  ASSERT_EQ(written->sites.size(), 1u);
  EXPECT_EQ(written->sites[0].limitSeconds, 1200);
  // With the last limit gone, an empty list tells the readers.
  totals.update(none, {}, LedgerState::kept, clock_.now());
  EXPECT_TRUE(MacBrowsers::SitesToday::read(folder_ / "sites-today.json")->sites.empty());
}

TEST_F(SiteTotalsTest, AFailedWriteIsTriedAgainAtTheNextUpdate) {
  fs::create_directories(folder_ / "sites-today.json" / "in-the-way");
  auto& totals = make();
  totals.update(policy_, {}, LedgerState::kept, clock_.now());
  EXPECT_FALSE(totals.written());
  EXPECT_EQ(nudges_, 0);
  fs::remove_all(folder_ / "sites-today.json");
  totals.update(policy_, {}, LedgerState::kept, clock_.now());
  EXPECT_TRUE(totals.written());
  EXPECT_TRUE(MacBrowsers::SitesToday::read(folder_ / "sites-today.json"));
  EXPECT_EQ(nudges_, 1);
}

TEST_F(SiteTotalsTest, SpentSitesAreToldAtOnceAndAgainAfter25Seconds) {
  auto& totals = make();
  UsageLedger usage;
  usage.add(1200, "site:example.org", "2026-03-07", clock_.now(), berlin());
  totals.update(policy_, usage, LedgerState::kept, clock_.now());
  ASSERT_EQ(sent_, std::vector<std::string>{
                       R"({"hosts":["example.org"],)"
                       R"("usage":{"day":"2026-03-07","seconds":{"site:example.org":1200.0}}})"});
  totals.update(policy_, usage, LedgerState::kept, clock_.now());  // one message at a time
  EXPECT_EQ(sent_.size(), 1u);
  pending_(std::nullopt);
  EXPECT_FALSE(totals.told());
  totals.update(policy_, usage, LedgerState::kept, clock_.now());
  ASSERT_EQ(sent_.size(), 2u);
  pending_(platform::toBytes(R"({"taken":1})"));
  clock_.advance(24);
  totals.update(policy_, usage, LedgerState::kept, clock_.now());
  EXPECT_EQ(sent_.size(), 2u);
  clock_.advance(1);
  totals.update(policy_, usage, LedgerState::kept, clock_.now());
  EXPECT_EQ(sent_.size(), 3u);
  totals.update(policy_, {}, LedgerState::kept, clock_.now());
  EXPECT_FALSE(totals.told());
}

// The ledger lies in the user's folder: the day's totals go to the extension with the rests, and
// what it kept above the ledger comes back into it.
TEST_F(SiteTotalsTest, TheDaysTotalsAreOfferedAndWhatTheFilterKeptIsTakenBack) {
  auto& totals = make();
  UsageLedger usage;
  usage.add(3, "org.sample.editor", "2026-03-07", clock_.now(), berlin());
  totals.update(policy_, usage, LedgerState::failing, clock_.now());
  ASSERT_EQ(sent_, std::vector<std::string>{
                       R"({"hosts":[],"ledgerFailing":true,)"
                       R"("usage":{"day":"2026-03-07","seconds":{"org.sample.editor":3.0}}})"});
  pending_(platform::toBytes(
      R"({"taken":0,"usage":{"day":"2026-03-07","seconds":{"org.sample.editor":330,)"
      R"("site:example.org":600,"forged":1e300,"org.sample.nan":-1}}})"));

  EXPECT_TRUE(totals.foldUsage(usage, policy_, clock_.now(), saved()));
  EXPECT_EQ(usage.recorded("org.sample.editor", "2026-03-07"), 330);
  EXPECT_EQ(usage.recorded("site:example.org", "2026-03-07"), 600);
  EXPECT_FALSE(usage.recorded("forged", "2026-03-07"));
  EXPECT_FALSE(usage.recorded("org.sample.nan", "2026-03-07"));
  ASSERT_EQ(savedLedgers_.size(), 1u);
  EXPECT_EQ(savedLedgers_[0], usage);
  EXPECT_TRUE(logged("behind the filter's copy by 927 s"));
  EXPECT_FALSE(totals.foldUsage(usage, policy_, clock_.now(), saved())) << "taken once";
  // The site's budget counts the kept seconds.
  EXPECT_EQ(SiteTotals::today(policy_, usage, clock_.now(), berlin()).sites[0].usedSeconds, 600);
}

TEST_F(SiteTotalsTest, AKeptTotalWaitsForASaveThatWorks) {
  auto& totals = make();
  UsageLedger usage;
  totals.update(policy_, usage, LedgerState::kept, clock_.now());
  pending_(platform::toBytes(
      R"({"taken":0,"usage":{"day":"2026-03-07","seconds":{"org.sample.editor":330}}})"));
  EXPECT_FALSE(totals.foldUsage(usage, policy_, clock_.now(), saved(false)));
  EXPECT_EQ(usage, UsageLedger{});
  EXPECT_TRUE(totals.foldUsage(usage, policy_, clock_.now(), saved()));
  EXPECT_EQ(usage.recorded("org.sample.editor", "2026-03-07"), 330);
  // An older extension answers with the count alone: nothing comes back.
  clock_.advance(10);
  totals.update(policy_, usage, LedgerState::kept, clock_.now());
  ASSERT_EQ(sent_.size(), 2u);
  pending_(platform::toBytes(R"({"taken":0})"));
  EXPECT_FALSE(totals.foldUsage(usage, policy_, clock_.now(), saved()));
}

TEST_F(SiteTotalsTest, LaterOffersComeWhenTheTotalsChangeAtMostEveryTenSeconds) {
  auto& totals = make();
  UsageLedger usage;
  const auto answer = [&] { pending_(platform::toBytes(R"({"taken":0})")); };
  totals.update(policy_, usage, LedgerState::kept, clock_.now());
  answer();
  clock_.advance(30);
  totals.update(policy_, usage, LedgerState::kept, clock_.now());
  EXPECT_EQ(sent_.size(), 1u) << "nothing changed";
  usage.add(5, "org.sample.editor", "2026-03-07", clock_.now(), berlin());
  totals.update(policy_, usage, LedgerState::kept, clock_.now());
  ASSERT_EQ(sent_.size(), 2u);
  answer();
  usage.add(5, "org.sample.editor", "2026-03-07", clock_.now(), berlin());
  clock_.advance(9);
  totals.update(policy_, usage, LedgerState::kept, clock_.now());
  EXPECT_EQ(sent_.size(), 2u);
  clock_.advance(1);
  totals.update(policy_, usage, LedgerState::kept, clock_.now());
  ASSERT_EQ(sent_.size(), 3u);
  // An extension that does not answer is logged once, however often the offer goes.
  for (int i = 0; i < 3; ++i) {
    pending_(std::nullopt);
    clock_.advance(10);
    totals.update(policy_, usage, LedgerState::kept, clock_.now());
  }
  EXPECT_EQ(sent_.size(), 6u);
  EXPECT_EQ(countLogged("the filter didn't take"), 1u);
}

TEST_F(SiteTotalsTest, OneHeadsUpForTheSitesDueAndNeverForShortLimits) {
  policy_.sites.push_back(PolicyDocument::SiteRule("short.org", RuleKind::limit, 15));
  policy_.sites.push_back(PolicyDocument::SiteRule("other.org", RuleKind::limit, 30));
  auto& totals = make();
  UsageLedger usage;
  usage.add(700, "site:example.org", "2026-03-07", clock_.now(), berlin());
  usage.add(890, "site:short.org", "2026-03-07", clock_.now(), berlin());
  usage.add(1300, "site:other.org", "2026-03-07", clock_.now(), berlin());
  totals.update(policy_, usage, LedgerState::kept, clock_.now());
  totals.update(policy_, usage, LedgerState::kept, clock_.now());
  ASSERT_EQ(notices_.added().size(), 1u);
  EXPECT_EQ(notices_.added()[0].identifier, "marvane.limit.warn.2026-03-07.site.2");
  EXPECT_EQ(notices_.added()[0].content.body,
            "A site you limited rests after that, in every browser, until midnight.");
}

TEST_F(SiteTotalsTest, DamagedNumbersCountAsNothing) {
  UsageLedger usage;
  usage.add(1e15, "site:example.org", "2026-03-07", clock_.now(), berlin());
  usage.add(1e15, "site:example.org|chrome", "2026-03-07", clock_.now(), berlin());
  const auto budgets = SiteTotals::today(policy_, usage, clock_.now(), berlin());
  ASSERT_EQ(budgets.sites.size(), 1u);
  EXPECT_EQ(budgets.sites[0].usedSeconds, 0);
  EXPECT_FALSE(budgets.sites[0].browsers);
}

}  // namespace
}  // namespace MarvaneRest
