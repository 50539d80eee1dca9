// The wide page pieces: the header's height and one-line texts, the quiet button's faces,
// the scrolling titled page's least height and frame, the columns' frames side by side
// and stacked, the single column, and the card surface.

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/wide/tests/wide_probe.hpp"
#include "agent/kit/wide/wide_columns.hpp"
#include "agent/kit/wide/wide_page_header.hpp"
#include "agent/kit/wide/wide_page_title.hpp"
#include "agent/kit/wide/wide_surface.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// A side passed as no value is left open, so the block takes what its container offers there. That
// lets the tests read a container's proposal straight from the block's frame.
ui::View block(std::optional<double> w, std::optional<double> h, const char* id) {
  return ui::View(ui::Color::hex(0x00AA00)).frame(w, h).accessibilityIdentifier(id);
}

// The wide layout has to be asked for: an environment without this value shows the phone form,
// which some tests use by passing empty braces.
ui::EnvironmentValues wide() {
  ui::EnvironmentValues env;
  env.set<mvLayout>(MVLayout::wide);
  return env;
}

// Shared set-up for the page tests. The harness comes back by pointer so that a test can hold
// several at once on the one fixture, and the extra update lets sizes that were measured in the
// first pass reach the layout. A test that names no environment gets the wide one.
struct WidePageTest : ::testing::Test {
  ui::testkit::Fixture f;
  std::unique_ptr<ui::Harness> show(ui::View v, ui::Size window,
                                    ui::EnvironmentValues env = wide()) {
    auto h = probe::showTopLeading(f, std::move(v), window, env);
    h->update();  // geometry written into state settles
    return h;
  }
};

TEST_F(WidePageTest, TheHeaderIsAtLeast56HighWithOneLineTexts) {
  auto h = show(MVWidePageHeader{.title = "A title far too long to fit on one line here",
                                 .trailing = block(80, 34, "trailing")},
                {400, 200});
  const auto title = h->get(Query::text("A title far too long to fit on one line here"));
  EXPECT_EQ(title.linesShown().size(), 1u);
  EXPECT_TRUE(title.element().hasTrait(ui::AccessibilityTrait::header));
  // The trailing view ends at the right edge, 400 − 80 = 320, and is centred in the 56-point
  // header, (56 − 34) / 2 = 11. The title's middle is at 28 for the same reason.
  EXPECT_EQ(h->get(Query::testId("trailing")).frame(), (ui::Rect{320, 11, 80, 34}));
  EXPECT_DOUBLE_EQ(title.frame().midY(), 28);
  // With nothing trailing, the title's middle is still at 28, so the height does not depend on the
  // 34-point block.
  auto bare = show(MVWidePageHeader{.title = "Sites"}, {400, 200});
  EXPECT_DOUBLE_EQ(bare->get(Query::text("Sites")).frame().midY(), 28);
}

TEST_F(WidePageTest, AQuietSymbolButtonIsACircleAndDimsWhenDisabled) {
  // One builder serves both states, so the difference in opacity can come from the disabled flag
  // alone.
  auto make = [](bool disabled) {
    return ui::Button(MVWideQuietLabel("Add", "plus"), [] {})
        .buttonStyle(MVWideQuietButtonStyle::symbol(true))
        .disabled(disabled)
        .accessibilityIdentifier("key");
  };
  auto h = show(make(false), {200, 100});
  EXPECT_EQ(h->get(Query::testId("key")).frame().size(), (ui::Size{34, 34}));
  // The symbol form draws the glyph without its title, which is why the frame stays a 34-point
  // circle whatever the title's length.
  EXPECT_EQ(h->count(Query::text("Add")), 0u);
  EXPECT_EQ(h->get(Query::testId("key")).fillColor()->hex(), "#E7E1FD");  // on: brand tint
  auto off = show(make(true), {200, 100});
  EXPECT_DOUBLE_EQ(off->get(Query::testId("key")).opacity(), 0.5);
  // An empty glyph name gives a button of text alone, with no room kept for a symbol.
  auto text = show(ui::Button(MVWideQuietLabel("Cancel", ""), [] {})
                       .buttonStyle(MVWideQuietButtonStyle{})
                       .accessibilityIdentifier("key"),
                   {300, 100});
  // 12 before the title and 14 after it, 34 high.
  const ui::Rect key = text->get(Query::testId("key")).frame();
  const ui::Rect title = text->get(Query::text("Cancel")).frame();
  EXPECT_EQ(key.height, 34);
  EXPECT_DOUBLE_EQ(title.x - key.x, 12);
  EXPECT_DOUBLE_EQ(key.maxX() - title.maxX(), 14);
}

TEST(WidePageScrollHeight, LeastHeightLeavesTheFramesPaddingAndNeverGoesNegative) {
  // A page that fills its window takes off the frame's padding of 4 above and 32 below: 500 − 36 =
  // 464. A 30-point window would give −6 and is held at 0. A page that does not fill asks for no
  // least height.
  EXPECT_EQ(MVWidePageScroll::leastHeight(500, true), 464);
  EXPECT_EQ(MVWidePageScroll::leastHeight(30, true), 0);
  EXPECT_EQ(MVWidePageScroll::leastHeight(500, false), 0);
}

TEST_F(WidePageTest, AFillsHeightPagePushesItsFootToTheBottom) {
  // The spacer can push the foot down just when the column is given more height than its blocks
  // need, so the foot's position shows whether the page fills.
  ui::View content =
      ui::VStack({.spacing = 0}, {block(100, 50, "top"), ui::Spacer(), block(100, 20, "foot")});
  auto h = show(
      MVWidePageScroll{.title = "Page", .maxWidth = 700, .fillsHeight = true, .content = content},
      {1000, 500});
  // The column fills 500 − 4 − 32: the foot ends 32 above the bottom.
  EXPECT_EQ(h->get(Query::testId("foot")).frame().maxY(), 468);
  EXPECT_EQ(h->get(Query::testId("top")).frame().x, 150);  // 700 centred in 1000
  auto natural =
      show(MVWidePageScroll{.title = "Page", .maxWidth = 700, .content = content}, {1000, 500});
  // Left at its natural height, the page puts the foot near the top: 4 + 56 + 16 above the
  // content, then the blocks of 50 and 20, come to 146 before any room the spacer keeps.
  EXPECT_LT(natural->get(Query::testId("foot")).frame().maxY(), 200);
  // A narrow window keeps the side paddings.
  auto narrow =
      show(MVWidePageScroll{.title = "Page", .maxWidth = 700, .content = content}, {600, 500});
  // The 700-point limit does not bind in a 600-point window, so the page falls back to its side
  // padding of 32.
  EXPECT_EQ(narrow->get(Query::text("Page")).frame().x, 32);
}

TEST_F(WidePageTest, HeadedSheetsAndPhonesShowNoTitle) {
  // One page value is shown in three environments, so the missing title is decided by where the
  // page appears and not by how it was built.
  ui::View page =
      MVWidePageScroll{.title = "Page", .maxWidth = 700, .content = block(100, 50, "top")};
  ui::EnvironmentValues headed = wide();
  headed.set<mvWideHeadedSheet>(true);
  auto h = show(page, {1000, 500}, headed);
  EXPECT_EQ(h->count(Query::text("Page")), 0u);
  // Without the title, its 56 points and the 16 below it go as well, and the content starts right
  // after the top padding of 4. With the title it starts at 76.
  EXPECT_EQ(h->get(Query::testId("top")).frame().y, 4);
  auto phone = show(page, {1000, 500}, {});
  EXPECT_EQ(phone->count(Query::text("Page")), 0u);
  auto titled = show(page, {1000, 500});
  EXPECT_EQ(titled->get(Query::testId("top")).frame().y, 4 + 56 + 16);
}

TEST_F(WidePageTest, ColumnsSideBySideAndStacked) {
  // The list has no height of its own and the detail has a fixed one, so the frames show which of
  // the two stretches. The helper puts the list on the side named by the edge, with a least height
  // of 480 when leading and 240 when trailing.
  const auto columns = [](MVWideListEdge list, double detailHeight) {
    ui::View listView = block(std::nullopt, std::nullopt, "list");
    ui::View detail = block(std::nullopt, detailHeight, "detail");
    return MVWideColumns{.minList = list == MVWideListEdge::leading ? 480.0 : 240.0,
                         .list = list,
                         .leading = list == MVWideListEdge::leading ? listView : detail,
                         .trailing = list == MVWideListEdge::leading ? detail : listView};
  };
  auto h = show(columns(MVWideListEdge::leading, 300), {820, 900});
  // The 20-point gap is taken off first: (820 − 20) / 2 = 400 for each column. The list stands at
  // its least height of 480 because the detail is just 300 high, and the detail is not stretched
  // to match.
  EXPECT_EQ(h->get(Query::testId("list")).frame(), (ui::Rect{0, 0, 400, 480}));
  EXPECT_EQ(h->get(Query::testId("detail")).frame(), (ui::Rect{420, 0, 400, 300}));
  auto tall = show(columns(MVWideListEdge::leading, 600), {820, 900});
  // Once the detail is higher than the least height, the list grows with it, here to 600.
  EXPECT_EQ(tall->get(Query::testId("list")).frame().height, 600);

  ui::EnvironmentValues compact = wide();
  // The compact page width is what stacks the columns; the list's edge then decides which comes
  // first instead of which side it is on.
  compact.set<mvPageWidth>(MVPageWidth::compact);
  MVWideColumns stacked = columns(MVWideListEdge::leading, 300);
  stacked.minList = 240;
  auto s = show(stacked, {600, 900}, compact);
  EXPECT_EQ(s->get(Query::testId("list")).frame(), (ui::Rect{0, 0, 600, 240}));
  // The stacked list takes its least height of 240, and the detail follows after the same 20-point
  // gap, at 260. For a trailing list the order turns round: 300 of detail plus 20 puts the list at
  // 320.
  EXPECT_EQ(s->get(Query::testId("detail")).frame(), (ui::Rect{0, 260, 600, 300}));
  auto trailing = show(columns(MVWideListEdge::trailing, 300), {600, 900}, compact);
  EXPECT_EQ(trailing->get(Query::testId("detail")).frame().y, 0);
  EXPECT_EQ(trailing->get(Query::testId("list")).frame(), (ui::Rect{0, 320, 600, 240}));
}

TEST(WideColumnsLayout, NarrowAndUnproposedWidths) {
  ui::testkit::ViewFixture f;
  // The layout is used directly here to reach widths that a page would seldom give it.
  ui::View two = ui::LayoutView(MVWideColumnsLayout(0, MVWideListEdge::trailing, false),
                                {block(std::nullopt, 10, "a"), block(std::nullopt, 10, "b")});
  ui::Harness h = f.show(two, {.size = {10, 100}});
  h.update();
  // A 10-point window is narrower than the gap itself. The column width stops at 0 instead of
  // turning negative, and the second column starts after the full gap, at 20.
  EXPECT_EQ(h.get(Query::testId("b")).frame(), (ui::Rect{20, 0, 0, 10}));
  // A fixed size makes no width proposal, so the layout falls back to its own 976 points and
  // ignores the 2000-point window.
  ui::Harness loose(two.fixedSize(), f.options({2000, 100}));
  loose.update();
  EXPECT_EQ(loose.get(Query::testId("a")).frame().width, 478);  // (976 − 20) / 2
  // The single form has no second column to share with, so the leading view gets the full 300 and
  // keeps its own height of 40.
  ui::Harness one =
      f.show(ui::View(MVWideColumns{.leading = block(std::nullopt, 40, "only"), .single = true}),
             {.size = {300, 100}});
  one.update();
  EXPECT_EQ(one.get(Query::testId("only")).frame(), (ui::Rect{0, 0, 300, 40}));
}

TEST_F(WidePageTest, ReadableWidthOnlyInTheWideLayout) {
  ui::View v = mvWideReadable(block(std::nullopt, 10, "text"), 640);
  // In the wide layout the text is held to 640 and centred, (1000 − 640) / 2 = 180. Elsewhere the
  // modifier changes nothing and the text keeps the full 1000.
  EXPECT_EQ(show(v, {1000, 100})->get(Query::testId("text")).frame(), (ui::Rect{180, 0, 640, 10}));
  EXPECT_EQ(show(v, {1000, 100}, {})->get(Query::testId("text")).frame().width, 1000);
}

TEST_F(WidePageTest, PageFrameAndSurface) {
  auto h = show(mvWidePageFrame(block(std::nullopt, 10, "col"), 700), {1000, 100});
  // The column is centred at its limit, (1000 − 700) / 2 = 150. In the narrower window the side
  // paddings decide instead: 600 − 2 × 32 = 536.
  EXPECT_EQ(h->get(Query::testId("col")).frame(), (ui::Rect{150, 4, 700, 10}));
  auto narrow = show(mvWidePageFrame(block(std::nullopt, 10, "col"), 700), {600, 100});
  EXPECT_EQ(narrow->get(Query::testId("col")).frame(), (ui::Rect{32, 4, 536, 10}));
  auto card = show(mvWideSurface(ui::Text("x").frame(100, 50), 0).accessibilityIdentifier("card"),
                   {200, 100});
  const auto stroke = card->get(Query::testId("card")).stroke();
  // The stroke may be absent, so it is checked before its path is read.
  ASSERT_TRUE(stroke);
  // The outline runs half a point inside the 100 by 50 card, from 0.5 to 99.5 across, so a
  // one-point line stays within the card's frame.
  EXPECT_EQ(stroke->path.bounds(), (ui::Rect{0.5, 0.5, 99, 49}));
}

}  // namespace
}  // namespace MarvaneDesign
