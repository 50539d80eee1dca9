// The desktop press-and-hold bar: holds by key and by pointer, the reset, bad durations and a
// bar that goes away during a hold.

#include "agent/screens/challenge_page/wide_hold_bar.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/challenge_page/tests/challenge_page_probe.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengePage {
namespace {

using namespace MarvaneDesign;
using ui::Query;

// Drives the hold bar on the fixture's clock, so seconds of holding cost no real time: wait()
// moves the clock, hands the new time to the input and updates the view. A hold starts with a key
// or pointer going down and completes when its duration has passed, without waiting for the
// release. Completions are counted in a shared counter, and the success haptic is logged by the
// fixture. After a completion the bar takes no new one until its reset two seconds later. Key
// tests must focus the bar first, because keys go to the focused view.
constexpr double kHoldBarNaN = std::numeric_limits<double>::quiet_NaN();

// Bars from bar() capture this fixture to count in done. Each harness is a local of its test, so
// it is gone before the counter and the clock are.
class WideHoldBarTest : public ::testing::Test {
 protected:
  ui::testkit::ViewFixture f;
  int done = 0;

  MVWideHoldBar bar(double duration = 2, MVWideHoldBar::Tone tone = MVWideHoldBar::Tone::urge) {
    return {.title = "Hold to log",
            .line = "Two seconds",
            .holdingTitle = "Keep holding",
            .actionLabel = "Log the urge",
            .tone = tone,
            .duration = duration,
            .glyph = "hand.raised",
            .onDone = [this] { ++done; }};
  }
  ui::Harness show(const MVWideHoldBar& b, ui::ColorScheme scheme = ui::ColorScheme::light) {
    return f.show(ui::View(b).accessibilityIdentifier("bar"),
                  {.size = {400, 120}, .appearance = scheme});
  }
  // The order matters: the clock moves first because tick() is given its time, and update() comes
  // last so that queries see what the tick caused.
  void wait(ui::Harness& h, double seconds) {
    f.clock.advance(seconds);
    h.input().tick(f.clock.now());
    h.update();
  }
  // Gives back whether the input took the key, so tests can tell a key that was used and had no
  // effect from one that was ignored.
  static bool key(ui::Harness& h, ui::KeyPhase phase) {
    const bool taken = h.input().key({.key = " ", .text = " ", .phase = phase});
    h.update();
    return taken;
  }
  // One Tab is enough, as the bar stands alone in the window.
  static void focus(ui::Harness& h) {
    h.input().key({.key = "Tab"});
    h.update();
  }
};

TEST_F(WideHoldBarTest, SpaceHeldForTheDurationCompletesOnceAndResetsTwoSecondsLater) {
  ui::Harness h = show(bar());
  focus(h);
  EXPECT_TRUE(key(h, ui::KeyPhase::down));
  EXPECT_EQ(h.count(Query::text("Keep holding")), 1u);
  EXPECT_TRUE(key(h, ui::KeyPhase::down));  // a second down while held starts nothing more
  // The key is still down here, so the completion comes from time alone.
  wait(h, 2.1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(f.haptics.played, std::vector<ui::HapticFeedback>{ui::HapticFeedback::success});
  EXPECT_EQ(h.count(Query::text("Hold to log")), 1u);
  // The release after a completed hold is still taken by the bar, but must not count as a second
  // completion.
  EXPECT_TRUE(key(h, ui::KeyPhase::up));
  wait(h, 1);
  EXPECT_EQ(done, 1);
  // With the second before it this makes 2.1 since the completion, just past the reset.
  wait(h, 1.1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(f.haptics.played.size(), 1u);
  // Reset: a new hold completes again.
  key(h, ui::KeyPhase::down);
  wait(h, 2.1);
  EXPECT_EQ(done, 2);
}

TEST_F(WideHoldBarTest, AShorterKeyHoldDoesNothingAndTheTitleComesBack) {
  ui::Harness h = show(bar());
  focus(h);
  key(h, ui::KeyPhase::down);
  wait(h, 1.5);
  key(h, ui::KeyPhase::up);
  // 1.5 held and 1 more make 2.5, past the duration of 2, so a timer left running after the
  // release would show up as a completion.
  wait(h, 1);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(h.count(Query::text("Hold to log")), 1u);
  EXPECT_TRUE(f.haptics.played.empty());
}

TEST_F(WideHoldBarTest, APointerHoldCompletesAndMovingItFortyPointsAwayReleasesIt) {
  ui::Harness h = show(bar());
  h.input().pointerDown({200, 30}, f.clock.now());
  h.update();
  EXPECT_EQ(h.count(Query::text("Keep holding")), 1u);
  wait(h, 1);
  // 41 is one point over the limit of forty. The button stays down, yet the hold must end here: 1
  // second before and 1.5 after would otherwise be enough to complete.
  h.input().pointerMove({200 + 41, 30}, f.clock.now());
  h.update();
  wait(h, 1.5);
  h.input().pointerUp({241, 30}, f.clock.now());
  h.update();
  EXPECT_EQ(done, 0);
  EXPECT_EQ(h.count(Query::text("Hold to log")), 1u);

  // A hold that was let go needs no reset, so the next press can start at once.
  h.input().pointerDown({200, 30}, f.clock.now());
  wait(h, 2.05);
  h.input().pointerUp({200, 30}, f.clock.now());
  h.update();
  EXPECT_EQ(done, 1);
}

TEST_F(WideHoldBarTest, DurationsThatAreNoPositiveNumberAreHeldToTheShortestHold) {
  struct Case {
    double duration;
    double seconds;
  };
  // Results lie from 0.1 to 600 seconds. NaN needs its own care, since it compares false with
  // everything and would pass through a plain clamp; it ends at 0.1, while infinity ends at 600.
  for (const Case& c :
       {Case{2, 2}, Case{0, 0.1}, Case{-3, 0.1}, Case{kHoldBarNaN, 0.1}, Case{0.05, 0.1},
        Case{std::numeric_limits<double>::infinity(), 600}, Case{1e300, 600}})
    EXPECT_DOUBLE_EQ(MVWideHoldBar::holdSeconds(c.duration), c.seconds) << c.duration;
  ui::Harness h = show(bar(kHoldBarNaN));
  focus(h);
  key(h, ui::KeyPhase::down);
  // 0.05 is short of the 0.1 hold, and the next wait brings the total to 0.15.
  wait(h, 0.05);
  EXPECT_EQ(done, 0);
  wait(h, 0.1);
  EXPECT_EQ(done, 1);
}

TEST_F(WideHoldBarTest, ABarThatGoesAwayDuringAHoldOrBeforeItsResetWritesNothing) {
  {
    ui::Harness h = show(bar());
    focus(h);
    key(h, ui::KeyPhase::down);
    wait(h, 1);
    // Takes the bar away halfway through its hold. The 5 seconds that follow are more than the one
    // second left, so a surviving timer would raise done.
    h.host().setRoot(ui::testkit::ViewFixture::placed(ui::EmptyView()));
    h.update();
    wait(h, 5);
    EXPECT_EQ(done, 0);
  }
  ui::Harness h = show(bar());
  h.activate(Query::label("Log the urge"));
  EXPECT_EQ(done, 1);
  h.host().setRoot(ui::testkit::ViewFixture::placed(ui::EmptyView()));
  h.update();
  wait(h, 3);  // the reset's sleep is cancelled with the view
  EXPECT_EQ(done, 1);
}

TEST_F(WideHoldBarTest, TheDefaultActionCompletesAtOnceButNotWhileDone) {
  ui::Harness h = show(bar());
  const auto& element = h.get(Query::label("Log the urge")).element();
  // The bar's line is spoken as the hint, and its action label is the element's name.
  EXPECT_EQ(element.hint, "Two seconds");
  EXPECT_TRUE(element.hasTrait(ui::AccessibilityTrait::button));
  h.activate(Query::label("Log the urge"));
  // The second activation falls in the time before the reset and is dropped, so done stays at 1.
  // Once 2.1 seconds have passed the same action counts again.
  h.activate(Query::label("Log the urge"));
  EXPECT_EQ(done, 1);
  wait(h, 2.1);
  h.activate(Query::label("Log the urge"));
  EXPECT_EQ(done, 2);
}

TEST_F(WideHoldBarTest, EachTonePaintsItsFaceLipAndInkAndFocusDrawsTheRing) {
  struct Case {
    MVWideHoldBar::Tone tone;
    ui::ColorScheme scheme;
    const char* lip;
    const char* face;
    const char* ink;
  };
  for (const Case& c :
       {Case{MVWideHoldBar::Tone::urge, ui::ColorScheme::light, "#B42A31", "#D93A42", "#FFFFFF"},
        Case{MVWideHoldBar::Tone::urge, ui::ColorScheme::dark, "#B42A31", "#D93A42", "#FFFFFF"},
        Case{MVWideHoldBar::Tone::brand, ui::ColorScheme::light, "#5957BC", "#A08CF3", "#1B1433"},
        Case{MVWideHoldBar::Tone::brand, ui::ColorScheme::dark, "#5640C2", "#A08CF3", "#1B1433"}}) {
    // A fresh fixture for each tone and scheme, so focus from the case before cannot leave a ring
    // here.
    ui::testkit::ViewFixture g;
    ui::Harness h = g.show(ui::View(bar(2, c.tone)), {.size = {400, 120}, .appearance = c.scheme});
    const std::vector<std::string> fills = probe::fills(h);
    ASSERT_GE(fills.size(), 2u);
    // The lip is painted first and the face over it, so their places in the list also check the
    // stacking.
    EXPECT_EQ(fills[0], c.lip);
    EXPECT_EQ(fills[1], c.face);
    EXPECT_EQ(h.get(Query::text("Hold to log")).textColor()->hex(), c.ink);
    // No stroke before focus means that the single one found after Tab must be the ring.
    EXPECT_TRUE(probe::strokes(h).empty());
    // 52 of bar and 4 of ledge, the full width.
    EXPECT_EQ(h.get(Query::label("Log the urge")).frame(), ui::Rect(0, 0, 400, 56));
    h.input().key({.key = "Tab"});
    h.update();
    ASSERT_EQ(probe::strokes(h).size(), 1u);
    const auto& ring = std::get<ui::StrokeItem>(probe::strokes(h)[0]->content);
    EXPECT_EQ(ui::solidColor(ring.paint)->hex(), "#A08CF3");
  }
}

}  // namespace
}  // namespace MarvaneChallengePage
