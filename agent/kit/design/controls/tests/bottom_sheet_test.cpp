// The bottom-sheet panel with content that fits and content that does not; the bottom
// sheet presented over a page, closed by the Escape key.

#include "agent/kit/design/controls/bottom_sheet.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/sheet/wide_sheet.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

// Builds the panel around a plain green block whose height is the only thing that varies between
// tests. The width is left open, so the block takes what the panel gives it, 320 points on the
// test page. The tests find this view as "panel" and the block as "content"; "grabber" and "sheet"
// are identifiers the control sets itself.
ui::View panel(double contentHeight) {
  return ui::View(MVBottomSheetPanel{.background = MVColor::surface,
                                     .bottom = 10,
                                     .content = ui::View(ui::Color::hex(0x00FF00))
                                                    .frame(std::nullopt, contentHeight)
                                                    .accessibilityIdentifier("content")})
      .accessibilityIdentifier("panel");
}

// Fills the page and pins the view to its top, which is why the expected frames below can count
// from y 0.
ui::View atTop(ui::View v) {
  return ui::VStack({v}).frame(
      {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()});
}

// Grabber 4 + 12 + 12, content, bottom 10.
TEST(BottomSheetPanel, ShortContentNeedsNoScrolling) {
  ui::testkit::Fixture f;
  ui::Harness h(atTop(panel(100)), f.options({320, 400}));
  // 28 points above the content, 100 of content and 10 below make 138.
  EXPECT_EQ(h.get(ui::Query::testId("panel")).frame(), ui::Rect(0, 0, 320, 28 + 100 + 10));
  // Centred: (320 - 40) / 2 = 140.
  EXPECT_EQ(h.get(ui::Query::testId("grabber")).frame(), ui::Rect(140, 12, 40, 4));
  EXPECT_EQ(h.get(ui::Query::testId("content")).frame(), ui::Rect(0, 28, 320, 100));
  EXPECT_EQ(h.get(ui::Query::testId("grabber")).fillColor()->hex(), "#DBD8E6");
  EXPECT_EQ(h.get(ui::Query::testId("sheet")).fillColor()->hex(), "#FCFCFE");
  // The content is a bare colour without a label, so a grabber that spoke would be the one child
  // counted here.
  EXPECT_EQ(h.accessibilityTree().children.size(), 0u);  // the grabber is silent
}

TEST(BottomSheetPanel, TallContentScrollsUnderTheGrabber) {
  ui::testkit::Fixture f;
  ui::Harness h(atTop(panel(900)), f.options({320, 400}));
  EXPECT_EQ(h.get(ui::Query::testId("grabber")).frame().y, 12);
  // 900 points of content in a panel no taller than the page: the content scrolls.
  bool shownWhole = false;
  // The identifier may match more than one view, so one match laid out at the full 900 points is
  // enough.
  for (std::size_t i = 0; i < h.count(ui::Query::testId("content")); ++i)
    shownWhole |= h.get(ui::Query::testId("content", i)).frame().height == 900;
  EXPECT_TRUE(shownWhole);
  EXPECT_LE(h.get(ui::Query::testId("panel")).frame().height, 400);
}

// The harness works on a copy of the page, so the state handle and the dismissal count sit behind
// shared pointers that the test keeps too. Each run of body stores the handle again.
struct SortPage {
  std::shared_ptr<std::optional<ui::State<bool>>> flag;
  std::shared_ptr<int> dismissed;
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kSort{"sort"};
    auto shown = ctx.state(kSort, false);
    *flag = shown;
    ui::View choices = ui::View(ui::Color::hex(0x00FF00))
                           .frame(std::nullopt, 120)
                           .accessibilityIdentifier("choices");
    // The sheet closes itself by writing false through the binding, and the dismissal callback
    // holds its own copy of the counter's pointer.
    return mvBottomSheet(
        ui::Button("Sort", [shown] { shown.set(true); }), shown.binding(),
        [d = dismissed] { ++*d; }, MVColor::surface, choices);
  }
};

TEST(BottomSheet, APresentedSheetClosesOnEscapeOnce) {
  ui::testkit::Fixture f;
  auto flag = std::make_shared<std::optional<ui::State<bool>>>();
  auto dismissed = std::make_shared<int>(0);
  ui::Harness h(SortPage{flag, dismissed}, f.options({1000, 800}));
  h.tap(ui::Query::label("Sort"));
  // Must stop the test on failure, since at(0) follows.
  ASSERT_EQ(h.sheets().count(), 1u);
  auto& sheet = h.sheets().at(0);
  // 420 wide; the content padded 16 above and below on the background.
  EXPECT_EQ(sheet.size(), (ui::Size{kBottomSheetWidth, 16 + 120 + 16}));
  EXPECT_EQ(sheet.views().get(ui::Query::testId("choices")).frame(),
            (ui::Rect{0, 16, kBottomSheetWidth, 120}));
  EXPECT_EQ(sheet.background()->resolve(ui::ColorScheme::light).hex(), "#FCFCFE");

  // The key counts as handled, and closing has to reach three places: the list of sheets, the
  // page's state and the callback. The sheet reference is not used after this.
  EXPECT_TRUE(sheet.key({.key = "Escape"}));
  EXPECT_EQ(h.sheets().count(), 0u);
  EXPECT_FALSE((*flag)->get());
  EXPECT_EQ(*dismissed, 1);
  // A further update with the state already false must not run the callback again.
  h.update();
  EXPECT_EQ(*dismissed, 1);
  // Escape with a modifier is not the exit command.
  h.tap(ui::Query::label("Sort"));
  // Unhandled, so the newly presented sheet stays up.
  EXPECT_FALSE(h.sheets().at(0).key({.key = "Escape", .shift = true}));
  EXPECT_EQ(h.sheets().count(), 1u);
}

}  // namespace
}  // namespace MarvaneDesign
