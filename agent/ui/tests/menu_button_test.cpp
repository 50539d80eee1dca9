// Menu buttons: a click or a key on the focused button opens the menu under it; the menu's
// rows draw their symbols, and dividers stand before groups.

#include "agent/ui/menu_button.hpp"

#include <gtest/gtest.h>

#include "agent/ui/keyboard.hpp"
#include "agent/ui/popup_views.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace {

using namespace ui;

std::vector<MenuItem> threeItems(std::vector<std::string>* ran) {
  return {{.title = "Open in New Window",
           .action = [ran] { ran->push_back("open"); },
           .systemImage = "macwindow.badge.plus"},
          {.title = "Copy Link", .action = [ran] { ran->push_back("copy"); }},
          {.title = "Delete",
           .action = [ran] { ran->push_back("delete"); },
           .destructive = true,
           .startsGroup = true}};
}

TEST(MenuButton, AClickOrAKeyOpensTheMenuBelowTheButton) {
  testkit::Fixture f;
  std::vector<std::string> ran;
  Harness h(
      VStack({MenuButton(Symbol("ellipsis.circle").accessibilityLabel("More"), threeItems(&ran)),
              Spacer()})
          .padding(20),
      f.options({300, 300}));
  const Rect button = h.get(Query::kind("menuButton")).frame();
  h.click(Query::label("More"));
  std::vector<OpenMenu> menus = h.input().takeMenus();
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0].at, (Point{button.x, button.maxY()}));
  ASSERT_EQ(menus[0].items.size(), 3u);
  EXPECT_TRUE(ran.empty());  // opening runs nothing
  InputRouter::choose(menus[0].items[2]);
  EXPECT_EQ(ran, std::vector<std::string>{"delete"});

  // The button took focus with the click; space and Return open the menu again.
  for (const char* key : {" ", "Return"}) {
    EXPECT_TRUE(h.key({.key = key, .text = key[0] == ' ' ? " " : ""}));
    EXPECT_EQ(h.input().takeMenus().size(), 1u) << key;
  }
  EXPECT_TRUE(h.get(Query::kind("menuButton")).element().hasTrait(AccessibilityTrait::button));
}

TEST(MenuButton, RowsDrawTheirSymbolsAndADividerBeforeAGroup) {
  testkit::Fixture f;
  std::vector<std::string> ran;
  const std::vector<MenuItem> items = threeItems(&ran);
  const View rows = menuList(
      items, std::nullopt, [](std::size_t) {}, [](std::optional<std::size_t>) {});
  ViewHost sizing(rows, f.options({0, 0}));
  Harness h(rows, f.options(sizing.fittedSize()));
  EXPECT_EQ(h.count(Query::kind("symbol")), 1u);
  const Rect symbol = h.get(Query::kind("symbol")).frame();
  const Rect open = h.get(Query::text("Open in New Window")).frame();
  EXPECT_LT(symbol.maxX(), open.x);
  EXPECT_NEAR(symbol.midY(), open.midY(), 1);
  // The divider: a one-point line between "Copy Link" and "Delete", and only there.
  const Rect copy = h.get(Query::text("Copy Link")).frame();
  const Rect del = h.get(Query::text("Delete")).frame();
  std::vector<Rect> lines;
  for (const DisplayItem& item : h.displayList())
    if (const auto* fill = std::get_if<FillItem>(&item.content))
      if (fill->path.bounds().height == 1) lines.push_back(fill->path.bounds());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_GT(lines[0].y, copy.maxY());
  EXPECT_LT(lines[0].maxY(), del.y);
}

}  // namespace
