// The message menu's pieces on their own: the bar's buttons, marks and hover reports, the
// list's rows, dividers and inks, the floating card in both appearances, and the picker's
// panel with its marks and grid.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/screens/chat_feed/message_menu_bar.hpp"
#include "agent/screens/chat_feed/message_menu_list.hpp"
#include "agent/screens/chat_feed/reaction_picker.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChatFeed {
namespace {

namespace MVColor = MarvaneDesign::MVColor;

// Each test shows one piece of the menu in a view fixture, lays it out with update(), and checks
// what came out: frames, traits, inks, display items, or the words its callbacks recorded. Clicks
// and hovers go through the harness, reach the piece's callbacks, and land in the fixture's said
// and lights, which are compared as whole sequences, so a missing, extra or misordered call fails.
// The picker's builder is declared ahead of its body because the large-text test uses it earlier.
MVWideReactionPicker menuPicker(std::vector<std::string> more, std::vector<std::string>* said);

// GoogleTest makes a new fixture for each test, so both records start empty. Within one test they
// carry over from one harness to the next, which the loops over appearances count on.
struct MenuPiecesFixture : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::vector<std::string> said;
  std::vector<std::optional<int>> lights;

  // The user's reaction is fixed as the heart, so a bar is marked only when its quick list holds
  // one. The callbacks capture this, so a view built here must not be used after the fixture is
  // gone.
  MVWideReactionBar bar(std::vector<std::string> quick, std::optional<int> lit = std::nullopt) {
    return {.quick = std::move(quick),
            .mine = "❤️",
            .lit = lit,
            .moreLabel = "More reactions",
            .onLight = [this](std::optional<int> i) { lights.push_back(i); },
            .onPick = [this](const std::string& e) { said.push_back(e); },
            .onMore = [this] { said.push_back("more"); }};
  }
};

TEST_F(MenuPiecesFixture, TheBarHoldsItsEmojiAndTheMoreButton) {
  ui::Harness h = f.show(bar({"👍", "❤️", "😂"}), {.size = {400, 100}});
  h.update();
  EXPECT_EQ(h.get(ui::Query::label("👍")).frame(), (ui::Rect{6, 6, 36, 36}));
  // Each 36-wide button is followed by a gap of 2, so three emoji after the padding of 6 put the
  // more button at 6 + 114 = 120.
  EXPECT_EQ(h.get(ui::Query::label("More reactions")).frame().x, 6 + 3 * 38);
  // The user's own reaction carries the selected trait; the others do not.
  EXPECT_TRUE(
      h.get(ui::Query::label("❤️")).element().hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_FALSE(h.get(ui::Query::label("👍")).element().hasTrait(ui::AccessibilityTrait::selected));
  h.click(ui::Query::label("😂"));
  h.click(ui::Query::label("More reactions"));
  EXPECT_EQ(said, (std::vector<std::string>{"😂", "more"}));
}

TEST_F(MenuPiecesFixture, AnEmptyBarIsOnlyTheMoreButton) {
  ui::Harness h = f.show(bar({}), {.size = {400, 100}});
  h.update();
  // With no emoji before it, the more button takes the first slot, with no gap left over.
  EXPECT_EQ(h.get(ui::Query::label("More reactions")).frame(), (ui::Rect{6, 6, 36, 36}));
}

// The lit index stays 1 throughout, because the callback only records and never feeds a new value
// back to the bar. Entering button 0 reports 0 and leaving it reports nothing; entering button 1
// reports 1 and leaving it reports nullopt.
TEST_F(MenuPiecesFixture, HoverReportsEnteringAndLeavingOnlyTheLitButton) {
  ui::Harness h = f.show(bar({"👍", "❤️"}, 1), {.size = {400, 100}});
  h.update();
  h.input().pointerMove({24, 24}, 0);   // enters 👍
  h.input().pointerMove({200, 80}, 1);  // leaves it: it is not the lit one
  h.update();
  EXPECT_EQ(lights, (std::vector<std::optional<int>>{0}));
  h.input().pointerMove({62, 24}, 2);  // enters ❤️, the lit one
  h.input().pointerMove({200, 80}, 3);
  EXPECT_EQ(lights, (std::vector<std::optional<int>>{0, 1, std::nullopt}));
}

TEST_F(MenuPiecesFixture, TheListDividesGroupsAndInksItsRows) {
  std::vector<MVWideMessageMenuItem> items{
      {.id = "r", .systemImage = "arrowshape.turn.up.left", .title = "Reply", .startsGroup = true},
      {.id = "p",
       .systemImage = "pin",
       .title = "Pin",
       .dimmed = true,
       .action = [this] { said.push_back("pin"); }},
      {.id = "d",
       .systemImage = "trash",
       .title = "Delete",
       .destructive = true,
       .startsGroup = true}};
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::Harness h =
        f.show(MVWideMessageMenuList{.items = items}, {.size = {400, 300}, .appearance = scheme});
    h.update();
    // The first row's group start draws no divider; the third's does.
    EXPECT_EQ(h.get(ui::Query::label("Reply")).frame(), (ui::Rect{6, 6, 224, 36}));
    // Two rows of 36 and one divider of 9 lie above it, so its top is 6 + 72 + 9 = 87. A divider
    // drawn before the first row would push it to 96.
    EXPECT_EQ(h.get(ui::Query::label("Delete")).frame().y, 6 + 2 * 36 + 9);
    EXPECT_EQ(h.get(ui::Query::text("Delete")).textColor(), MVColor::coralInk.resolve(scheme));
    EXPECT_EQ(h.get(ui::Query::text("Reply")).textColor(), MVColor::text.resolve(scheme));
    // Dimming scales the alpha of the normal ink, so the expected value follows whatever alpha the
    // token has in each appearance.
    EXPECT_DOUBLE_EQ(h.get(ui::Query::text("Pin")).textColor()->alpha,
                     0.38 * MVColor::text.resolve(scheme).alpha);
    // A dimmed row still works.
    h.click(ui::Query::label("Pin"));
  }
  // One click in each appearance, both kept in the same record.
  EXPECT_EQ(said, (std::vector<std::string>{"pin", "pin"}));
}

TEST_F(MenuPiecesFixture, LargeTextKeepsTheMeasuresThePlacementCountsOn) {
  // Text grows by half here, yet the frames must stay those of the normal scale. The placement
  // works from fixed row, bar and panel sizes, so a piece that grew with its text would no longer
  // fit the frame computed for it.
  const std::vector<MVWideMessageMenuItem> items{{.id = "r", .title = "Reply to this message"},
                                                 {.id = "c", .title = "Copy"}};
  ui::Harness h =
      f.show(MVWideMessageMenuList{.items = items}, {.size = {400, 300}, .textScale = 1.5});
  h.update();
  // The second row starts at 6 + 36 = 42, so the first row kept its height despite the larger
  // title.
  EXPECT_EQ(h.get(ui::Query::label("Copy")).frame(), (ui::Rect{6, 42, 224, 36}));
  ui::Harness b = f.show(bar({"👍", "❤️"}), {.size = {400, 100}, .textScale = 1.5});
  b.update();
  // Two emoji come first: 6 + 2 * 38 = 82.
  EXPECT_EQ(b.get(ui::Query::label("More reactions")).frame(), (ui::Rect{82, 6, 36, 36}));
  ui::Harness p = f.show(menuPicker({"a"}, &said), {.size = {500, 400}, .textScale = 1.5});
  p.update();
  EXPECT_EQ(p.get(ui::Query::label("More reactions")).frame().size(), (ui::Size{324, 289}));
}

TEST_F(MenuPiecesFixture, ALongTitleIsCutInTheMiddleOnOneLine) {
  const std::string title = "Forward this message to another room far away";
  ui::Harness h =
      f.show(MVWideMessageMenuList{.items = {{.id = "f", .title = title}}}, {.size = {400, 100}});
  h.update();
  const auto lines = h.get(ui::Query::text(title)).linesShown();
  // Stops the test here if the line count is wrong, since the checks below index the first line.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("…"), std::string::npos);
  // The ending survives beside the ellipsis, which a cut at the tail would have dropped.
  EXPECT_NE(lines[0].rfind("away"), std::string::npos);
}

TEST_F(MenuPiecesFixture, OnlyTheDarkCardHasARim) {
  // The rim is found by counting the stroke items in the display list, so another stroked shape in
  // the bar would change these numbers too.
  const auto strokes = [this](ui::ColorScheme scheme) {
    ui::Harness h = f.show(bar({"👍"}), {.size = {400, 100}, .appearance = scheme});
    h.update();
    std::size_t n = 0;
    for (const ui::DisplayItem& item : h.displayList())
      if (std::holds_alternative<ui::StrokeItem>(item.content)) ++n;
    return n;
  };
  EXPECT_EQ(strokes(ui::ColorScheme::light), 0u);
  EXPECT_EQ(strokes(ui::ColorScheme::dark), 1u);
}

// The record is captured as a pointer and must outlive the picker that is shown.
MVWideReactionPicker menuPicker(std::vector<std::string> more, std::vector<std::string>* said) {
  return {.quick = {"👍", "❤️"},
          .more = std::move(more),
          .mine = "❤️",
          .title = "More reactions",
          .onPick = [said](const std::string& e) { said->push_back(e); }};
}

// Numbered names keep every label distinct, so a query by label finds exactly one button.
std::vector<std::string> pickerSampleEmoji(std::size_t n) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < n; ++i) out.push_back("e" + std::to_string(i));
  return out;
}

TEST_F(MenuPiecesFixture, ThePickerKeepsItsSizeAndMarksTheUsersReaction) {
  std::vector<std::string> grid = pickerSampleEmoji(12);
  grid.push_back("❤️");
  ui::Harness h = f.show(menuPicker(grid, &said), {.size = {500, 400}});
  h.update();
  // The width is eight columns and seven gaps, 8 * 34 + 7 * 4 = 300, plus 12 on both sides.
  EXPECT_EQ(h.get(ui::Query::label("More reactions")).frame().size(), (ui::Size{324, 289}));
  EXPECT_EQ(h.get(ui::Query::label("👍")).frame(), (ui::Rect{12, 12, 40, 40}));
  // In both lists, both buttons are marked.
  EXPECT_TRUE(
      h.get(ui::Query::label("❤️", 0)).element().hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_TRUE(
      h.get(ui::Query::label("❤️", 1)).element().hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_FALSE(h.get(ui::Query::label("e0")).element().hasTrait(ui::AccessibilityTrait::selected));
  // The grid: eight columns of 34 with 4 between, below the row, the hairline and 12s.
  EXPECT_EQ(h.get(ui::Query::label("e0")).frame(), (ui::Rect{12, 77, 34, 34}));
  // The ninth emoji opens the second row, one cell and one gap lower: 77 + 34 + 4 = 115.
  EXPECT_EQ(h.get(ui::Query::label("e8")).frame(), (ui::Rect{12, 115, 34, 34}));
  h.click(ui::Query::label("e3"));
  EXPECT_EQ(said, std::vector<std::string>{"e3"});
}

TEST_F(MenuPiecesFixture, FortyEmojiFitAndTheFortyFirstScrolls) {
  for (const std::size_t n : {40u, 41u}) {
    SCOPED_TRACE(n);
    ui::Harness h = f.show(menuPicker(pickerSampleEmoji(n), &said), {.size = {500, 400}});
    h.update();
    const ui::Rect last = h.get(ui::Query::label("e" + std::to_string(n - 1))).frame();
    // The grid's visible part starts at 77 and is 200 high, ending at 277. Forty emoji make five
    // rows, the last ending at 77 + 4 * 38 + 34 = 263; the forty-first starts a sixth row ending
    // at 301.
    const bool inside = last.maxY() <= 77 + 200;
    EXPECT_EQ(inside, n == 40);
    // The extra row must not make the panel taller.
    EXPECT_EQ(h.get(ui::Query::label("More reactions")).frame().size(), (ui::Size{324, 289}));
  }
}

}  // namespace
}  // namespace MarvaneChatFeed
