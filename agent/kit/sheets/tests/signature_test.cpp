// The guard meter and arc (colours, the arc's geometry and canvases too small for it), the
// week strip, the speech bubble's tail and the glass surface.

#include "agent/kit/sheets/signature.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "agent/kit/sheets/tests/page.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using testing::topLeft;
using ui::Query;
using ui::Rect;

// Resolves in the light scheme, so the hex values expected in these tests are the light ones.
// Opacity is compared separately, through alpha.
std::string hex(ui::Color c) { return c.resolve(ui::ColorScheme::light).hex(); }

// The first argument counts from 0 and the two counts are laid end to end. With 2 and 2, index 1
// lies within the first count, index 3 lies below 2 + 2 = 4 and takes the second colour, and index
// 4 is past both and gets the empty grey.
TEST(Guards, ColoursByCountsAndPause) {
  EXPECT_EQ(hex(guardShieldColor(1, 2, 2)), "#7DB82F");
  EXPECT_EQ(hex(guardShieldColor(3, 2, 2)), "#A08CF3");
  EXPECT_EQ(hex(guardShieldColor(4, 2, 2)), "#DBD8E6");
  EXPECT_EQ(hex(guardShieldColor(4, 5, 0)), "#7DB82F");
  // The last argument dims the arc to 0.35 even where the first count covers the segment. Without
  // it, a segment of the second count is drawn at 0.6.
  EXPECT_EQ(guardArcColor(4, 5, 0, true).resolve(ui::ColorScheme::light).alpha, 0.35);
  EXPECT_EQ(guardArcColor(3, 2, 2, false).resolve(ui::ColorScheme::light).alpha, 0.6);
  // The arc's empty segment has its own grey, lighter than the empty shield's #DBD8E6.
  EXPECT_EQ(hex(guardArcColor(4, 0, 0, false)), "#E8E6F0");
}

// The ring's centre is the middle of the bottom edge, and the radius is the smaller of half the
// width and the height, less 10. For 300 by 100 that is min(150, 100) − 10 = 90.
TEST(GuardArc, CentreAndRadiusAndNothingWhenNoRingFits) {
  const auto wide = MVGuardArc::segments({300, 100});
  ASSERT_EQ(wide.size(), 5u);
  // Segment 0 starts at the left end of a 90-point ring round (150, 100), segment 4 ends at
  // the right end; the middle one passes over the top.
  const ui::Point first = wide[0].elements().front().p[0];
  EXPECT_NEAR(std::hypot(first.x - 150, first.y - 100), 90, 1e-6);
  EXPECT_LT(first.x, 62);
  // The curve is turned into points to find its highest one. As y grows downwards, the top is the
  // smallest y, 100 − 90 = 10, and the tolerance allows for flattened points that miss the exact
  // peak.
  const auto flat = wide[2].flattened();
  double top = 1e9;
  for (const auto& line : flat)
    for (const auto& p : line) top = std::min(top, p.y);
  EXPECT_NEAR(top, 10, 0.2);
  // Here the width is the limit: min(50, 300) − 10 = 40, round the point (50, 300).
  const auto narrow = MVGuardArc::segments({100, 300});
  EXPECT_NEAR(std::hypot(narrow[0].elements().front().p[0].x - 50,
                         narrow[0].elements().front().p[0].y - 300),
              40, 1e-6);
  // In these sizes the radius would come out at zero or less, for example min(10, 8) − 10 = −2, so
  // an empty list is returned instead of a broken arc.
  for (ui::Size small : {ui::Size{15, 15}, ui::Size{20, 8}, ui::Size{0, 0}})
    EXPECT_TRUE(MVGuardArc::segments(small).empty()) << small.width;
  ui::testkit::Fixture f;
  // The same rule seen through the view: 16 by 16 gives 8 − 10 = −2, and the display list must
  // hold no stroke at all.
  ui::Harness h(topLeft(ui::View(MVGuardArc{3, false, 1}).frame(16, 16)), f.options({100, 100}));
  std::size_t strokes = 0;
  for (const auto& item : h.displayList())
    strokes += std::holds_alternative<ui::StrokeItem>(item.content);
  EXPECT_EQ(strokes, 0u);
}

// The page is deliberately narrower than the label. The label must stay on one line and let the
// row grow past the page rather than wrap.
TEST(GuardMeter, ALongLabelWidensTheRowAndIsWhatIsRead) {
  ui::testkit::Fixture f;
  ui::Harness h(topLeft(MVGuardMeter{2, 2, "Two of five guards are keeping watch tonight"}),
                f.options({200, 100}));
  EXPECT_EQ(h.count(Query::testId("shield")), 5u);
  EXPECT_TRUE(h.find(Query::label("Two of five guards are keeping watch tonight")).has_value());
  EXPECT_EQ(h.get(Query::text("Two of five guards are keeping watch tonight")).linesShown().size(),
            1u);
}

// A full week arrives Sunday first and is rotated by one, so Sunday goes last. A list of another
// length, like the pair here, comes back as it was.
TEST(WeekStrip, SevenAtMostLettersByPositionAndMondayFirst) {
  EXPECT_EQ(MVWeekStrip::defaultLetters({"S", "M", "T", "W", "T", "F", "S"}),
            (std::vector<std::string>{"M", "T", "W", "T", "F", "S", "S"}));
  EXPECT_EQ(MVWeekStrip::defaultLetters({"a", "b"}), (std::vector<std::string>{"a", "b"}));
  using D = MVWeekStrip::Day;
  ui::testkit::Fixture f;
  platform::text::Formatters formatters;
  // Nine days and five letters: the strip stops at seven bars, and a letter list shorter than the
  // bars is accepted.
  ui::Harness h(topLeft(ui::View(MVWeekStrip(std::vector<D>(9, D::clean),
                                             std::vector<std::string>{"1", "2", "3", "4", "5"},
                                             std::nullopt, formatters, "en"))
                            .frame(300, std::nullopt)),
                f.options({300, 100}));
  EXPECT_EQ(h.count(Query::testId("day-bar")), 7u);
  EXPECT_TRUE(h.find(Query::text("5")).has_value());
  ASSERT_EQ(h.accessibilityTree().children.size(), 1u);
  // The strip stays one element, and its label is empty rather than pieced together from the days
  // or letters.
  EXPECT_EQ(h.accessibilityTree().children[0].label, "");
}

// The tail path fills the box it is given, so the box's size can stand for the tail's size in the
// checks on the views below.
TEST(Bubble, TailsPointWhereTheyShould) {
  const ui::Path down = bubbleTailPath({0, 0, 20, 14}, {.down = true});
  EXPECT_TRUE(down.contains({10, 7}));
  EXPECT_EQ(down.bounds(), Rect(0, 0, 20, 14));
  ui::testkit::Fixture f;
  for (auto tail :
       {MVBubble::Tail::none, MVBubble::Tail::leading, MVBubble::Tail::bottomTrailing}) {
    // The padding of 20 leaves room for a tail that reaches 12 points outside the bubble.
    ui::Harness h(topLeft(ui::View(MVBubble{"Hi", tail}).padding(20)), f.options({200, 100}));
    const Rect bubble = h.get(Query::testId("bubble")).frame();
    if (tail == MVBubble::Tail::none) {
      EXPECT_FALSE(h.find(Query::testId("tail")).has_value());
      continue;
    }
    const Rect t = h.get(Query::testId("tail")).frame();
    // The tail's frame is where layout put it, while the draw transform holds any move applied
    // afterwards. The frame's corner is mapped through the transform to compare what is really
    // drawn.
    const ui::Transform m = h.get(Query::testId("tail")).drawTransform();
    const ui::Point origin = m.apply({t.x, t.y});
    if (tail == MVBubble::Tail::leading) {
      EXPECT_EQ(origin.x, bubble.x - 12);  // the tip 12 points out of the leading edge
    } else {
      // The tail is 20 by 14. Its right edge sits 40 points in from the bubble's trailing edge,
      // and its lower edge 12 points below the bubble, which leaves 2 points of overlap so that no
      // seam shows.
      EXPECT_EQ(origin.x + 20, bubble.x + bubble.width - 40);
      EXPECT_EQ(origin.y + 14, bubble.y + bubble.height + 12);
    }
  }
}

// The interactive flag may change behaviour but must not remove the surface, so both values are
// built.
TEST(Glass, TheRegularMaterialInTheShapeWhateverTheFlag) {
  ui::testkit::Fixture f;
  for (bool interactive : {false, true}) {
    ui::Harness h(topLeft(mvGlass(ui::Text("Card").padding(10), ui::Capsule(), interactive)),
                  f.options({200, 100}));
    EXPECT_TRUE(h.find(Query::testId("glass")).has_value());
  }
}

}  // namespace
}  // namespace MarvaneDesign
