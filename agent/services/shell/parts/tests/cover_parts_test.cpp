/*
 * Puts the block window and the settings cover on a fake window host and checks their words
 * through the accessibility tree. The fixture sets a Sleep policy and hands it to the block window
 * together with an app lookup, a fixed time zone and a log held in memory. A test shows a subject,
 * collects the labels of the first panel with readOut() and searches them with has(). The help
 * callbacks of both covers add to one counter.
 */
#include "agent/services/shell/parts/cover_parts.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "agent/ui/testing/fake_window_host.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/desktop/testing/fake_running_apps.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneShell {
namespace {

using Why = MarvaneRest::RestReason::Kind;

// 07:00 on 20 December 2026 and 21:30 the evening before, UTC.
const platform::Date kMorning(1'797'750'000);
// 34,200 seconds, nine and a half hours, before kMorning, so a cover that mixed up the two moments
// would read out a visibly different time.
const platform::Date kEvening(1'797'715'800);

// Walks depth first and puts a parent's label before those of its children, which gives the
// reading order. An element with an empty label adds nothing, but its children are still visited.
void appendLabels(const ui::AccessibilityElement& element, std::vector<std::string>& out) {
  if (!element.label.empty()) out.push_back(element.label);
  for (const auto& child : element.children) appendLabels(child, out);
}

// The block window as the root makes it, over a host in memory: English in en-US, times in UTC,
// Sleep mode letting two installed apps through and naming one that is not installed.
class CoverPartsTest : public ::testing::Test {
 protected:
  // The executor is built on the clock, the running apps on the executor and the host on the
  // fixture's options, so these members must stay declared in that order. The block window waits
  // in an optional until the body has filled the policy.
  CoverPartsTest()
      : executor_(clock_),
        apps_(executor_),
        host_(fixture_.options({0, 0}), {{0, {0, 0, 1440, 900}, {0, 25, 1440, 875}}}) {
    policy_.sleep.on = true;
    policy_.sleep.allowApps = {"org.sample.notes", "org.sample.gone", "org.sample.alarm"};
    block_.emplace(blockWindowSeams(
        {.host = host_,
         .apps = apps_,
         .words = words(),
         .policy = [this] { return policy_; },
         .locate = [](std::string_view id) -> std::optional<MarvaneRest::InstalledApp> {
           // The lookup answers with one plain name and one ending in ".app", so the Sleep case
           // can tell that the ending is dropped. An id it does not know gives nullopt, as for
           // "org.sample.gone", and that app must stay out of the sentence.
           if (id == "org.sample.alarm") return MarvaneRest::InstalledApp{"/a/alarm", "Alarm"};
           if (id == "org.sample.notes") return MarvaneRest::InstalledApp{"/a/notes", "Notes.app"};
           return std::nullopt;
         },
         .openHelp = [this] { ++helpOpened_; },
         .log = platform::Logger(sink_, "tests", "block-window")}));
  }

  // The fixed zone makes the expected clock times independent of the machine: kMorning reads 7:00
  // AM wherever the test runs.
  CoverWords words() {
    return {.language = language_, .formatters = formatters_, .timeZone = [] { return "UTC"; }};
  }

  // What the main cover reads out, in order.
  std::vector<std::string> readOut() {
    // Without a panel the list is empty, so the expected texts fail while the unwanted ones pass.
    // That is why a case needs at least one text in `said`.
    std::vector<std::string> labels;
    if (block_->panels().empty()) return labels;
    auto* views = host_.views(block_->panels().front());
    // Brings the views up to date with the last show() before their tree is read.
    views->update();
    appendLabels(views->accessibilityTree(), labels);
    return labels;
  }

  // Looks for a part of a single label; a sentence split over two labels is not found. An unwanted
  // fragment such as ".app" is caught inside a longer label too.
  static bool has(const std::vector<std::string>& labels, const std::string& text) {
    for (const auto& label : labels)
      if (label.find(text) != std::string::npos) return true;
    return false;
  }

  platform::ManualClock clock_;
  platform::ManualExecutor executor_;
  platform::desktop::FakeRunningApps apps_;
  ui::testkit::Fixture fixture_;
  ui::testkit::FakeWindowHost host_;
  MarvaneCore::AppLanguage language_{{.preferredLocalizations = {"en"}, .userLocale = "en-US"}};
  const platform::text::Formatters formatters_;
  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
  MacPolicy::PolicyDocument policy_;
  int helpOpened_ = 0;
  // Declared after what its callbacks reach through `this`, so it is destroyed before the policy,
  // the counter and the sink.
  std::optional<MarvaneRest::BlockWindowController> block_;
  MarvaneRest::CoveredApp game_{
      {.pid = 4242, .parent = 1, .uid = 1000, .startTicks = 7}, "org.sample.game", "/a/game"};
};

TEST_F(CoverPartsTest, ARestCoverNamesItsEndAndTheAppsItLetsThrough) {
  struct Case {
    MarvaneRest::RestReason reason;
    std::vector<std::string> said;
    std::vector<std::string> unsaid;
  };
  const std::vector<Case> cases{
      {{Why::sleep, kMorning},
       {"Time to rest", "Sleep mode keeps this app closed until 7:00\u202fAM.",
        "Notes and Alarm stay open.", "Close the app", "I need help"},
       {"until .", "Gone", ".app"}},
      {{Why::blockedTime, kEvening},
       {"This app is resting", "It opens again at 9:30\u202fPM."},
       {"stay open", "stays open"}},
      {{Why::outsideAllowedTime, kMorning}, {"It opens at 7:00\u202fAM."}, {"stay open"}},
      {{Why::limitReached, kMorning},
       {"Today\u2019s time for this app is used up. It opens again tomorrow."},
       {"stay open"}},
  };
  for (const auto& c : cases) {
    // The same controller goes from one reason to the next with no hiding between, so words left
    // over from the case before would show up here as well.
    block_->show(game_, MarvaneRest::BlockSubject::rest(c.reason));
    const auto labels = readOut();
    std::string all;
    for (const auto& label : labels) all += label + " | ";
    for (const auto& text : c.said) EXPECT_TRUE(has(labels, text)) << text << " in " << all;
    for (const auto& text : c.unsaid) EXPECT_FALSE(has(labels, text)) << text << " in " << all;
    // What the cover reads out is in the log, for the people who help.
    bool logged = false;
    // The sink is not cleared between cases. The first text of each case differs from the others,
    // so an entry expected from an earlier case does not satisfy a later one.
    for (const auto& entry : sink_->entries())
      logged = logged || entry.text.find(c.said.front()) != std::string::npos;
    EXPECT_TRUE(logged) << c.said.front();
  }
}

TEST_F(CoverPartsTest, TheDoorCoverIsTheGuideViewsOwnAndNamesWhenThePassComesBack) {
  MarvaneRest::DoorCoverState state;
  state.browser = MacBrowsers::LockedBrowser::firefox;
  // A pass used up until kEvening must be read out as 9:30 PM in the fixture's UTC.
  state.pass = MarvaneRest::CoverPassState::used(kEvening);
  block_->show(game_, MarvaneRest::BlockSubject::door(state));
  const auto labels = readOut();
  EXPECT_TRUE(has(labels, "Firefox"));
  EXPECT_TRUE(has(labels, "You can open it like this again at 9:30\u202fPM."));
}

TEST_F(CoverPartsTest, TheSettingsCoverSpeaksTheLanguageAndItsHelpOpensTheMainApplication) {
  MarvaneRest::SettingsCover cover(settingsCoverSeams(
      {.host = host_, .language = language_, .openHelp = [this] { ++helpOpened_; }}));
  // This cover has seams of its own and does not go through block_. Running its second action must
  // reach the help callback once, which takes the counter from 0 to 1.
  const auto made = cover.cover([] {});
  EXPECT_EQ(made.secondTitle, "I need help");
  made.second();
  EXPECT_EQ(helpOpened_, 1);
}

}  // namespace
}  // namespace MarvaneShell
