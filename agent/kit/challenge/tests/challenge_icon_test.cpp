// The challenge icons: their words, that every one reads, and how the glyph strokes them.

#include "agent/kit/challenge/challenge_icon.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

TEST(ChallengeIcon, WordsAreTheCaseNamesExactly) {
  const auto all = platform::allCases<MVChallengeIcon>();
  ASSERT_EQ(all.size(), 30u);
  EXPECT_EQ(all.front(), MVChallengeIcon::arrowDown);
  EXPECT_EQ(all.back(), MVChallengeIcon::warning);
  EXPECT_EQ(platform::rawValue(MVChallengeIcon::eyeOff), "eyeOff");
  EXPECT_EQ(platform::fromRawValue<MVChallengeIcon>("arrowDown"), MVChallengeIcon::arrowDown);
  for (const char* other : {"ArrowDown", "arrowdown", "", "chevron "})
    EXPECT_FALSE(platform::fromRawValue<MVChallengeIcon>(other).has_value()) << other;
}

TEST(ChallengeIcon, EveryIconReadsIntoAShapeOnTheGrid) {
  for (MVChallengeIcon icon : platform::allCases<MVChallengeIcon>()) {
    const ui::Rect b = challengeIconPath(icon).bounds();
    EXPECT_FALSE(challengeIconPath(icon).empty()) << platform::rawValue(icon);
    EXPECT_GE(b.x, 0);
    EXPECT_LE(b.x + b.width, 24.01);
  }
  // The clock's and the globe's circles are the same 8.6 around the centre.
  const ui::Rect clock = challengeIconPath(MVChallengeIcon::clock).bounds();
  EXPECT_NEAR(clock.x, 3.4, 1e-6);
  EXPECT_NEAR(clock.width, 17.2, 1e-6);
}

// The stroke of a glyph drawn at the top-left of a window, with its transform.
std::vector<ui::DisplayItem> strokes(MVChallengeGlyph glyph, ui::LayoutDirection direction) {
  ui::testkit::ViewFixture f;
  // A window the glyph's size, so that it lands in the same place both ways.
  ui::Harness h =
      f.show(ui::View(glyph), {.size = {glyph.size, glyph.size}, .direction = direction});
  std::vector<ui::DisplayItem> out;
  for (const auto& item : h.displayList())
    if (std::holds_alternative<ui::StrokeItem>(item.content)) out.push_back(item);
  return out;
}

TEST(ChallengeGlyph, LinesScaleWithTheSizeAndOnlyTheChevronTurnsRightToLeft) {
  const auto big =
      strokes({MVChallengeIcon::star, 48, 2, ui::Color::black()}, ui::LayoutDirection::leftToRight);
  ASSERT_EQ(big.size(), 1u);
  const auto& line = std::get<ui::StrokeItem>(big[0].content).style;
  EXPECT_EQ(line.lineWidth * big[0].transform.apply({1, 0}).x -
                line.lineWidth * big[0].transform.apply({0, 0}).x,
            4);  // 2 grid units at 48 / 24
  EXPECT_EQ(line.lineCap, ui::LineCap::round);
  EXPECT_EQ(line.lineJoin, ui::LineJoin::round);

  for (MVChallengeIcon icon : {MVChallengeIcon::chevron, MVChallengeIcon::arrowUp}) {
    const auto ltr = strokes({icon, 24, 2, ui::Color::black()}, ui::LayoutDirection::leftToRight);
    const auto rtl = strokes({icon, 24, 2, ui::Color::black()}, ui::LayoutDirection::rightToLeft);
    ASSERT_EQ(rtl.size(), 1u);
    const double x = rtl[0].transform.apply({16, 12}).x;  // the chevron's tip
    if (icon == MVChallengeIcon::chevron)
      EXPECT_DOUBLE_EQ(x, 8);
    else
      EXPECT_DOUBLE_EQ(x, ltr[0].transform.apply({16, 12}).x);
  }
}

}  // namespace
}  // namespace MarvaneDesign
