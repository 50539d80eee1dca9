// The schedule card: one button over its whole face, padding included; the hover tint; the
// fading icon; the two-line explanation; both appearances; one merged element.

#include "agent/screens/calendar/schedule_card.hpp"

#include <gtest/gtest.h>

#include "agent/screens/calendar/tests/calendar_fixture.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneCalendar {
namespace {

using calendar_testing::fillsOf;

struct ScheduleCardTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  int opened = 0;
  // Builds a fresh card on each call. The action captures the fixture to count clicks, so a card
  // must not outlive its test. The bar's span is in minutes of the day and wraps past midnight:
  // 1260 is 21:00 and 420 is 7:00, which gives the 10 hours of the leading foot text.
  MVWideScheduleCard card(bool fades = false) {
    return {
        .name = "School nights",
        .tag = "Weekdays",
        .line =
            "Rests from nine in the evening until seven in the morning, every school night of "
            "the week",
        .mark = MarvaneDesign::MVWideMark::on("On"),
        .fades = fades,
        .bar = {.fill = MVWideDayBar::Rests{MVDaySpan(1260, 420).ranges()},
                .now = std::nullopt,
                .height = 10},
        .footLeading = "10 h rest",
        .footTrailing = "Mon to Fri",
        .action = [this] { ++opened; },
        .icon = ui::fill(ui::Circle(), ui::Color::hex(0x123456)).accessibilityIdentifier("icon")};
  }
};

TEST_F(ScheduleCardTest, AClickInItsPaddingRunsTheActionOnce) {
  auto h = f.show(ui::View(card()).frame(480, std::nullopt), {.size = {480, 300}});
  // The point lies 5 points in from the corner, over padding and no content, so the count only
  // rises if the button's hit area reaches past the texts.
  h.input().pointerDown({5, 5}, 0);
  h.input().pointerUp({5, 5}, 0.05);
  EXPECT_EQ(opened, 1);
  const auto& tree = h.accessibilityTree();
  // A single child means that the texts, mark and bar are merged into the button; its label must
  // therefore still contain the name.
  ASSERT_EQ(tree.children.size(), 1u);
  EXPECT_TRUE(tree.children[0].hasTrait(ui::AccessibilityTrait::button));
  EXPECT_NE(tree.children[0].label.find("School nights"), std::string::npos);
  // The fixed width of 480 is what forces the long explanation to wrap, and the text is looked up
  // by the same string a second card supplies.
  EXPECT_LE(h.get(ui::Query::text(card().line)).linesShown().size(), 2u);
}

TEST_F(ScheduleCardTest, HoverTintsTheFaceAndRingsItInBothAppearances) {
  for (const auto& [scheme, face, wash] :
       {std::tuple{ui::ColorScheme::light, "#FCFCFE", "#F3F0FF"},
        std::tuple{ui::ColorScheme::dark, "#262529", "#2A273A"}}) {
    auto h = f.show(ui::View(card()).frame(480, std::nullopt),
                    {.size = {480, 300}, .appearance = scheme});
    EXPECT_EQ(fillsOf(h, face).size(), 1u);
    // The first update takes in the hover, the clock then moves one second on, and the second
    // update draws the settled colours. Without the advance the tint could still be on its way
    // from the face colour to the wash.
    h.input().pointerMove({240, 40}, 0);
    h.update();
    f.clock.advance(1);
    h.update();
    EXPECT_EQ(fillsOf(h, wash).size(), 1u);
    // The last two digits are the alpha, 0x73 of 255 or 45 %, and the ring keeps this colour in
    // both appearances while the face and wash change.
    EXPECT_EQ(calendar_testing::strokesOf(h, "#A08CF373").size(), 1u);
  }
}

TEST_F(ScheduleCardTest, FadingDimsOnlyTheIcon) {
  auto h = f.show(ui::View(card(true)).frame(480, std::nullopt), {.size = {480, 300}});
  // The icon is found by the identifier set in card(), and the name is checked next to it to show
  // that the dimming is not applied to the texts too.
  EXPECT_NEAR(h.get(ui::Query::testId("icon")).opacity(), 0.45, 1e-9);
  EXPECT_EQ(h.get(ui::Query::text("School nights")).opacity(), 1);
}

}  // namespace
}  // namespace MarvaneCalendar
