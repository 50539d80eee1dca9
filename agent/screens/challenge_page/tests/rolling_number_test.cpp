// The rolling figure.

#include "agent/screens/challenge_page/rolling_number.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengePage {
namespace {

using namespace MarvaneDesign;
using ui::Query;

// Both texts and the font stay fixed, so the progress is the one input that varies between cases.
MVRollingNumber roll(double p) {
  return {.from = "11",
          .to = "12",
          .p = p,
          .font = mvNumber(22, ui::TextStyle::title2),
          .color = MVColor::text};
}

TEST(RollingNumberTest, EachFrameMovesAndFadesBothTextsByTheProgress) {
  struct Case {
    double p;
    bool from;
    double fromOffset;
    double fromOpacity;
    bool to;
    double toOffset;
    double toOpacity;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The old text leaves in a straight line, -22 · p, while the new one follows a curve that
  // overshoots: at 0.5 the curve is at 1.117, so the text is 2.574 past its resting place and has
  // to come back. Both fade linearly. Progress below 0 counts as 0; above 1, or NaN, counts as
  // finished, so a bad value leaves the final text standing.
  const Case cases[] = {
      {0, true, 0, 1, false, 22, 0},
      {-2, true, 0, 1, false, 22, 0},
      {0.5, true, -11, 0.5, true, 22 * (1 - 1.117), 0.5},
      {0.25, true, -5.5, 0.75, true, 22 * (1 - 0.850375), 0.25},
      {1, false, -22, 0, true, 0, 1},
      {3, false, -22, 0, true, 0, 1},
      {nan, false, -22, 0, true, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p);
    const MVRollingNumber::Frame f = roll(c.p).frame();
    EXPECT_EQ(f.showsFrom, c.from);
    EXPECT_EQ(f.showsTo, c.to);
    // A hidden text's offset and opacity are not compared, so those figures in the table bind
    // nothing.
    if (c.from) {
      EXPECT_NEAR(f.fromOffset, c.fromOffset, 1e-9);
      EXPECT_NEAR(f.fromOpacity, c.fromOpacity, 1e-9);
    }
    if (c.to) {
      EXPECT_NEAR(f.toOffset, c.toOffset, 1e-9);
      EXPECT_NEAR(f.toOpacity, c.toOpacity, 1e-9);
    }
  }
}

TEST(RollingNumberTest, TheBoxClipsTheTravelAndSpeaksOnlyTheTextAtRest) {
  struct Case {
    double p;
    std::size_t texts;
    const char* label;
  };
  // Halfway both texts are drawn, but a single element is spoken, and it still reads the old text.
  // The label changes to "12" once the roll is done.
  for (const Case& c : {Case{0, 1, "11"}, Case{0.5, 2, "11"}, Case{1, 1, "12"}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(ui::View(roll(c.p)).accessibilityIdentifier("roll"), {.size = {200, 100}});
    EXPECT_EQ(h.count(Query::text("11")) + h.count(Query::text("12")), c.texts);
    ASSERT_EQ(h.accessibilityTree().children.size(), 1u);
    EXPECT_EQ(h.accessibilityTree().children[0].label, c.label);
    // One clipping group anywhere in the list is enough. It is expected at rest too, not just
    // while the texts travel.
    bool clipped = false;
    for (const auto& item : h.displayList())
      if (const auto* g = std::get_if<ui::BeginGroup>(&item.content))
        clipped = clipped || g->clip.has_value();
    EXPECT_TRUE(clipped);
  }
}

}  // namespace
}  // namespace MarvaneChallengePage
