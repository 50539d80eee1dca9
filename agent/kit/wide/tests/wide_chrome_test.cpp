// The bubble chrome by hover state, with the frames its clicks report; the split view's
// panes; the empty detail; the wordmark and top row.

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/wide/wide_bubble_chrome.hpp"
#include "agent/kit/wide/wide_split.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// Only the height is pinned, at 10; the width is whatever the split offers, which is what the
// tests measure.
ui::View pane(const char* id) {
  return ui::View(ui::Color::hex(0x00AA00))
      .frame({.minHeight = 10, .maxHeight = 10})
      .accessibilityIdentifier(id);
}

// The menu and react callbacks record into separate lists, so a click wired to the wrong one shows
// up.
struct WideChromeTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::vector<ui::Rect> menus, reacts;
  std::unique_ptr<ui::Harness> bubble(MVChatRowHover hover, bool outgoing = false) {
    ui::View chrome =
        MVWideBubbleChrome{.menu = {.menuLabel = "More",
                                    .reactLabel = "React",
                                    .onMenu = [this](ui::Rect r) { menus.push_back(r); },
                                    .onReact = [this](ui::Rect r) { reacts.push_back(r); }},
                           .shape = ui::CornerRadii::all(18),
                           .fill = ui::Color::white(),
                           .outgoing = outgoing};
    // The order matters: the chrome overlays the 200 by 60 bubble, and the padding then puts the
    // bubble at 50, 50 with room around it for the button outside its edge. The hover state is set
    // outermost so that the chrome reads it from the environment.
    ui::View v = ui::View(ui::Color::white())
                     .frame(200, 60)
                     .overlay(chrome)
                     .padding(50)
                     .environment<mvChatRowHover>(hover);
    auto h = std::make_unique<ui::Harness>(f.show(v, {.size = {400, 200}}));
    h->update();
    return h;
  }
};

TEST_F(WideChromeTest, NothingWithoutHoverAndBothButtonsOtherwise) {
  EXPECT_EQ(bubble(MVChatRowHover::none())->count(Query::testId("chevron")), 0u);
  // An open menu keeps the buttons just as hovering does, so they don't vanish under the menu they
  // opened.
  for (auto hover : {MVChatRowHover::hovered(), MVChatRowHover::open(MVChatMenuOpener::pointer)}) {
    auto h = bubble(hover);
    EXPECT_EQ(h->count(Query::testId("chevron")), 1u);
    EXPECT_EQ(h->count(Query::testId("react")), 1u);
  }
}

TEST_F(WideChromeTest, TheChevronSitsInTheCornerAndTheReactButtonOutside) {
  auto h = bubble(MVChatRowHover::hovered());
  // Bubble at (50, 50), 200 × 60: the chevron 4 below its top and 5 in from its right.
  EXPECT_EQ(h->get(Query::testId("chevron")).frame(), (ui::Rect{250 - 5 - 22, 54, 22, 22}));
  // Incoming: the react button 8 right of the bubble, centred on it.
  EXPECT_EQ(h->get(Query::testId("react")).frame(), (ui::Rect{258, 66, 28, 28}));
  // For an outgoing bubble the react button moves to the left side, 8 clear of the edge, so it
  // starts at 50 - 8 - 28 = 14. Its height is unchanged: 50 + (60 - 28) / 2 = 66.
  auto mine = bubble(MVChatRowHover::hovered(), true);
  EXPECT_EQ(mine->get(Query::testId("react")).frame(), (ui::Rect{50 - 8 - 28, 66, 28, 28}));
}

TEST_F(WideChromeTest, AClickReportsTheButtonsFrameAtClickTime) {
  auto h = bubble(MVChatRowHover::hovered());
  h->tap(Query::testId("chevron"));
  h->tap(Query::testId("react"));
  ASSERT_EQ(menus.size(), 1u);
  ASSERT_EQ(reacts.size(), 1u);
  // The frames are in window coordinates, not relative to the bubble: 223 is the bubble's right
  // edge at 250, less 5 and the button's 22.
  EXPECT_EQ(menus[0], (ui::Rect{223, 54, 22, 22}));
  EXPECT_EQ(reacts[0], (ui::Rect{258, 66, 28, 28}));
}

TEST_F(WideChromeTest, RowHoverEquality) {
  EXPECT_EQ(MVChatRowHover::open(MVChatMenuOpener::react),
            MVChatRowHover::open(MVChatMenuOpener::react));
  // Two open states are equal only if the same opener caused them. The check uses == directly, as
  // that is the operator under test.
  EXPECT_FALSE(MVChatRowHover::open(MVChatMenuOpener::react) ==
               MVChatRowHover::open(MVChatMenuOpener::chevron));
  EXPECT_FALSE(MVChatRowHover::hovered() == MVChatRowHover::none());
}

// The page width comes from the environment and not from the window, so a compact page can be
// tested at the same 800 as a regular one.
struct SplitTest : ::testing::Test {
  ui::testkit::Fixture f;
  std::unique_ptr<ui::Harness> show(ui::View v, MVPageWidth width) {
    ui::EnvironmentValues env;
    env.set<mvPageWidth>(width);
    auto h = std::make_unique<ui::Harness>(std::move(v), f.options({800, 400}, env));
    h->update();
    return h;
  }
};

TEST_F(SplitTest, TwoPanesUnlessACompactPageAsksForOne) {
  const auto split = [](std::optional<bool> detail) {
    return MVWideSplit{
        .listWidth = 300, .showsDetail = detail, .list = pane("list"), .detail = pane("detail")};
  };
  // Leaving the choice unset keeps both panes even on a compact page. The list takes 300 and the
  // divider 1, so the detail starts at 301 and gets the remaining 499.
  auto both = show(split(std::nullopt), MVPageWidth::compact);
  EXPECT_EQ(both->get(Query::testId("list")).frame().width, 300);
  EXPECT_EQ(both->get(Query::testId("detail")).frame(), (ui::Rect{301, 0, 499, 10}));
  // A regular page ignores the request for a single pane and still shows the list.
  EXPECT_EQ(show(split(true), MVPageWidth::regular)->count(Query::testId("list")), 1u);
  // With one pane the fixed list width no longer applies: the list takes all 800, and the divider
  // goes along with the detail.
  auto listOnly = show(split(false), MVPageWidth::compact);
  EXPECT_EQ(listOnly->count(Query::testId("detail")), 0u);
  EXPECT_EQ(listOnly->get(Query::testId("list")).frame().width, 800);
  EXPECT_EQ(listOnly->count(Query::testId("splitDivider")), 0u);
  // The opposite choice on a compact page leaves the detail alone, without the list.
  EXPECT_EQ(show(split(true), MVPageWidth::compact)->count(Query::testId("list")), 0u);
}

TEST_F(SplitTest, AnEmptyDetailShowsItsButtonOnlyWithAnAction) {
  // A button title without an action must not produce a button that does nothing.
  auto none =
      show(MVWideEmptyDetail{.systemImage = "tray", .title = "Nothing chosen", .button = "New"},
           MVPageWidth::regular);
  EXPECT_EQ(none->count(Query::kind("button")), 0u);
  auto some = show(
      MVWideEmptyDetail{
          .systemImage = "tray", .title = "Nothing chosen", .button = "New", .action = [] {}},
      MVPageWidth::regular);
  EXPECT_EQ(some->count(Query::kind("button")), 1u);
}

TEST_F(SplitTest, TheWordmarkStands32InAndKeepsItsWidth) {
  auto h = show(MVWideTopRow{.trailing = ui::EmptyView()}, MVPageWidth::regular);
  const ui::Rect mark = h->get(Query::text("Marvane")).frame();
  EXPECT_EQ(mark.x, 32);
  ui::EnvironmentValues dark;
  dark.colorScheme = ui::ColorScheme::dark;
  // The window is only 40 wide, less than the wordmark needs, so a width above 40 shows that the
  // mark overflows instead of shrinking or being cut short.
  ui::Harness night(MVWideWordmark{}, f.options({40, 40}, dark));
  night.update();
  EXPECT_EQ(night.get(Query::text("Marvane")).textColor()->hex(), "#C8BBFF");
  EXPECT_GT(night.get(Query::text("Marvane")).frame().width, 40);
}

}  // namespace
}  // namespace MarvaneDesign
