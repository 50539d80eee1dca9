// Where menus, popovers, tooltips and panels go beside what they belong to, and the menu
// the hosts show: its rows, its highlight and the arrow keys that move it.

#include <gtest/gtest.h>

#include "agent/ui/input.hpp"
#include "agent/ui/popup_placement.hpp"
#include "agent/ui/popup_views.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace {

using namespace ui;

// Checks the placement functions against tables of exact rectangles, then drives a real menu
// through a host. The placement tests share this one area, which spans x 0 to 1000 and y 25 to
// 800, so each expected corner follows from it and the popup's size. The menu test keeps the
// highlight and the choices in its own locals: the menu's callbacks write them, and a new tree has
// to be built and handed to the host before a change to the highlight shows.
const Rect kVisible{0, 25, 1000, 775};  // a bar across the top

// Each axis turns by itself. At x 900 a 200-wide menu would end at 1100, past 1000, so it ends at
// the pointer and starts at 700.
TEST(PopupPlacement, MenusOpenAtThePointerAndTurnAwayFromTheEdges) {
  const struct {
    const char* name;
    Point at;
    Rect expected;
  } cases[] = {
      {"down and right", {100, 100}, {100, 100, 200, 150}},
      {"leftward near the right edge", {900, 100}, {700, 100, 200, 150}},
      {"upward near the bottom", {100, 700}, {100, 550, 200, 150}},
      {"both near the corner", {950, 790}, {750, 640, 200, 150}},
      {"below the bar when the pointer is on it", {100, 10}, {100, 25, 200, 150}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(placeMenu(c.at, {200, 150}, kVisible), c.expected) << c.name;
}

// The gap is 6 points: 100 + 30 + 6 = 136 below, 700 - 6 - 100 = 594 above. With room on neither
// side the popover goes below and is pushed up to 800 - 100 = 700, over its anchor.
TEST(PopupPlacement, PopoversGoBelowTheirAnchorOrAboveWhenThereIsNoRoom) {
  const struct {
    const char* name;
    Rect anchor;
    Rect expected;
  } cases[] = {
      {"below, centred", {400, 100, 100, 30}, {350, 136, 200, 100}},
      {"above near the bottom", {400, 700, 100, 30}, {350, 594, 200, 100}},
      {"kept inside on the left", {0, 100, 40, 30}, {0, 136, 200, 100}},
      {"kept inside on the right", {960, 100, 40, 30}, {800, 136, 200, 100}},
      {"below when neither side has room", {400, 30, 100, 740}, {350, 700, 200, 100}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(placeBelow(c.anchor, {200, 100}, kVisible), c.expected) << c.name;
}

// The gap is 12 points: 100 + 400 + 12 = 512. With neither side free the panel ends level with the
// target's own right edge, 950 - 300 = 650, not with the screen's.
TEST(PopupPlacement, PanelsStandBesideTheWindowTheyServe) {
  const struct {
    const char* name;
    Rect target;
    Rect expected;
  } cases[] = {
      {"on the right, tops level", {100, 100, 400, 500}, {512, 100, 300, 400}},
      {"on the left when the right is full", {600, 100, 300, 500}, {288, 100, 300, 400}},
      {"over the right edge when neither side has room", {50, 100, 900, 500}, {650, 100, 300, 400}},
      {"moved up to stay inside", {100, 600, 400, 100}, {512, 400, 300, 400}},
      {"moved down below the bar", {100, 0, 400, 100}, {512, 25, 300, 400}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(placeBeside(c.target, {300, 400}, kVisible), c.expected) << c.name;
}

// With nothing lit, down starts at the first row and up at the last; both ends wrap, and an empty
// menu stays unlit.
TEST(MenuList, ArrowsMoveTheHighlightAroundTheRows) {
  const struct {
    std::optional<std::size_t> at;
    int by;
    std::size_t count;
    std::optional<std::size_t> expected;
  } cases[] = {
      {std::nullopt, +1, 3, 0},
      {std::nullopt, -1, 3, 2},
      {0, +1, 3, 1},
      {2, +1, 3, 0},
      {0, -1, 3, 2},
      {1, -1, 3, 0},
      {std::nullopt, +1, 0, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(stepHighlight(c.at, c.by, c.count), c.expected)
        << (c.at ? static_cast<int>(*c.at) : -1) << " by " << c.by << " of " << c.count;
}

TEST(MenuList, AClickChoosesARowAndTheHighlightShows) {
  testkit::Fixture f;
  std::vector<std::size_t> chosen;
  std::optional<std::size_t> lit;
  const std::vector<MenuItem> items{{.title = "Open", .action = {}},
                                    {.title = "Move to Trash", .action = {}, .destructive = true}};
  // Built anew on each call, so the tree takes the value of lit at that moment.
  const auto rows = [&] {
    return menuList(
        items, lit, [&](std::size_t i) { chosen.push_back(i); },
        [&](std::optional<std::size_t> i) { lit = i; });
  };
  // This host only measures; the harness is then made at exactly the fitted size.
  ViewHost sizing(rows(), f.options({0, 0}));
  const Size fitted = sizing.fittedSize();
  Harness h(rows(), f.options(fitted));
  const Rect open = h.get(Query::text("Open")).frame();
  const Rect trash = h.get(Query::text("Move to Trash")).frame();
  EXPECT_LT(open.width, trash.width);
  EXPECT_GE(fitted.width, trash.maxX());
  EXPECT_GT(trash.y, open.maxY() - 1);
  // A click where the pointer is, as the window host routes it: beside the short title of
  // the first row, whose row is as wide as the widest.
  InputRouter input(h.host());
  const Point onRow{fitted.width - 6, open.midY()};
  input.pointerMove(onRow, 0);
  EXPECT_EQ(lit, 0u);
  input.pointerDown(onRow, 0);
  input.pointerUp(onRow, 0.1);
  EXPECT_EQ(chosen, std::vector<std::size_t>{0});

  // The highlighted row is filled with the accent colour and its title turns white; a
  // destructive title is red otherwise.
  lit.reset();
  // Setting lit does not touch the tree already in the host, so the root is replaced.
  h.host().setRoot(rows());
  h.update();
  EXPECT_NE(h.get(Query::text("Move to Trash")).textColor()->hex(), "#FFFFFF");
  lit = 1;
  h.host().setRoot(rows());
  h.update();
  EXPECT_EQ(h.get(Query::text("Move to Trash")).textColor()->hex(), "#FFFFFF");
  EXPECT_NE(h.get(Query::text("Open")).textColor()->hex(), "#FFFFFF");
}

}  // namespace
