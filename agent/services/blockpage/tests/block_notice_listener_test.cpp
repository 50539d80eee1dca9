// The block notice listener against services in memory: the order of candidate names and the
// waits between rounds, the 3-second confirmation, re-subscribing after the extension restarts,
// the hand-over of every event before the gate, and a notice that could not be shown.

#include "agent/services/blockpage/block_notice_listener.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/clock/testing/manual_clock.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/notices/testing/fake_notice_center.hpp"
#include "platform/queue/testing/manual_executor.hpp"
#include "platform/xpc/testing/fake_services.hpp"

namespace MarvaneBlockPage {
namespace {

using MacIPC::IPCMessage::BlockEvent;

// The extension's service as far as the listener uses it: it answers subscriptions as told and
// keeps the subscriber's connection to call back.
class Extension final : public MacIPC::MarvaneNetService {
 public:
  explicit Extension(bool answer) : answer_(answer) {}
  void hello(platform::Bytes, MacIPC::DataReply reply) override { reply(std::nullopt); }
  void policyWithReply(MacIPC::DataReply reply) override { reply(std::nullopt); }
  void propose(platform::Bytes, MacIPC::DataReply reply) override { reply(std::nullopt); }
  void healthWithReply(MacIPC::DataReply reply) override { reply(std::nullopt); }
  void adoptRules(platform::Bytes, std::function<void(std::int64_t)> reply) override { reply(0); }
  // Each call is counted before the reply is considered, so a subscription left without an answer
  // still shows in the count.
  void subscribeToBlocksWithReply(std::function<void(bool)> reply) override {
    ++subscriptions;
    if (answers) reply(answer_);
  }
  void setHeartbeat(platform::Bytes, MacIPC::DataReply reply) override { reply(std::nullopt); }
  void report(platform::Bytes, MacIPC::DataReply reply) override { reply(std::nullopt); }
  void setDoors(platform::Bytes, MacIPC::DataReply reply) override { reply(std::nullopt); }
  void setResting(platform::Bytes, MacIPC::DataReply reply) override { reply(std::nullopt); }

  // The event travels back over the connection that serve() stored, so a test must let the
  // listener connect first, and run the executor before it looks at the result.
  void tell(const BlockEvent& event) {
    MacIPC::NetEventsProxy(subscriber).blocked(MacIPC::IPCMessage::encode(event));
  }
  // Skips the encoder, so a test can send a payload that is no BlockEvent at all.
  void tellBytes(const std::string& bytes) {
    MacIPC::NetEventsProxy(subscriber).blocked(platform::Bytes(bytes.begin(), bytes.end()));
  }

  // Whether a subscription is answered at all, where answer_ is what the answer says. Silence and
  // a plain false are separate cases for the listener.
  bool answers = true;
  int subscriptions = 0;
  // Weak, so the extension does not keep a connection alive by itself. The handler in serve() sets
  // it anew for each connection it takes, so it points at the latest one.
  std::weak_ptr<platform::xpc::Connection> subscriber;

 private:
  bool answer_;
};

// Services, timers and clock all hang on one manual executor: nothing is delivered until a test
// runs it, and waits pass only through advance(). That makes the 3-second and 30-second limits
// exact to test.
class BlockNoticeListenerTest : public ::testing::Test {
 protected:
  std::shared_ptr<Extension> serve(const std::string& name, bool answer) {
    auto extension = std::make_shared<Extension>(answer);
    // The handler holds the extension by shared pointer, so it stays served even if the test drops
    // the pointer it got back.
    services_.serve(name, [extension](const std::shared_ptr<platform::xpc::Connection>& c) {
      extension->subscriber = c;
      // The interface has to be in place before resume(), since messages may arrive from then on
      // and would find no object to take them.
      c->setExportedInterface(MacIPC::exportedInterface(
          std::static_pointer_cast<MacIPC::MarvaneNetService>(extension)));
      c->resume();
      return true;
    });
    return extension;
  }

  // The callbacks read team_, names_, quiet_ and allowed_ when they are called, so a test can
  // change them after the listener is made. They hold a bare pointer to the fixture, so the
  // listener must not outlive it.
  std::shared_ptr<BlockNoticeListener> listener(std::vector<std::string> names) {
    names_ = std::move(names);
    auto made = BlockNoticeListener::make(
        {.connector = services_,
         .timers = executor_,
         .teamID = [this] { return team_; },
         .candidates = [this](const MacIPC::IPCNames&) { return names_; },
         .bundlePrefix = "in.corvella.marvane.mac",
         .isQuiet = [this] { return quiet_; },
         .present =
             [this](std::int64_t untold, std::function<void(BlockNoticeListener::NotShown)> told) {
               // Recorded before the outcome is told, so presented_ also holds notices that were
               // then refused; its numbers are the untold counts handed over.
               presented_.push_back(untold);
               told(allowed_ ? std::nullopt
                             : BlockNoticeListener::NotShown("notifications are not allowed"));
             },
         .onBlock = [this](const BlockEvent& event) { handed_.push_back(event); },
         .dayKey =
             [](platform::Date at) {
               // Whole days since 1970, free of the machine's time zone: second 1000 gives
               // "day-0", and second 86400 * 20000 gives "day-20000".
               return "day-" +
                      std::to_string(static_cast<long long>(at.secondsSince1970() / 86400));
             },
         .log = platform::Logger(sink_, "in.corvella.marvane.mac.agent", "notices")});
    return made;
  }

  // Which service each subscription went to, in order.
  std::vector<std::string> subscribedTo() const {
    std::vector<std::string> out;
    // Nothing is filtered here: whatever the listener sends counts, so an unexpected extra message
    // would show up as an extra name.
    for (const auto& sent : services_.sent()) out.push_back(sent.service);
    return out;
  }

  // The order of these three matters: members are built from top to bottom, and the executor takes
  // the clock and the services take the executor.
  platform::ManualClock clock_;
  platform::ManualExecutor executor_{clock_};
  platform::xpc::FakeServices services_{executor_};
  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
  std::optional<std::string> team_ = "TESTTEAM01";
  std::vector<std::string> names_;
  bool quiet_ = false;
  bool allowed_ = true;
  std::vector<std::int64_t> presented_;
  std::vector<BlockEvent> handed_;
};

// Each lost name adds one to the attempt, and the attempt modulo the number of names picks the
// next: 0, 1, 2 give a, b, c, then 3 gives a again after the wait.
TEST_F(BlockNoticeListenerTest, ThreeNamesAndNoExtensionTriesEachThenWaitsHalfAMinute) {
  auto notices = listener({"a", "b", "c"});
  notices->connect();
  executor_.runUntilIdle();
  EXPECT_EQ(subscribedTo(), (std::vector<std::string>{"a", "b", "c"}));
  // 29.9 seconds and then 0.2 more put the two checks just before and just after the 30-second
  // mark.
  executor_.advance(29.9);
  EXPECT_EQ(subscribedTo().size(), 3u);
  executor_.advance(0.2);
  // The next round, again one name right after another (attempt 3 uses the first name).
  EXPECT_EQ(subscribedTo(), (std::vector<std::string>{"a", "b", "c", "a", "b", "c"}));
  // Two rounds of three lost names. The count runs on across rounds and does not start again at 0.
  EXPECT_EQ(notices->attempt(), 6);
  // The requirement a service must meet is built from the signing team and the bundle prefix with
  // ".net" added, so a process that merely holds the name does not satisfy it.
  EXPECT_EQ(services_.requirements().front(),
            "anchor apple generic and certificate leaf[subject.OU] = \"TESTTEAM01\" and "
            "identifier \"in.corvella.marvane.mac.net\"");
}

// With a single name each loss already ends a round, so there is no second name to try at once and
// the wait comes after each attempt.
TEST_F(BlockNoticeListenerTest, OneNameWaitsHalfAMinuteAfterEveryLoss) {
  auto notices = listener({"only"});
  notices->connect();
  executor_.runUntilIdle();
  EXPECT_EQ(subscribedTo().size(), 1u);
  executor_.advance(29);
  EXPECT_EQ(subscribedTo().size(), 1u);
  // 30.5 seconds in all since the first loss, so exactly one more attempt has been made.
  executor_.advance(1.5);
  EXPECT_EQ(subscribedTo().size(), 2u);
}

// The three cases are a yes, a no and silence. Only the yes keeps the connection; a no is treated
// like silence and waits for the same deadline.
TEST_F(BlockNoticeListenerTest, AConfirmedSubscriptionStaysAnUnconfirmedOneIsDroppedAfter3s) {
  struct Case {
    bool answer;
    bool answers;
    bool stays;
  };
  for (const Case c :
       {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
    // The services outlive each round of this loop, so each case needs a name of its own: x11, x01
    // and x10.
    auto extension = serve("x" + std::to_string(c.answer) + std::to_string(c.answers), c.answer);
    // Must be set before connect(), as the subscription is answered while the executor runs.
    extension->answers = c.answers;
    auto notices = listener({"x" + std::to_string(c.answer) + std::to_string(c.answers), "other"});
    notices->connect();
    executor_.runUntilIdle();
    EXPECT_EQ(notices->confirmed(), c.stays);
    // Still attempt 0 at 2.9 seconds, even where the answer was no: a refusal does not cut the
    // wait short.
    executor_.advance(2.9);
    EXPECT_EQ(notices->attempt(), 0);
    executor_.advance(0.2);
    // Dropped, then the second name, which nobody serves, is lost at once.
    EXPECT_EQ(notices->attempt(), c.stays ? 0 : 2) << c.answer << c.answers;
    executor_.advance(40);  // let the next rounds settle before the next case
  }
}

// A dropped connection to a service that is still there is no loss: the listener subscribes a
// second time and the attempt stays at 0, so it neither moves to another name nor waits half a
// minute.
TEST_F(BlockNoticeListenerTest, ARestartedExtensionGetsTheSubscriptionAgainOnTheSameConnection) {
  auto extension = serve("net", true);
  auto notices = listener({"net"});
  notices->connect();
  executor_.runUntilIdle();
  ASSERT_EQ(extension->subscriptions, 1);
  services_.dropConnections("net");
  executor_.runUntilIdle();
  EXPECT_EQ(extension->subscriptions, 2);
  EXPECT_EQ(notices->attempt(), 0);
}

// Eight messages are sent and seven handed over, the undecodable one being left out. The hand-over
// ignores the gate: the "tor" event and the one from outside a browser arrive too, though neither
// counts for a notice.
TEST_F(BlockNoticeListenerTest, EveryDecodedEventIsHandedOverAndTheGateDecidesTheNotices) {
  auto extension = serve("net", true);
  auto notices = listener({"net"});
  notices->connect();
  executor_.runUntilIdle();
  // An exact multiple of 86400, so the whole span up to second 602 falls on one day key and no new
  // day resets the counts.
  const double day = 86400 * 20000.0;
  const auto at = [&](double seconds) { return platform::Date(day + seconds); };
  extension->tell({.reason = "tor", .fromBrowser = true, .at = at(0), .host = "a.example"});
  extension->tell({.reason = "adultList", .fromBrowser = false, .at = at(1)});
  // The reason is a number where text is expected, so decoding fails; the events after it must
  // still get through.
  extension->tellBytes("{\"reason\":5}");
  extension->tell({.reason = "adultList", .fromBrowser = true, .at = at(2)});
  extension->tell({.reason = "yourSite", .fromBrowser = true, .at = at(100)});
  extension->tell({.reason = "hiddenName", .fromBrowser = true, .at = at(200)});
  extension->tell({.reason = "adultKeyword", .fromBrowser = true, .at = at(300)});
  // Exactly 600 seconds after the notice shown at second 2, which is just enough for the gap. The
  // blocks at 100, 200 and 300 were held back and make up the count of 3.
  extension->tell({.reason = "familyResolver", .fromBrowser = true, .at = at(602)});
  executor_.runUntilIdle();
  EXPECT_EQ(handed_.size(), 7u);
  EXPECT_EQ(handed_.front().host, "a.example");
  // Shown, three untold, then shown with the count of the three.
  EXPECT_EQ(presented_, (std::vector<std::int64_t>{0, 3}));
  EXPECT_EQ(notices->gate().untold, 0);
  EXPECT_EQ(notices->gate().shownToday, 2);
}

TEST_F(BlockNoticeListenerTest, ANoticeThatCouldNotBeShownCountsAsUntoldAndIsLogged) {
  auto extension = serve("net", true);
  auto notices = listener({"net"});
  notices->connect();
  executor_.runUntilIdle();
  // Turned off only after the subscription stands, so the refusal comes from showing the notice
  // and not from connecting.
  allowed_ = false;
  extension->tell({.reason = "adultList", .fromBrowser = true, .at = platform::Date(1000)});
  executor_.runUntilIdle();
  EXPECT_EQ(presented_.size(), 1u);
  // The gate had already counted the notice as shown when it was asked. The refusal takes that
  // back, so there is no last notice and none used up for the day, only one more untold.
  EXPECT_EQ(notices->gate().untold, 1);
  EXPECT_EQ(notices->gate().shownToday, 0);
  EXPECT_EQ(notices->gate().lastShown, std::nullopt);
  EXPECT_EQ(sink_->texts(),
            std::vector<std::string>{"a block notice not shown: notifications are not allowed"});
  // Once allowed, the next block is shown at once (no ten-minute gap from the one not shown),
  // with the earlier one in its count.
  allowed_ = true;
  extension->tell({.reason = "adultList", .fromBrowser = true, .at = platform::Date(1010)});
  executor_.runUntilIdle();
  EXPECT_EQ(presented_, (std::vector<std::int64_t>{0, 1}));
}

// The block handler is left empty as well, so this also covers an event that has nobody to be
// handed to.
TEST_F(BlockNoticeListenerTest, WithoutADayKeyTheUsersCalendarGivesTheDay) {
  auto extension = serve("net", true);
  auto notices = BlockNoticeListener::make(
      {.connector = services_,
       .timers = executor_,
       .teamID = [this] { return team_; },
       .candidates = [](const MacIPC::IPCNames&) { return std::vector<std::string>{"net"}; },
       .bundlePrefix = "in.corvella.marvane.mac",
       .isQuiet = [] { return false; },
       .present =
           [this](std::int64_t untold, std::function<void(BlockNoticeListener::NotShown)> told) {
             presented_.push_back(untold);
             told(std::nullopt);
           },
       .onBlock = {},
       .dayKey = {},
       .log = platform::Logger(sink_, "in.corvella.marvane.mac.agent", "notices")});
  notices->connect();
  executor_.runUntilIdle();
  extension->tell({.reason = "adultList", .fromBrowser = true, .at = platform::Date(1.7e9)});
  executor_.runUntilIdle();
  EXPECT_EQ(presented_.size(), 1u);
  // Only the length is checked, because the date depends on the machine's time zone: 1.7e9 is late
  // on 14 November 2023 in UTC and already the 15th further east.
  EXPECT_EQ(notices->gate().day.size(), 10u);  // "YYYY-MM-DD"
}

TEST_F(BlockNoticeListenerTest, WithoutASigningTeamNothingConnects) {
  team_ = std::nullopt;
  auto notices = listener({"net"});
  notices->connect();
  executor_.runUntilIdle();
  // Long enough for two half-minute waits, so a retry would have shown up as well as a first
  // attempt.
  executor_.advance(60);
  EXPECT_TRUE(subscribedTo().empty());
}

// Covers the real presenter that the other tests replace with a callback: three notices are tried,
// one accepted, one refused by the server and one without permission, each with its own outcome.
TEST(BlockNoticeContent, TheNoticeAndItsCategory) {
  platform::ManualClock clock;
  platform::ManualExecutor queue(clock);
  platform::notices::FakeNoticeCenter center(queue);
  MarvaneCore::AppLanguage language({});
  ASSERT_TRUE(center.start({}));
  BlockNoticeListener::registerCategory(center, language);
  ASSERT_EQ(center.categories().size(), 1u);
  EXPECT_EQ(center.categories()[0].identifier, "in.corvella.marvane.block");
  ASSERT_EQ(center.categories()[0].actions.size(), 2u);
  EXPECT_EQ(center.categories()[0].actions[1].identifier, "help");
  EXPECT_TRUE(center.categories()[0].actions[1].foreground);

  auto sink = std::make_shared<platform::MemorySink>();
  const auto present = BlockNoticeListener::showNotice(
      center, language, platform::Logger(sink, "in.corvella.marvane.mac.agent", "notices"));
  // Told as shown only once the server took it.
  std::vector<BlockNoticeListener::NotShown> told;
  const auto tell = [&](BlockNoticeListener::NotShown whyNot) { told.push_back(whyNot); };
  present(3, tell);
  // The queue runs after each notice, before the center's settings change, so each outcome belongs
  // to the settings its notice was sent under.
  queue.runUntilIdle();
  center.setRefusal("the server is full");
  present(0, tell);
  queue.runUntilIdle();
  center.setRefusal(std::nullopt);
  center.setAuthorization(platform::notices::Authorization::notAuthorized);
  present(0, tell);
  queue.runUntilIdle();
  EXPECT_EQ(told, (std::vector<BlockNoticeListener::NotShown>{
                      std::nullopt, "the notification server refused it (the server is full)",
                      "notifications are not allowed"}));
  ASSERT_EQ(center.added().size(), 1u);
  EXPECT_TRUE(center.added()[0].identifier.starts_with("in.corvella.marvane.block."));
  // The prefix with its closing dot is 26 characters, and 36 is the length of a UUID in text form,
  // which keeps one notice from replacing another.
  EXPECT_EQ(center.added()[0].identifier.size(), 26u + 36u);
  EXPECT_EQ(center.added()[0].content.body, "That one\u2019s blocked. I\u2019m on guard.");
  EXPECT_EQ(center.added()[0].content.threadIdentifier, "in.corvella.marvane.block");
  EXPECT_EQ(sink->texts().front(), "a block notice (3 untold since the last)");
}

}  // namespace
}  // namespace MarvaneBlockPage
