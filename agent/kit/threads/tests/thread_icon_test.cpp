// The thread icons: their words, that every drawing reads into outlines on the grid, fill
// before stroke, the stroke's scaling, and which icons turn in a right-to-left layout.

#include "agent/kit/threads/thread_icon.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

// Checks the icon set at three levels: the names, the parsed outlines and the glyph as drawn.
// Names and outlines are tested directly from the enum, while the glyph tests go through a helper
// that shows one glyph and sorts its display items into fills and strokes. The sizes rest on a
// grid of 24 units, so a glyph shown at 24 has screen points equal to grid units and its numbers
// can be read straight off the transform. Loops over all cases bring a newly added icon under the
// grid and mirroring checks.
TEST(ThreadIcon, WordsAreTheCaseNamesExactly) {
  const auto all = platform::allCases<MVThreadIcon>();
  // The count and the three fixed places pin the declaration order as well as the names, so
  // adding, removing or moving a case means changing these lines too.
  ASSERT_EQ(all.size(), 46u);
  EXPECT_EQ(all.front(), MVThreadIcon::helpful);
  EXPECT_EQ(all[31], MVThreadIcon::chevronUp);
  EXPECT_EQ(all.back(), MVThreadIcon::question);
  for (MVThreadIcon icon : all)
    EXPECT_EQ(platform::fromRawValue<MVThreadIcon>(platform::rawValue(icon)), icon);
  // Near misses must not match: a changed capital, a trailing space, the empty string, and a mere
  // beginning of a longer name. "bellon" differs from bellOn in the case of one letter only.
  for (const char* other : {"Helpful", "helpful ", "", "chevron", "bellon", "Question"})
    EXPECT_FALSE(platform::fromRawValue<MVThreadIcon>(other).has_value()) << other;
}

TEST(ThreadIcon, EveryDrawingReadsIntoOutlinesOnTheGrid) {
  for (MVThreadIcon icon : platform::allCases<MVThreadIcon>()) {
    SCOPED_TRACE(std::string(platform::rawValue(icon)));
    const MVThreadIconOutlines& o = threadIconOutlines(icon);
    // An icon may lack a stroke or a fill, but not both. The glyph tests depend on this when they
    // take the first item of whichever kind is there.
    ASSERT_FALSE(o.stroke.empty() && o.fill.empty());
    for (const ui::Path* p : {&o.stroke, &o.fill}) {
      // The bounds of an empty path say nothing about the drawing, so the missing half of an icon
      // is skipped instead of being measured.
      if (p->empty()) continue;
      const ui::Rect b = p->bounds();
      // The limits leave a margin of 0.9 on each side of the 24-unit grid: 24 - 0.9 = 23.1.
      EXPECT_GE(b.x, 0.9);
      EXPECT_GE(b.y, 0.9);
      EXPECT_LE(b.x + b.width, 23.1);
      EXPECT_LE(b.y + b.height, 23.1);
    }
  }
  using I = MVThreadIcon;
  // One heart, stroked or filled; one bell body, and both bells stroke the clapper.
  EXPECT_TRUE(threadIconOutlines(I::helpful).fill.empty());
  EXPECT_TRUE(threadIconOutlines(I::helpfulOn).stroke.empty());
  EXPECT_EQ(threadIconOutlines(I::helpful).stroke.bounds(),
            threadIconOutlines(I::helpfulOn).fill.bounds());
  const ui::Rect bell = threadIconOutlines(I::bell).stroke.bounds();
  const ui::Rect body = threadIconOutlines(I::bellOn).fill.bounds();
  const ui::Rect clapper = threadIconOutlines(I::bellOn).stroke.bounds();
  EXPECT_EQ(body.x, bell.x);
  EXPECT_EQ(body.width, bell.width);
  // The filled body ends above the clapper's lowest point, and the clapper reaches exactly as low
  // as the plain bell, so both bells take up the same height.
  EXPECT_LT(body.y + body.height, clapper.y + clapper.height);
  EXPECT_EQ(clapper.y + clapper.height, bell.y + bell.height);
  // Arcs land where the circles are: the globe's ring is 9 around the centre.
  const ui::Rect globe = threadIconOutlines(I::globe).stroke.bounds();
  // With the centre at 12 and a radius of 9, the ring runs from 12 - 9 = 3 over a width of 18. The
  // tolerance allows for arcs turned into curves.
  EXPECT_NEAR(globe.x, 3, 1e-6);
  EXPECT_NEAR(globe.width, 18, 1e-6);
  // The three dots of "more" are filled circles of radius 1.6, 3.4 to 20.6 across.
  const ui::Rect dots = threadIconOutlines(I::more).fill.bounds();
  // The outer centres follow from the edges: 3.4 + 1.6 = 5 on the left and 20.6 - 1.6 = 19 on the
  // right.
  EXPECT_NEAR(dots.x, 3.4, 1e-6);
  EXPECT_NEAR(dots.x + dots.width, 20.6, 1e-6);
}

// The display items of one glyph, sorted by kind. Sorting loses their relative order, so order
// keeps the one fact needed: it stays 0 when there is no fill or when a stroke came before the
// first fill.
struct Drawn {
  std::vector<ui::DisplayItem> fills, strokes;
  std::size_t order = 0;  // 1: the fill comes first
};

// Shows the glyph alone at its own size, so every fill and stroke in the list belongs to it. The
// items are copied out because the harness and fixture end with this call.
Drawn drawn(MVThreadGlyph glyph, ui::LayoutDirection direction) {
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(ui::View(glyph), {.size = {glyph.size, glyph.size}, .direction = direction});
  Drawn d;
  for (const auto& item : h.displayList()) {
    if (std::holds_alternative<ui::FillItem>(item.content)) {
      d.fills.push_back(item);
      if (d.strokes.empty()) d.order = 1;
    }
    if (std::holds_alternative<ui::StrokeItem>(item.content)) d.strokes.push_back(item);
  }
  return d;
}

// The width of a stroke on the screen: its width times the transform's x scale.
double screenWidth(const ui::DisplayItem& item) {
  const auto& style = std::get<ui::StrokeItem>(item.content).style;
  // Subtracting the image of the origin cancels the translation, and the absolute value drops the
  // minus sign of a mirrored transform. A width of 2 on a glyph of size 12 is scaled by 12 / 24,
  // giving 1 on the screen.
  return style.lineWidth *
         std::abs(item.transform.apply({1, 0}).x - item.transform.apply({0, 0}).x);
}

TEST(ThreadGlyph, StrokesScaleWithTheGridWithRoundEndsAndFillsGoUnder) {
  const auto black = ui::Color::black();
  const Drawn at24 = drawn({MVThreadIcon::check, 24, 1, black}, ui::LayoutDirection::leftToRight);
  const Drawn at12 = drawn({MVThreadIcon::check, 12, 2, black}, ui::LayoutDirection::leftToRight);
  ASSERT_EQ(at24.strokes.size(), 1u);
  ASSERT_EQ(at12.strokes.size(), 1u);
  EXPECT_EQ(screenWidth(at24.strokes[0]), 1);
  EXPECT_EQ(screenWidth(at12.strokes[0]), 1);
  const auto& style = std::get<ui::StrokeItem>(at24.strokes[0].content).style;
  EXPECT_EQ(style.lineCap, ui::LineCap::round);
  EXPECT_EQ(style.lineJoin, ui::LineJoin::round);
  EXPECT_EQ(style.miterLimit, 10);

  const Drawn bell =
      drawn({MVThreadIcon::bellOn, 24, 1.8, black}, ui::LayoutDirection::leftToRight);
  EXPECT_EQ(bell.fills.size(), 1u);
  EXPECT_EQ(bell.strokes.size(), 1u);
  // Later items paint over earlier ones, so the fill has to come first for the clapper's stroke to
  // stay visible on top of the body.
  EXPECT_EQ(bell.order, 1u);
  const Drawn more = drawn({MVThreadIcon::more, 24, 1.8, black}, ui::LayoutDirection::leftToRight);
  EXPECT_EQ(more.fills.size(), 1u);
  EXPECT_TRUE(more.strokes.empty());
}

TEST(ThreadGlyph, OnlyTheArrowLikeIconsTurnRightToLeft) {
  for (MVThreadIcon icon : platform::allCases<MVThreadIcon>()) {
    SCOPED_TRACE(std::string(platform::rawValue(icon)));
    const MVThreadGlyph glyph{icon, 24, 1.8, ui::Color::black()};
    const Drawn ltr = drawn(glyph, ui::LayoutDirection::leftToRight);
    const Drawn rtl = drawn(glyph, ui::LayoutDirection::rightToLeft);
    // Strokes are preferred and fills used only for icons without a stroke, such as "more". Either
    // will do, because only the item's transform is read.
    const auto& first = [](const Drawn& d) -> const ui::DisplayItem& {
      return d.strokes.empty() ? d.fills.front() : d.strokes.front();
    };
    // A grid point 6 from the left edge lands 6 from the right edge when mirrored.
    const double x = first(rtl).transform.apply({6, 12}).x;
    // The turning icons are named one by one, so letting another icon turn means extending this
    // list.
    EXPECT_EQ(flipsInRightToLeft(icon), icon == MVThreadIcon::reply ||
                                            icon == MVThreadIcon::chevronForward ||
                                            icon == MVThreadIcon::external);
    // At size 24 the mirrored point is 24 - 6 = 18. An icon that does not turn must put the point
    // exactly where it stands left to right.
    EXPECT_DOUBLE_EQ(x, flipsInRightToLeft(icon) ? 18 : first(ltr).transform.apply({6, 12}).x);
  }
}

TEST(ThreadGlyph, IsNeverSeenByAssistiveTechnologies) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(
      ui::HStack({}, {ui::View(MVThreadGlyph{MVThreadIcon::warning, 20, 1.8, ui::Color::black()}),
                      ui::Text("words")}));
  const ui::AccessibilityElement& root = h.accessibilityTree();
  std::size_t elements = 0;
  // The walk calls itself, which needs a named std::function. Only elements with a label are
  // counted, so an unlabelled container such as the root does not add to the number.
  std::function<void(const ui::AccessibilityElement&)> walk = [&](const auto& e) {
    if (!e.label.empty()) ++elements;
    for (const auto& c : e.children) walk(c);
  };
  walk(root);
  EXPECT_EQ(elements, 1u);  // the words alone
}

}  // namespace
}  // namespace MarvaneDesign
