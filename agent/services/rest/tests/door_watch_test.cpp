/*
 * Drives DoorWatch by hand on a manual clock and checks what it decides about firefox: shut, open
 * on a timed pass, or left uncovered while the person fixes it. A test calls make() first and then
 * look(), which passes in the policy and the app in front. Results are read from states() and
 * coverState(), from what the callbacks recorded, and from the files in the folder. The callbacks
 * read the fixture's fields when they run, so a test can change the answers without building a new
 * watch.
 */
#include "agent/services/rest/door_watch.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "lib/browsers/door_file.hpp"
#include "lib/browsers/host_request.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneRest {
namespace {

using MacBrowsers::LockedBrowser;
using MacBrowsers::BrowserDoor::Ask;
namespace fs = std::filesystem;

// Stands in for the guide panel by recording calls. It keeps the latest pressed callback so that a
// test can press a guide button itself, and drops the last callback show() is given.
class RecordingGuide final : public DoorGuidePanel {
 public:
  void show(LockedBrowser browser, const DoorGuideState& state, bool whileInFront,
            std::function<void(DoorGuideAction)> pressed, std::function<void()>) override {
    shown.push_back({browser, state});
    front = whileInFront;
    press = std::move(pressed);
    showing = true;
  }
  void hide() override {
    showing = false;
    ++hides;
  }
  // Runs then at once instead of after the delay, which is why isLeaving() can answer false
  // throughout. While then runs, isShowing() is still true.
  void leave(double delay, std::function<void()> then) override {
    leftAfter = delay;
    then();
    showing = false;
  }
  bool isLeaving() const override { return false; }
  bool isShowing() const override { return showing; }

  std::vector<std::pair<LockedBrowser, DoorGuideState>> shown;
  std::function<void(DoorGuideAction)> press;
  bool front = false, showing = false;
  int hides = 0;
  std::optional<double> leftAfter;
};

FrontApp app(std::string id, pid_t pid) { return {{.pid = pid}, {.identifier = std::move(id)}}; }

class DoorWatchTest : public ::testing::Test {
 protected:
  DoorWatchTest()
      : clock_(platform::Date(1'800'000'000)),
        executor_(clock_),
        folder_(fs::temp_directory_path() / "rest-door-watch-test") {
    // The folder name is fixed, so doors or passes left by an interrupted run are cleared first.
    // The home folder stays empty, which is what makes firefox lack the extension.
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "home");
    fs::create_directories(folder_ / "requests");
    policy_.browsers.requireMarvane = true;
  }
  ~DoorWatchTest() override {
    // Members are destroyed after this body, so without the reset the watch would outlive its
    // folder.
    watch_.reset();
    fs::remove_all(folder_);
  }
  // Builds the watch anew; look() dereferences watch_, so this has to come first in a test.
  DoorWatch& make() {
    DoorWatch::Seams seams{
        .main = executor_,
        .clock = clock_,
        .folder = folder_,
        .home = folder_ / "home",
        .log = platform::Logger(std::make_shared<platform::MemorySink>(), "tests", "doors"),
        .running =
            [this](LockedBrowser browser) {
              return browser == LockedBrowser::firefox && firefoxRuns_
                         ? std::vector<std::optional<platform::Date>>{clock_.now().adding(-1000)}
                         : std::vector<std::optional<platform::Date>>{};
            },
        .keepsOut = [](LockedBrowser, platform::Date) { return false; },
        .tellDoors =
            [this](platform::Bytes payload, NetReply done) {
              told_.push_back(platform::toString(payload));
              // No value means the send got no answer; the retry test switches to that through
              // answers_.
              done(answers_ ? std::optional(platform::toBytes(R"({"taken":1})")) : std::nullopt);
            },
        .nudgeDoors = [this] { ++nudges_; },
        .guide = &guide_,
        .open = [this](std::optional<LockedBrowser>,
                       const std::string& link) { opened_.push_back(link); },
        .openMainApp =
            [this](const std::optional<MarvaneCore::PageRequest>& page) { pages_.push_back(page); },
        .isMainAppRunning = [] { return false; },
        .openMainAppInMenuBar = [this] { ++menuBar_; }};
    watch_.emplace(std::move(seams));
    clock_.advance(200);  // past the start's settling time
    return *watch_;
  }
  void look(const std::optional<FrontApp>& front = std::nullopt) {
    watch_->look(policy_, front, clock_.now());
  }
  // Valid only after a look has written doors.json: both the read result and the optional inside
  // it are dereferenced unchecked.
  MacBrowsers::DoorFile doors() {
    return *platform::json::decode<MacBrowsers::DoorFile>(
        **platform::fs::readFileIfPresent(folder_ / "doors.json"));
  }

  platform::ManualClock clock_;
  // Built from clock_, so it must stay declared below it, as members are initialised in
  // declaration order.
  platform::ManualExecutor executor_;
  fs::path folder_;
  MacPolicy::PolicyDocument policy_;
  bool firefoxRuns_ = true;
  bool answers_ = true;
  std::vector<std::string> told_, opened_;
  std::vector<std::optional<MarvaneCore::PageRequest>> pages_;
  int nudges_ = 0, menuBar_ = 0;
  RecordingGuide guide_;
  std::optional<DoorWatch> watch_;
};

TEST_F(DoorWatchTest, ABrowserWithoutTheExtensionIsShutAndTold) {
  auto& watch = make();
  look();
  EXPECT_EQ(watch.states().at(LockedBrowser::firefox), DoorWatch::State::shut(Ask::add));
  EXPECT_EQ(told_, std::vector<std::string>{R"({"shut":["firefox"]})"});
  EXPECT_FALSE(doors().isOpen(LockedBrowser::firefox));
  EXPECT_EQ(nudges_, 1);
  // The identifier ties the front app to the firefox door; the editor further down matches no door
  // and gets no cover.
  const auto cover = watch.coverState(app("org.mozilla.firefox", 5), clock_.now());
  ASSERT_TRUE(cover);
  EXPECT_EQ(cover->ask, Ask::add);
  EXPECT_FALSE(cover->pass.usedUntil);
  EXPECT_FALSE(watch.coverState(app("org.sample.editor", 6), clock_.now()));
  // The same set again only after 25 seconds.
  clock_.advance(24);
  look();
  EXPECT_EQ(told_.size(), 1u);
  // 24 + 1 = 25 seconds, so the boundary itself is enough to send again.
  clock_.advance(1);
  look();
  EXPECT_EQ(told_.size(), 2u);
  EXPECT_EQ(nudges_, 1);  // unchanged doors are not written again
}

TEST_F(DoorWatchTest, AnUnansweredSendIsTriedAgainAtTheNextLook) {
  answers_ = false;
  auto& watch = make();
  look();
  // The clock has not moved, so the 25-second wait does not hold back a set that was never
  // answered.
  look();
  EXPECT_EQ(told_.size(), 2u);
  EXPECT_FALSE(watch.told());
}

TEST_F(DoorWatchTest, WithoutTheRequirementNothingIsShutNorSent) {
  policy_.browsers.requireMarvane = false;
  auto& watch = make();
  look();
  // Without the requirement the browser has no entry at all, rather than an open one, so at()
  // would throw here.
  EXPECT_TRUE(watch.states().empty());
  EXPECT_TRUE(told_.empty());
}

TEST_F(DoorWatchTest, TheWayInOpensTheDoorForThreeMinutesOnceAnHour) {
  auto& watch = make();
  look();
  const auto grantedAt = clock_.now();
  watch.perform(DoorCoverAction::wayIn, LockedBrowser::firefox, grantedAt);
  // The way in is granted by perform(), but the states, the sent list and doors.json are brought
  // up to date by the next look. A changed list goes out at once, without the 25-second wait.
  look();
  EXPECT_EQ(watch.states().at(LockedBrowser::firefox), DoorWatch::State::open());
  EXPECT_TRUE(watch.passing().contains(LockedBrowser::firefox));
  EXPECT_EQ(told_.back(), R"({"shut":[]})");
  EXPECT_TRUE(doors().isOpen(LockedBrowser::firefox));
  EXPECT_FALSE(watch.coverState(app("org.mozilla.firefox", 5), clock_.now()));
  // The pass still has its full 180 seconds, and one more puts the next look just past its end.
  EXPECT_EQ(watch.settleDelay(), 181);
  // The pass outlives a restart.
  EXPECT_TRUE(MacBrowsers::CoverPass::load(folder_ / "cover-pass.json")
                  .isOpen(LockedBrowser::firefox, clock_.now()));

  clock_.advance(179);
  look();
  EXPECT_FALSE(watch.states().at(LockedBrowser::firefox).isShut());
  // 179 + 1 = 180 seconds: the pass is over at its end time, not after it.
  clock_.advance(1);
  look();
  EXPECT_TRUE(watch.states().at(LockedBrowser::firefox).isShut());
  const auto cover = watch.coverState(app("org.mozilla.firefox", 5), clock_.now());
  ASSERT_TRUE(cover);
  // The hour runs from the grant, not from the end of the pass, so 57 minutes remain once the door
  // shuts.
  EXPECT_EQ(cover->pass.usedUntil, grantedAt.adding(3600));
  // One second short of the hour, so the second way in is refused and the door stays shut.
  watch.perform(DoorCoverAction::wayIn, LockedBrowser::firefox, grantedAt.adding(3599));
  look();
  EXPECT_TRUE(watch.states().at(LockedBrowser::firefox).isShut());
}

TEST_F(DoorWatchTest, TheFixPutsTheCoverAsideWithTheGuideBesideTheBrowser) {
  auto& watch = make();
  look();
  watch.perform(DoorCoverAction::fix, LockedBrowser::firefox, clock_.now());
  EXPECT_EQ(opened_, std::vector<std::string>{"https://addons.mozilla.org/firefox/addon/marvane/"});
  // The cover steps aside as soon as the fix is chosen, but the guide waits for a look that finds
  // the browser in front.
  EXPECT_FALSE(watch.coverState(app("org.mozilla.firefox", 5), clock_.now()));
  look(app("org.mozilla.firefox", 5));
  ASSERT_EQ(guide_.shown.size(), 1u);
  EXPECT_EQ(guide_.shown[0].second, DoorGuideState{Ask::add});
  EXPECT_TRUE(guide_.front);
  EXPECT_EQ(watch.settleDelay(), 2);
  guide_.press(DoorGuideAction::useSafari);
  EXPECT_EQ(opened_.back(), "https://duckduckgo.com");
  // Another app in front hides the guide; the visit's end covers the browser again.
  look(app("org.sample.editor", 6));
  EXPECT_FALSE(guide_.showing);
  clock_.advance(300);
  look(app("org.mozilla.firefox", 5));
  EXPECT_TRUE(watch.coverState(app("org.mozilla.firefox", 5), clock_.now()));
}

TEST_F(DoorWatchTest, OpenRequestsOpenTheMainApplicationAndOthersWaitForIt) {
  auto& watch = make();
  // Age is in seconds, and a negative one dates the request ahead of now. The kind is open in
  // every file written here, even the add one, which differs in its name.
  const auto put = [&](const std::string& name, std::optional<std::string> page, double age) {
    MacBrowsers::HostRequest request;
    request.kind = MacBrowsers::HostRequest::Kind::open;
    request.page = std::move(page);
    request.at = clock_.now().adding(-age);
    platform::fs::writeFileAtomically(folder_ / "requests" / name, platform::json::encode(request));
  };
  // 600 seconds old is still accepted and 601 is not, while a date 60 seconds ahead passes.
  put("open.firefox.a.1.json", "sites", 600);
  put("open.firefox.a.2.json", "sos", -60);
  put("open.firefox.a.3.json", std::nullopt, 601);
  // A page name that leads nowhere special still opens the application, with no page given: that
  // is the empty pages_[2].
  put("open.firefox.a.4.json", "home", 0);
  put("open.firefox.a.5", "sites", 0);
  put("add.firefox.a.6.json", std::nullopt, 0);
  watch.handleRequests();
  ASSERT_EQ(pages_.size(), 3u);
  EXPECT_EQ(pages_[0]->page, MarvaneCore::MacPage::protect(MarvaneCore::MacProtectPage::of(
                                 MarvaneCore::MacProtectPage::Kind::sitesKeywords)));
  EXPECT_EQ(pages_[1]->command, "urgeSOS");
  EXPECT_FALSE(pages_[1]->page);
  EXPECT_FALSE(pages_[2]);
  // A name without .json is left alone, and the add request stays for the main application, which
  // is started once in the menu bar. The outdated open request is deleted without opening
  // anything.
  EXPECT_TRUE(fs::exists(folder_ / "requests" / "open.firefox.a.5"));
  EXPECT_TRUE(fs::exists(folder_ / "requests" / "add.firefox.a.6.json"));
  EXPECT_FALSE(fs::exists(folder_ / "requests" / "open.firefox.a.3.json"));
  EXPECT_EQ(menuBar_, 1);
}

}  // namespace
}  // namespace MarvaneRest
