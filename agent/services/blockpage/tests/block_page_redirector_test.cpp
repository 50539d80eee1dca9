// The redirector with a stand-in for the browsers: which events start attempts, the attempt
// times, the front tab before the search, the limits, the retries and a browser that refused.

#include "agent/services/blockpage/block_page_redirector.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock/testing/manual_clock.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneBlockPage {
namespace {

using BrowserTabs::Browser;
using MacIPC::IPCMessage::BlockEvent;

// Notes each request as a line of text, so that a test can compare order, browser, site and time
// in one go. The outcomes are plain fields that a test sets before it lets the queue run.
class Mover final : public TabMover {
 public:
  bool running(Browser browser) override {
    return std::find(runs.begin(), runs.end(), browser) != runs.end();
  }
  BrowserTabs::Outcome moveFrontTab(Browser browser, const std::vector<std::string>& names,
                                    const std::string&, bool fresh) override {
    // Of the names just the first is noted. The time is counted from the fixture's start at 1e9
    // and printed with six decimals, hence "@0.100000" in the expected text.
    calls.push_back("front " + std::string(BrowserTabs::name(browser)) + " " + names.front() +
                    (fresh ? " fresh" : " retry") + " @" +
                    std::to_string(clock->now().secondsSince1970() - 1e9));
    return frontOutcome;
  }
  BrowserTabs::Outcome moveTabs(Browser browser, const std::string& name,
                                const std::string&) override {
    calls.push_back("look " + std::string(BrowserTabs::name(browser)) + " " + name);
    // Browsers other than Chrome find nothing here, so a test steers the search through
    // chromeOutcome alone.
    return browser == Browser::chrome ? chromeOutcome
                                      : BrowserTabs::Outcome{BrowserTabs::Nothing{}};
  }
  std::vector<Browser> runs{Browser::chrome};
  BrowserTabs::Outcome frontOutcome = BrowserTabs::Nothing{};
  BrowserTabs::Outcome chromeOutcome = BrowserTabs::Nothing{};
  std::vector<std::string> calls;
  // Borrowed from the fixture, which must set it before the first moveFrontTab(), as that call
  // reads the time through it.
  platform::ManualClock* clock = nullptr;
};

// The order of the members matters. The queue borrows the clock, and the redirector borrows the
// queue, the clock and the tabs, so it comes last: built when they exist and destroyed before
// them.
class BlockPageRedirectorTest : public ::testing::Test {
 protected:
  BlockPageRedirectorTest() { mover_.clock = &clock_; }

  // The defaults make an event that passes, so a test changes just the condition it is about.
  BlockEvent event(std::string host, std::string reason = "adultList", bool browser = true) {
    return {.reason = std::move(reason),
            .fromBrowser = browser,
            .at = clock_.now(),
            .host = std::move(host)};
  }

  platform::ManualClock clock_{platform::Date(1e9)};
  platform::ManualExecutor queue_{clock_};
  Mover mover_;
  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
  bool on_ = true;
  int started_ = 0;
  // Empty while the server has no address yet.
  std::optional<std::string> url_ = "http://127.0.0.1:47077/blocked";
  // The ends asked for the watch, in seconds since the start of the test.
  std::vector<double> armed_;
  std::optional<Browser> front_ = Browser::chrome;
  // The callbacks read the fixture's members when they are called, so a test can switch the
  // redirector off, take the address away or change the front browser between two steps.
  BlockPageRedirector redirector_{
      {.queue = queue_,
       .clock = clock_,
       .tabs = mover_,
       .startServer = [this] { ++started_; },
       .pageURL = [this] { return url_; },
       .isOn = [this] { return on_; },
       .watchUntil = [this](platform::Date d) { armed_.push_back(d.secondsSince1970() - 1e9); },
       .frontmost = [this] { return front_; },
       .log = platform::Logger(sink_, "in.corvella.marvane.mac.agent", "blockpage")}};
};

TEST_F(BlockPageRedirectorTest, AnEventThatPassesRemembersArmsAndAttemptsAfterATenthOfASecond) {
  redirector_.handle(event("EXAMPLE.com."));
  // Runs what is due now without moving the clock: the watch is armed and the server started
  // before the first attempt is due.
  queue_.runUntilIdle();
  EXPECT_EQ(armed_, std::vector<double>{600});
  EXPECT_EQ(started_, 1);
  // Stops just short of the tenth of a second; the next step crosses it. The recorded time is 0.1
  // and not 0.11, because the manual queue runs a task at its own due time.
  queue_.advance(0.09);
  EXPECT_TRUE(mover_.calls.empty());
  queue_.advance(0.02);
  ASSERT_FALSE(mover_.calls.empty());
  EXPECT_EQ(mover_.calls.front(), "front chrome example.com fresh @0.100000");
  queue_.advance(5);
  // Nothing moved: attempts at 0.1, 0.5, 1.5 and 3.0, each the front tab and then the search.
  EXPECT_EQ(mover_.calls.size(), 8u);
}

TEST_F(BlockPageRedirectorTest, EventsThatDoNotPassChangeNothing) {
  // These fail in turn for not coming from a browser, for a reason that is not redirected, for a
  // numeric address and for having no host. The last event fails because the feature is off.
  redirector_.handle(event("example.com", "adultList", false));
  redirector_.handle(event("example.com", "hiddenName"));
  redirector_.handle(event("1.2.3.4"));
  redirector_.handle(
      {.reason = "adultList", .fromBrowser = true, .at = clock_.now(), .host = std::nullopt});
  on_ = false;
  redirector_.handle(event("example.com"));
  queue_.advance(5);
  EXPECT_TRUE(armed_.empty());
  EXPECT_TRUE(mover_.calls.empty());
}

TEST_F(BlockPageRedirectorTest, TheFrontTabMovedSkipsTheSearchAndEndsTheAttempts) {
  mover_.frontOutcome = BrowserTabs::Moved{.count = 1};
  redirector_.handle(event("example.com"));
  queue_.advance(5);
  // One call means that neither the search of the same attempt nor the attempts at 0.5, 1.5 and
  // 3.0 s took place.
  EXPECT_EQ(mover_.calls.size(), 1u);
  EXPECT_EQ(sink_->texts(), std::vector<std::string>{"block page shown in 1 chrome tab(s)"});
}

TEST_F(BlockPageRedirectorTest, ASecondBlockWhileTryingOnlyRefreshesAndTheLimiterHolds) {
  redirector_.handle(event("example.com"));
  queue_.advance(2);
  // At 2 s the attempt at 3.0 s is still to come, so this block joins the running series. It just
  // moves the end of the watch from 600 to 602.
  redirector_.handle(event("example.com"));
  queue_.advance(5);
  EXPECT_EQ(armed_, (std::vector<double>{600, 602}));
  EXPECT_EQ(mover_.calls.size(), 8u);        // one series only
  redirector_.handle(event("example.com"));  // 7 s after the first start: allowed
  queue_.advance(5);
  // A second full series of four attempts with two calls each, on top of the first eight.
  EXPECT_EQ(mover_.calls.size(), 16u);
}

TEST_F(BlockPageRedirectorTest, NoAddressYetAsksAgainAtEachAttempt) {
  url_ = std::nullopt;
  redirector_.handle(event("example.com"));
  // The attempts at 0.1 and 0.5 s find no address and touch no tab, but they do not end the
  // series.
  queue_.advance(1);
  url_ = "http://127.0.0.1:40000/blocked";
  queue_.advance(5);
  EXPECT_EQ(mover_.calls.size(), 4u);  // the attempts at 1.5 and 3.0
}

TEST_F(BlockPageRedirectorTest, NoBrowserRunningGivesTheSiteUpAtOnce) {
  mover_.runs = {};
  front_ = std::nullopt;
  redirector_.handle(event("example.com"));
  queue_.advance(5);
  // Without a browser there is nobody to ask, so not even the first attempt reaches the tabs.
  EXPECT_TRUE(mover_.calls.empty());
}

TEST_F(BlockPageRedirectorTest, RetriesTryTheFrontTabForEverySiteRemembered) {
  // Nothing is remembered yet, so a retry has no name to look for and must not disturb the
  // browser.
  redirector_.retry(Browser::chrome);
  EXPECT_TRUE(mover_.calls.empty());
  // With no browser running both series end without a call, yet the sites stay in the memory,
  // which is what the retry draws on.
  mover_.runs = {};
  front_ = std::nullopt;
  redirector_.handle(event("b.com"));
  redirector_.handle(event("a.com"));
  queue_.advance(5);
  redirector_.retry(Browser::chrome);
  // One call carries both sites instead of one call for each. The name noted is a.com, though
  // b.com was remembered before it.
  ASSERT_EQ(mover_.calls.size(), 1u);
  EXPECT_TRUE(mover_.calls[0].starts_with("front chrome a.com retry"));
}

TEST_F(BlockPageRedirectorTest, ARefusingBrowserIsLeftAloneForTenMinutesAndLoggedOnce) {
  mover_.chromeOutcome = BrowserTabs::Denied{};
  // With no front browser the attempt goes straight to the search, and it is the search that meets
  // the refusal.
  front_ = std::nullopt;
  redirector_.handle(event("example.com"));
  queue_.advance(5);
  EXPECT_EQ(mover_.calls.size(), 1u);  // the only browser refused: given up at the first attempt
  // This is 5 s after the refusal, well inside the ten minutes, so the browser is not asked again
  // and no second line is logged.
  redirector_.retry(Browser::chrome);
  EXPECT_EQ(mover_.calls.size(), 1u);
  EXPECT_EQ(sink_->texts(),
            std::vector<std::string>{"chrome's Automation is off: no block page there"});
}

}  // namespace
}  // namespace MarvaneBlockPage
