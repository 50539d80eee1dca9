// The hold-to-sign button by pointer, by key and by accessibility action: fills, completions,
// the key held over from an earlier screen, a control turned off during the wait, and the
// durations it refuses.

#include "agent/kit/sheets/hold_button.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "agent/kit/sheets/tests/page.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;
using ui::Rect;

// A screen that owns the button's key, enabled and done flags, as a caller would.
struct Screen {
  struct Handles {
    std::optional<ui::State<bool>> key, enabled, done;
  };
  std::shared_ptr<Handles> handles;
  bool keyAtStart = false;
  int* completions;
  std::vector<bool>* holding;
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kKey{"key"};
    auto key = ctx.state(kKey, keyAtStart);
    static constexpr ui::StateKey<bool> kEnabled{"enabled"};
    auto enabled = ctx.state(kEnabled, true);
    static constexpr ui::StateKey<bool> kDone{"done"};
    auto done = ctx.state(kDone, false);
    handles->key = key;
    handles->enabled = enabled;
    handles->done = done;
    int* c = completions;
    auto* h = holding;
    return ui::View(MVHoldButton(2,
                                 {.done = done.get(),
                                  .enabled = enabled.get(),
                                  .accessibilityText = "Hold to sign",
                                  .doneText = "Signed",
                                  .onComplete = [c] { ++*c; },
                                  .keyHeld = key.get(),
                                  .onHolding = [h](bool on) { h->push_back(on); }},
                                 ui::Text("Hold")))
        .accessibilityIdentifier("hold");
  }
};

class HoldButtonTest : public ::testing::Test {
 protected:
  ui::testkit::Fixture f;
  int completions = 0;
  std::vector<bool> holding;
  std::shared_ptr<Screen::Handles> handles = std::make_shared<Screen::Handles>();
  ui::Harness make(bool keyAtStart = false, ui::Size size = {300, 300}) {
    return ui::Harness(Screen{handles, keyAtStart, &completions, &holding}, f.options(size));
  }
  void wait(ui::Harness& h, double s) {
    f.clock.advance(s);
    h.update();
  }
  // How much of the ring is filled as the frame at the clock's time shows it: the width of the
  // lilac stroke's bounds, which grows as the fill passes the ring's right half.
  double fillWidth(ui::Harness& h) {
    for (const auto& item : h.host().presentedList(f.clock.now()))
      if (auto* s = std::get_if<ui::StrokeItem>(&item.content))
        if (ui::solidColor(s->paint)->hex() == "#A08CF3") return s->path.bounds().width;
    return 0;
  }
  int successes() const {
    return static_cast<int>(
        std::count(f.haptics.played.begin(), f.haptics.played.end(), ui::HapticFeedback::success));
  }
};

TEST_F(HoldButtonTest, BadDurationsAreRefused) {
  for (double d : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::infinity()})
    EXPECT_THROW(MVHoldButton(d, {}, ui::EmptyView()), std::invalid_argument) << d;
  EXPECT_NO_THROW(MVHoldButton(0.5, {}, ui::EmptyView()));
}

TEST_F(HoldButtonTest, TheLargestSquareThatFitsAtMost188) {
  ui::Harness wide = make(false, {300, 100});
  EXPECT_EQ(wide.get(Query::testId("hold")).frame(), Rect(100, 0, 100, 100));
  EXPECT_NEAR(wide.get(Query::testId("hold-disc")).frame().width, 60, 1e-9);  // 72 × 100 / 120
  ui::Harness big = make(false, {400, 400});
  EXPECT_EQ(big.get(Query::testId("hold")).frame().width, 188);
  EXPECT_NEAR(big.get(Query::testId("hold-track")).frame().width, 150.4, 1e-9);
}

TEST_F(HoldButtonTest, AKeyHeldForTheDurationSignsOnceAndShowsTheFill) {
  ui::Harness h = make();
  handles->key->set(true);
  h.update();
  EXPECT_EQ(holding, std::vector<bool>{true});
  EXPECT_EQ(f.haptics.played, std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection});
  wait(h, 0.2);
  const double early = fillWidth(h);
  wait(h, 0.8);
  EXPECT_GT(fillWidth(h), early);  // the ring fills as the key is held
  wait(h, 0.9);
  EXPECT_EQ(completions, 0);
  wait(h, 0.2);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(successes(), 1);
}

TEST_F(HoldButtonTest, AKeyLetGoEarlySignsNothing) {
  ui::Harness h = make();
  handles->key->set(true);
  h.update();
  wait(h, 1);
  handles->key->set(false);
  h.update();
  wait(h, 3);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(holding, (std::vector<bool>{true, false}));
}

TEST_F(HoldButtonTest, AKeyHeldOverFromAnEarlierScreenDoesNothing) {
  ui::Harness h = make(true);
  wait(h, 5);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(holding.empty());
  // Let go and pressed again while shown, it holds as any key does.
  handles->key->set(false);
  h.update();
  handles->key->set(true);
  h.update();
  wait(h, 2.1);
  EXPECT_EQ(completions, 1);
}

TEST_F(HoldButtonTest, AControlTurnedOffDuringTheWaitSignsNothing) {
  for (bool viaDone : {false, true}) {
    SCOPED_TRACE(viaDone);
    completions = 0;
    ui::Harness h = make();
    handles->key->set(true);
    h.update();
    wait(h, 1);
    (viaDone ? handles->done : handles->enabled)->set(viaDone);
    h.update();
    wait(h, 2);
    EXPECT_EQ(completions, 0);
  }
}

TEST_F(HoldButtonTest, ThePointerHoldsAndTheAccessibilityActionSignsAtOnce) {
  ui::Harness h = make();
  h.activate(Query::label("Hold to sign"));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(successes(), 1);
  handles->enabled->set(false);
  h.update();
  h.activate(Query::label("Hold to sign"));
  EXPECT_EQ(completions, 1);
  handles->enabled->set(true);
  handles->done->set(true);
  h.update();
  EXPECT_EQ(h.get(Query::label("Hold to sign")).element().value, "Signed");
  h.activate(Query::label("Hold to sign"));
  EXPECT_EQ(completions, 1);
}

TEST_F(HoldButtonTest, APointerReleasedHalfWayEmptiesTheRing) {
  ui::Harness h = make();
  h.input().pointerDown({150, 150}, f.clock.now());
  h.update();
  EXPECT_EQ(holding, std::vector<bool>{true});
  wait(h, 1);
  h.input().tick(f.clock.now());
  h.input().pointerUp({150, 150}, f.clock.now());
  h.update();
  EXPECT_EQ(holding, (std::vector<bool>{true, false}));
  EXPECT_EQ(completions, 0);
  wait(h, 0.2);
  wait(h, 0.15);
  EXPECT_LT(fillWidth(h), 1);  // empty again 0.3 s after the release
  // Held for the whole duration it signs.
  h.input().pointerDown({150, 150}, f.clock.now());
  wait(h, 2.1);
  h.input().tick(f.clock.now());
  h.update();
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace MarvaneDesign
