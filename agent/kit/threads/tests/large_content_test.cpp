// The large content viewer: which hold the page keeps and when it shows, and a held bar button
// in a page: its panel after the delay, at the accessibility sizes only, gone as the press
// ends however it ends, and the button's own action kept.

#include "agent/kit/threads/large_content.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "agent/ui/input.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

TEST(LargeContentHolds, ShowOnePieceOnceHeldLongEnoughAndLetOnlyItGo) {
  MVLargeContentHolds holds;
  const auto back = holds.newId(), more = holds.newId();
  EXPECT_NE(back, more);
  EXPECT_EQ(holds.shown(10), nullptr);
  holds.hold(back, {.title = "Back"}, 10);
  struct Case {
    double now;
    bool shown;
  } cases[] = {{10, false},
               {10.49, false},
               {10.5, true},
               {30, true},
               {std::numeric_limits<double>::quiet_NaN(), false}};
  for (const Case& c : cases) EXPECT_EQ(holds.shown(c.now) != nullptr, c.shown) << c.now;
  // Another piece's late release leaves the hold; a new hold takes its place and starts anew.
  holds.release(more);
  ASSERT_NE(holds.shown(11), nullptr);
  EXPECT_EQ(holds.shown(11)->title, "Back");
  holds.hold(more, {.title = "More"}, 11);
  EXPECT_EQ(holds.shown(11.2), nullptr);
  EXPECT_EQ(holds.shown(11.5)->title, "More");
  holds.release(back);
  EXPECT_TRUE(holds.isHeld());
  holds.release(more);
  EXPECT_FALSE(holds.isHeld());
  // A hold begun at a time that is not a number starts at 0 rather than never showing.
  holds.hold(back, {.title = "Back"}, std::numeric_limits<double>::infinity());
  EXPECT_EQ(*holds.heldSince(), 0);
}

// A page with one small glyph button, read "Back", that shows large while held.
ui::View pageWithButton(int* taps) {
  const ui::View button =
      ui::Button(ui::View(ui::Color::black()).frame(20, 20).padding(12), [taps] { ++*taps; })
          .accessibilityLabel("Back")
          .modifier(mvLargeContent(
              {.glyph = [](double side) { return ui::View(ui::Color::black()).frame(side, side); },
               .title = "Back"}));
  return ui::View(button)
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .modifier(mvLargeContentViewer());
}

// The panel's title where it is drawn, if it is.
std::optional<ui::Rect> drawnTitle(ui::Harness& h) {
  for (const auto& item : h.displayList())
    if (const auto* text = std::get_if<ui::TextItem>(&item.content))
      if (!text->lines.empty() && text->lines.front().text == "Back") {
        EXPECT_EQ(text->font.size, 28);  // one size, whatever the reader's
        const ui::Point o = item.transform.apply(text->origin);
        return ui::Rect{o.x, o.y, text->width, 0};
      }
  return std::nullopt;
}

TEST(LargeContentViewer, AHeldButtonShowsLargeAfterTheDelayAndStillActs) {
  const double a1 = ui::textScale(ui::DynamicTypeSize::accessibility1);
  for (const double scale : {1.0, a1, 3.0}) {
    ui::testkit::ViewFixture f;
    int taps = 0;
    ui::Harness h = f.show(pageWithButton(&taps), {.size = {390, 600}, .textScale = scale});
    const ui::Rect button = h.get(Query::label("Back")).frame();
    const ui::Point at{button.midX(), button.midY()};
    h.input().pointerDown(at, f.clock.now());
    f.clock.advance(0.3);
    h.update();
    EXPECT_FALSE(drawnTitle(h)) << scale;  // not yet
    f.clock.advance(0.3);
    h.update();
    const auto title = drawnTitle(h);
    ASSERT_EQ(title.has_value(), scale >= a1) << scale;
    if (title) {
      EXPECT_NEAR(title->midX(), 195, 1e-9);  // in the middle of the page
      EXPECT_GT(title->y, 200);
    }
    h.input().pointerUp(at, f.clock.now());
    h.update();
    EXPECT_EQ(taps, 1) << scale;
    EXPECT_FALSE(drawnTitle(h)) << scale;
  }
}

TEST(LargeContentViewer, ThePanelGoesWhenThePressEndsElsewhere) {
  enum class End { releasedAway, focusLost };
  for (const End end : {End::releasedAway, End::focusLost}) {
    ui::testkit::ViewFixture f;
    int taps = 0;
    ui::Harness h = f.show(pageWithButton(&taps), {.size = {390, 600}, .textScale = 3});
    const ui::Rect button = h.get(Query::label("Back")).frame();
    h.input().pointerDown({button.midX(), button.midY()}, 0);
    f.clock.advance(1);
    h.update();
    ASSERT_TRUE(drawnTitle(h));
    // Moving away keeps it: the reader may be looking for the piece.
    h.input().pointerMove({300, 500}, 0.8);
    h.update();
    EXPECT_TRUE(drawnTitle(h));
    if (end == End::releasedAway)
      h.input().pointerUp({300, 500}, 1);
    else
      h.input().windowEvent(ui::WindowEvent::focusLost);
    h.update();
    EXPECT_FALSE(drawnTitle(h));
    EXPECT_EQ(taps, 0);
  }
}

TEST(LargeContentViewer, OutsideAViewerAHeldPieceIsLeftAsItIs) {
  ui::testkit::ViewFixture f;
  int taps = 0;
  ui::Harness h = f.show(ui::Button(ui::View(ui::Color::black()).frame(44, 44), [&] { ++taps; })
                             .accessibilityLabel("Back")
                             .modifier(mvLargeContent({.title = "Back"})),
                         {.size = {390, 600}, .textScale = 3});
  h.input().pointerDown({22, 22}, 0);
  f.clock.advance(1);
  h.update();
  EXPECT_FALSE(drawnTitle(h));
  h.input().pointerUp({22, 22}, 1);
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace MarvaneDesign
