// The lock-in guide and the Safari guide: their steps and footers for a few progress values,
// busy buttons, Escape, and the announcements of steps that have just been finished.

#include "agent/services/guides/pages/setup_guides.hpp"

#include <gtest/gtest.h>

#include "agent/ui/keyboard.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneGuides {
namespace {

using MacBrowsers::LockedBrowser;
using Steps = MacBrowsers::SafariSteps;

// Holds the progress so a test can change it under a guide that remembers the last one.
struct LockInHolder {
  // The test keeps a copy of this pointer and changes the progress through it; the body reads the
  // current values each time it runs.
  std::shared_ptr<MacBrowsers::LockInSteps> steps;
  std::vector<LockInGuideAction> busy;
  std::function<void(const LockInGuideAction&)> perform;
  BrowsersWords words;
  ui::View body(ui::Context&) const { return ui::View(LockInGuide{*steps, busy, perform, words}); }
};

// actions_ gathers the lock-in guide's presses. The Safari guide has a plain callback for going
// back, so its test counts calls instead.
class SetupGuidesTest : public ::testing::Test {
 protected:
  static bool shows(ui::Harness& h, const std::string& text) {
    return h.find(ui::Query::text(text)).has_value();
  }
  ui::testkit::Fixture fixture_;
  MarvaneCore::StringTable table_;
  BrowsersWords words_{table_};
  std::vector<LockInGuideAction> actions_;
};

// Walks one guide from nothing installed, through browsers waiting to be reopened, to all set.
// Each stage sets the root again with the same holder type, so the guide can compare the new
// progress with the last and announce the step in between.
TEST_F(SetupGuidesTest, TheLockInGuideThroughItsSteps) {
  auto steps = std::make_shared<MacBrowsers::LockInSteps>();
  const auto record = [this](const LockInGuideAction& a) { actions_.push_back(a); };
  ui::Harness h(ui::View(LockInHolder{steps, {}, record, words_}), fixture_.options({340, 1000}));
  EXPECT_TRUE(shows(h, "Marvane names each browser that was open before it came on."));
  EXPECT_TRUE(shows(h, "Open it again"));
  EXPECT_FALSE(shows(h, "All set. Browser protection is on."));
  // The first build has no earlier progress to compare with, so nothing is announced.
  EXPECT_TRUE(fixture_.announcer.announced.empty());
  h.key({.key = "Escape"});
  EXPECT_EQ(actions_, std::vector{LockInGuideAction::back()});

  steps->installed = true;
  // Two browsers wait but just Chrome's reopen is busy, so the Firefox button still has to answer
  // a tap.
  steps->toReopen = {LockedBrowser::chrome, LockedBrowser::firefox};
  h.host().setRoot(ui::View(
      LockInHolder{steps, {LockInGuideAction::reopen(LockedBrowser::chrome)}, record, words_}));
  h.update();
  EXPECT_TRUE(shows(h, "These were open before it came on. Reopening brings Marvane in:"));
  EXPECT_FALSE(shows(h, "Open it again"));
  actions_.clear();
  h.tap(ui::Query::text("Reopen Firefox"));
  EXPECT_EQ(actions_, std::vector{LockInGuideAction::reopen(LockedBrowser::firefox)});
  // Installing is the one step finished between the two builds, and its title is what gets spoken.
  ASSERT_EQ(fixture_.announcer.announced.size(), 1u);
  EXPECT_EQ(fixture_.announcer.announced[0].first, "Install it in System Settings");

  // With the install done and no browser left to reopen, the guide is complete. Announcements add
  // up over the test, so the new one is the second, at index 1.
  steps->toReopen.clear();
  h.host().setRoot(ui::View(LockInHolder{steps, {}, record, words_}));
  h.update();
  EXPECT_TRUE(shows(h, "All set. Browser protection is on."));
  ASSERT_EQ(fixture_.announcer.announced.size(), 2u);
  EXPECT_EQ(fixture_.announcer.announced[1].first, "Reopen your browsers");
}

TEST_F(SetupGuidesTest, TheSafariGuide) {
  Steps steps;
  steps.head = Steps::Head::notFound;
  // The guide follows guideNext, where the Safari page test above it in the flow of setup sets
  // `next`.
  steps.guideNext = Steps::Step::switchOn;
  int backs = 0;
  // The callback refers to a local, so backs is declared before the harness and outlives it.
  ui::Harness h(ui::View(SafariGuide{steps, [&] { ++backs; }, words_}),
                fixture_.options({340, 1000}));
  EXPECT_TRUE(shows(h, words_.safariNotFound()));
  EXPECT_FALSE(shows(h, "This ticks the next time Safari opens a page."));
  // With Safari's extension not found, the not-found text is shown and the trying step is left
  // out.
  EXPECT_FALSE(shows(h, "Try it"));
  h.key({.key = "Escape"});
  EXPECT_EQ(backs, 1);

  steps.head = Steps::Head::partly;
  steps.done[0] = true;
  steps.guideNext = Steps::Step::everyWebsite;
  // A second harness is built for the later progress instead of updating the first, as this test
  // checks what is shown and not what is announced. Going back is left empty because Escape is not
  // pressed here.
  ui::Harness next(ui::View(SafariGuide{steps, {}, words_}), fixture_.options({340, 1000}));
  EXPECT_TRUE(shows(next, "This ticks the next time Safari opens a page."));
}

}  // namespace
}  // namespace MarvaneGuides
