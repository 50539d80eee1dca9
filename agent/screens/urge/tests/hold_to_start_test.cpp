// The hold to start: a press held for 1.5 seconds starts, once; one let go at 1 second or one
// that drifts 61 points empties the ring; assistive technologies start at once; the button's
// measures and label sizes.

#include "agent/screens/urge/hold_to_start.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>
#include <vector>

#include "agent/ui/input.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneUrge {
namespace {

using ui::HapticFeedback;
using ui::Query;

struct HoldToStartTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  int done = 0;

  ui::Harness show(double size = 220) {
    return f.show(ui::View(MVHoldToStart{.size = size,
                                         .label = "Hold to start",
                                         .holdingLabel = "Keep holding",
                                         .startingLabel = "Starting",
                                         .actionLabel = "Start the timer",
                                         .onDone = [this] { ++done; }})
                      .accessibilityIdentifier("hold"),
                  {.size = {300, 300}});
  }
  // Moves both clocks: the views' and the router's.
  void wait(ui::Harness& h, ui::InputRouter& input, double seconds) {
    f.clock.advance(seconds);
    input.tick(f.clock.now());
    h.update();
  }
  std::string label(ui::Harness& h) {
    for (const char* s : {"Hold to start", "Keep holding", "Starting"})
      if (h.find(Query::text(s))) return s;
    return {};
  }
  // The share of the ring the gold arc covers, as drawn now.
  static double arcShown(ui::Harness& h) {
    if (h.get(Query::testId("moon.arc")).opacity() == 0) return 0;
    double arc = 0, track = 0;
    for (const char* id : {"moon.arc", "moon.track"})
      for (const ui::DisplayItem* item : h.get(Query::testId(id)).drawn())
        if (const auto* stroke = std::get_if<ui::StrokeItem>(&item->content))
          for (const auto& line : stroke->path.flattened(0.01))
            for (std::size_t i = 1; i < line.size(); ++i)
              (id[5] == 'a' ? arc : track) +=
                  std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
    return track > 0 ? arc / track : 0;
  }
  double lipOpacity(ui::Harness& h) {
    f.clock.advance(1);  // past the press motion
    h.update();
    return h.get(Query::testId("hold.lip")).opacity();
  }
};

TEST_F(HoldToStartTest, APressHeldForOneAndAHalfSecondsStartsOnceWithFeedbackAtEachEnd) {
  ui::Harness h = show();
  ui::InputRouter input(h.host());
  input.pointerDown({110, 110}, f.clock.now());
  h.update();
  EXPECT_EQ(label(h), "Keep holding");
  wait(h, input, 0.75);  // the ring fills evenly over the hold
  EXPECT_NEAR(arcShown(h), 0.5, 0.01);
  EXPECT_EQ(f.haptics.played, std::vector<HapticFeedback>{HapticFeedback::selection});
  wait(h, input, 0.74);
  EXPECT_EQ(done, 0);
  wait(h, input, 0.02);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(label(h), "Starting");
  EXPECT_EQ(f.haptics.played,
            (std::vector<HapticFeedback>{HapticFeedback::selection, HapticFeedback::success}));
  input.pointerUp({110, 110}, f.clock.now());
  h.update();
  EXPECT_EQ(lipOpacity(h), 0);
  // Completed is final: a new press, a full hold and the default action change nothing.
  input.pointerDown({110, 110}, f.clock.now());
  wait(h, input, 2);
  input.pointerUp({110, 110}, f.clock.now());
  h.activate(Query::label("Start the timer"));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(label(h), "Starting");
  EXPECT_EQ(f.haptics.played.size(), 2u);
}

TEST_F(HoldToStartTest, APressLetGoAtOneSecondOrDriftingSixtyOnePointsEmptiesTheRing) {
  struct Case {
    const char* name;
    bool drift;
  } cases[] = {{"released at 1 s", false}, {"drifted 61 points", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    done = 0;
    ui::Harness h = show();
    ui::InputRouter input(h.host());
    input.pointerDown({110, 110}, f.clock.now());
    wait(h, input, 1);
    if (c.drift) {
      input.pointerMove({110 + 61, 110}, f.clock.now());
      h.update();
    } else {
      input.pointerUp({110, 110}, f.clock.now());
      h.update();
    }
    EXPECT_EQ(label(h), "Hold to start");
    // The ring had filled two thirds; it runs back to empty from there in a quarter second.
    wait(h, input, 0.1);
    EXPECT_GT(arcShown(h), 0.05);
    EXPECT_LT(arcShown(h), 2.0 / 3);
    wait(h, input, 0.16);
    EXPECT_EQ(arcShown(h), 0);
    wait(h, input, 2);
    if (c.drift) input.pointerUp({171, 110}, f.clock.now());
    h.update();
    EXPECT_EQ(done, 0);
    EXPECT_EQ(lipOpacity(h), 1);
    EXPECT_EQ(h.get(Query::testId("moon.arc")).opacity(), 0);
  }
}

TEST_F(HoldToStartTest, AssistiveTechnologiesReadOneButtonWhoseActionStartsAtOnce) {
  ui::Harness h = show();
  const auto& tree = h.accessibilityTree();
  ASSERT_EQ(tree.children.size(), 1u);
  EXPECT_EQ(tree.children[0].label, "Start the timer");
  EXPECT_TRUE(ui::has(tree.children[0].traits, ui::AccessibilityTrait::button));
  EXPECT_TRUE(tree.children[0].children.empty());
  h.activate(Query::label("Start the timer"));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(f.haptics.played, std::vector<HapticFeedback>{HapticFeedback::success});
  EXPECT_EQ(label(h), "Starting");
  h.activate(Query::label("Start the timer"));
  EXPECT_EQ(done, 1);
}

TEST_F(HoldToStartTest, TheButtonIsTwoThirdsOfTheControlAndItsLabelShrinksBelowOneNinety) {
  EXPECT_EQ(MVHoldToStart::labelSize(189), 15);
  EXPECT_EQ(MVHoldToStart::labelSize(190), 17);
  ui::Harness h = show(200);
  EXPECT_EQ(h.get(Query::testId("hold")).frame(), ui::Rect(0, 0, 200, 200));
  const ui::Rect face = h.get(Query::testId("hold.face")).frame();
  EXPECT_NEAR(face.width, 136, 1e-9);
  EXPECT_LE(h.get(Query::text("Hold to start")).frame().width, 124);
  EXPECT_EQ(h.get(Query::text("Hold to start")).font()->size, 17);
  // At rest the face stands 3 points above the centre; the lip shows 9 points lower.
  EXPECT_NEAR(h.get(Query::testId("hold.face")).drawTransform().ty, -3, 1e-9);
  EXPECT_NEAR(h.get(Query::testId("hold.lip")).drawTransform().ty, 6, 1e-9);
}

}  // namespace
}  // namespace MarvaneUrge
