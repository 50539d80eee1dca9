// The placement rules as tables: which window is an application's main window, where the
// panel goes beside it (figures given bottom-up are checked through the flip), the
// clamp, the move threshold and the screen that holds a rectangle.

#include "agent/services/guides/panel/guide_placement.hpp"

#include <gtest/gtest.h>

namespace MarvaneGuides::GuidePlacement {
namespace {

TEST(GuidePlacementTest, TheMainWindowOfAnApplication) {
  const Window palette{7, 0, {0, 0, 250, 400}, 1};
  const Window document{7, 0, {10, 10, 800, 600}, 1};
  const Window floating{7, 3, {0, 0, 900, 900}, 1};
  const Window other{8, 0, {0, 0, 900, 900}, 1};
  EXPECT_EQ(target({palette, document}, 7), document.bounds);
  EXPECT_EQ(target({floating, other}, 7), std::nullopt);
  EXPECT_EQ(target({other, document}, std::set<std::int32_t>{7, 8}), other.bounds);
  EXPECT_EQ(target({document}, std::set<std::int32_t>{}), std::nullopt);
  struct Case {
    ui::Rect bounds;
    double alpha;
    bool qualifies;
  } cases[] = {{{0, 0, 300, 200}, 1, true},
               {{0, 0, 299.9, 200}, 1, false},
               {{0, 0, 300, 199.9}, 1, false},
               {{0, 0, 300, 200}, 0.05, false},
               {{0, 0, 300, 200}, 0.051, true}};
  for (const auto& c : cases)
    EXPECT_EQ(target({{7, 0, c.bounds, c.alpha}}, 7).has_value(), c.qualifies)
        << c.bounds.width << "x" << c.bounds.height << " alpha " << c.alpha;
}

TEST(GuidePlacementTest, TheOriginsOfTheSpecifiedCases) {
  // The figures are bottom-up (origin at the bottom-left) on a 875-point-high area; this
  // module is top-down, so targets go in flipped and origins come out flipped back.
  const double H = 875;
  const ui::Rect V{0, 0, 1440, 875};
  const ui::Size panel{340, 420};
  const auto bottomUp = [&](std::optional<ui::Rect> t, Controls controls, bool rtl = false) {
    if (t) t = flipped(*t, H);
    const ui::Point p = origin(t, rtl, controls, panel, V);
    return flipped({p, panel}, H).origin();
  };
  EXPECT_EQ(bottomUp(std::nullopt, Controls::leading), (ui::Point{1084, 439}));
  EXPECT_EQ(bottomUp(ui::Rect{100, 100, 800, 600}, Controls::leading), (ui::Point{916, 280}));
  EXPECT_EQ(bottomUp(V, Controls::leading), (ui::Point{1084, 16}));
  EXPECT_EQ(bottomUp(V, Controls::trailing), (ui::Point{16, 16}));
  // Right to left mirrors the corners and tries the left side first.
  EXPECT_EQ(bottomUp(V, Controls::leading, true), (ui::Point{16, 16}));
  EXPECT_EQ(bottomUp(V, Controls::trailing, true), (ui::Point{1084, 16}));
  EXPECT_EQ(bottomUp(std::nullopt, Controls::leading, true), (ui::Point{16, 439}));
  EXPECT_EQ(bottomUp(ui::Rect{500, 100, 600, 600}, Controls::leading, true), (ui::Point{144, 280}));
  // Only the left side fits.
  EXPECT_EQ(bottomUp(ui::Rect{500, 100, 900, 600}, Controls::leading), (ui::Point{144, 280}));
}

TEST(GuidePlacementTest, ClampingAndMoves) {
  const ui::Rect bounds{0, 25, 1440, 875};
  EXPECT_EQ(clamped({1300, 800, 340, 420}, bounds), (ui::Rect{1100, 480, 340, 420}));
  EXPECT_EQ(clamped({-50, 0, 340, 420}, bounds), (ui::Rect{0, 25, 340, 420}));
  // Taller than the bounds: pinned to their minimum edge (the top, in this space).
  EXPECT_EQ(clamped({100, 300, 340, 1000}, bounds), (ui::Rect{100, 25, 340, 1000}));
  EXPECT_FALSE(hasMoved({0, 0, 10, 10}, {1, -1, 20, 20}));
  EXPECT_TRUE(hasMoved({0, 0, 10, 10}, {1.01, 0, 10, 10}));
  EXPECT_TRUE(hasMoved({0, 0, 10, 10}, {0, -1.5, 10, 10}));
}

TEST(GuidePlacementTest, TheScreenThatHoldsARectangle) {
  const std::vector<ScreenArea> screens{{{0, 0, 1440, 900}, {0, 25, 1440, 875}},
                                        {{1440, 0, 1920, 1080}, {1440, 0, 1920, 1040}}};
  EXPECT_EQ(visibleFrame(screens, ui::Rect{1300, 100, 400, 300}), screens[1].visible);
  EXPECT_EQ(visibleFrame(screens, ui::Rect{1200, 100, 480, 300}), screens[0].visible);  // a tie
  EXPECT_EQ(visibleFrame(screens, ui::Rect{5000, 5000, 10, 10}), screens[0].visible);
  EXPECT_EQ(visibleFrame(screens, std::nullopt), screens[0].visible);
  EXPECT_EQ(visibleFrame({}, std::nullopt), (ui::Rect{0, 0, 1440, 900}));
}

}  // namespace
}  // namespace MarvaneGuides::GuidePlacement
