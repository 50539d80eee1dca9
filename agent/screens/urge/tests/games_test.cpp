// The game pictures' fit in any canvas, what each art draws, and the game card's two sizes,
// presses, feedback and spoken name.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "agent/screens/urge/game_card.hpp"
#include "agent/screens/urge/game_thumb.hpp"
#include "agent/screens/urge/tests/urge_fixture.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneUrge {
namespace {

using ui::Query;

// The expected numbers follow from scaling by the smaller side ratio and halving the room left.
// Traffic ride is 150 by 104: in 75 by 1000 the ratios are 0.5 and about 9.6, so it is drawn 75 by
// 52 and starts at (1000 − 52) / 2 = 474. A canvas with no width gives scale 0 and a zero origin,
// not the middle of its height.
TEST(GameThumbTest, EachArtFitsWholeAndCentredInAnyCanvas) {
  struct Case {
    MVGameArt art;
    ui::Size canvas;
    double scale;
    ui::Point origin;
  } cases[] = {
      {MVGameArt::radialFit, {326, 326}, 1, {0, 93}},    // a band across a square
      {MVGameArt::trafficRide, {150, 150}, 1, {0, 23}},  // room above and below
      {MVGameArt::sandGarden, {300, 104}, 1, {75, 0}},   // room at both sides
      {MVGameArt::trafficRide, {75, 1000}, 0.5, {0, 474}},
      {MVGameArt::radialFit, {0, 100}, 0, {0, 0}},
  };
  for (const Case& c : cases) {
    const MVGameThumb::Fit fit = MVGameThumb::fit(c.art, c.canvas);
    EXPECT_DOUBLE_EQ(fit.scale, c.scale);
    EXPECT_DOUBLE_EQ(fit.origin.x, c.origin.x);
    EXPECT_DOUBLE_EQ(fit.origin.y, c.origin.y);
  }
}

TEST(GameThumbTest, EachArtDrawsItsShapesInOneCanvasScaledWithIt) {
  struct Case {
    MVGameArt art;
    std::size_t fills, strokes;
    const char* firstFill;
  } cases[] = {{MVGameArt::radialFit, 4, 4, "#FFD76A"},
               {MVGameArt::trafficRide, 6, 1, "#1B1540"},
               {MVGameArt::sandGarden, 4, 6, "#BBA2FA"}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    const ui::Size ref = MVGameThumb::referenceSize(c.art);
    // A frame of twice the reference size gives a scale of exactly 2, so each expected length is
    // the design's doubled.
    ui::Harness h = f.show(ui::View(MVGameThumb{.art = c.art}).frame(ref.width * 2, ref.height * 2),
                           {.size = {700, 400}});
    std::size_t fills = 0, strokes = 0;
    std::vector<double> widths;
    for (const ui::DisplayItem* item : h.get(Query::testId("game.thumb")).drawn()) {
      if (std::holds_alternative<ui::FillItem>(item->content)) ++fills;
      if (const auto* s = std::get_if<ui::StrokeItem>(&item->content)) {
        ++strokes;
        // The style's width is in the art's own units. The length of the transform's first column
        // is the scale it is drawn with, so 11 becomes 22.
        widths.push_back(s->style.lineWidth * std::hypot(item->transform.a, item->transform.b));
      }
    }
    EXPECT_EQ(fills, c.fills);
    EXPECT_EQ(strokes, c.strokes);
    // The first fill lies beneath the later ones, so its colour also pins the start of the drawing
    // order.
    EXPECT_EQ(urge_testing::fillHex(h, "game.thumb"), c.firstFill);
    if (c.art == MVGameArt::radialFit) {
      // The centre disc, 15 around (163, 70), doubled; the rings 11 wide, doubled.
      const auto first = urge_testing::fills(h, "game.thumb")[0];
      EXPECT_NEAR(first.bounds.midX(), 326, 1e-6);
      EXPECT_NEAR(first.bounds.width, 60, 1e-6);
      EXPECT_NEAR(widths[0], 22, 1e-9);
    }
    // The picture is decoration and adds nothing to the spoken tree.
    EXPECT_TRUE(h.accessibilityTree().children.empty());
  }
}

// `thumbHeight` is the same for both sizes, so differences in height between them come from `big`,
// not from the thumb.
struct GameCardTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  int played = 0;
  ui::Harness show(bool big, std::string title = "Night ride") {
    return f.show(ui::View(MVGameCard{.art = MVGameArt::trafficRide,
                                      .title = std::move(title),
                                      .line = "Weave through the lanes",
                                      .big = big,
                                      .thumbHeight = 96,
                                      .action = [this] { ++played; }})
                      .accessibilityIdentifier("card"),
                  {.size = {358, 600}});
  }
};

TEST_F(GameCardTest, TheTwoSizesDifferInPaddingWordsAndTheBadge) {
  struct Case {
    bool big;
    double padding, inset, title, line;
    std::size_t badges;
  } cases[] = {{false, 12, 8, 20, 14, 0}, {true, 14, 10, 24, 15, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.big);
    ui::Harness h = show(c.big);
    // The picture's width is the card's less the padding at both sides: 358 − 24 = 334 small, 358
    // − 28 = 330 big. Its height is the 96-point thumb plus the inset above and below, 112 and
    // 116. The thumb starts at 12 + 8 = 20 or 14 + 10 = 24.
    const ui::Rect picture = h.get(Query::testId("game.picture")).frame();
    EXPECT_EQ(picture.x, c.padding);
    EXPECT_EQ(picture.width, 358 - 2 * c.padding);
    EXPECT_EQ(picture.height, 96 + 2 * c.inset);
    EXPECT_EQ(h.get(Query::testId("game.thumb")).frame().x, c.padding + c.inset);
    EXPECT_EQ(h.get(Query::text("Night ride")).font()->size, c.title);
    EXPECT_EQ(h.get(Query::text("Weave through the lanes")).font()->size, c.line);
    EXPECT_EQ(h.count(Query::testId("game.badge")), c.badges);
    EXPECT_EQ(urge_testing::fillHex(h, "tile.face"), "#251D57");
  }
}

// The label joins title and line with a colon, and finding the card by it already checks the
// spoken name. Two taps in a row must give two plays and two selection haptics, so a repeat is not
// swallowed.
TEST_F(GameCardTest, EveryPressPlaysAndIsFeltAndTheCardIsOneSpokenButton) {
  ui::Harness h = show(true);
  h.tap(Query::label("Night ride: Weave through the lanes"));
  h.tap(Query::label("Night ride: Weave through the lanes"));
  EXPECT_EQ(played, 2);
  EXPECT_EQ(f.haptics.played, std::vector<ui::HapticFeedback>(2, ui::HapticFeedback::selection));
  const auto& tree = h.accessibilityTree();
  ASSERT_EQ(tree.children.size(), 1u);
  EXPECT_TRUE(ui::has(tree.children[0].traits, ui::AccessibilityTrait::button));
}

// A title may wrap, but no further than a second line, so long words cannot make the card ever
// taller.
TEST_F(GameCardTest, ALongTitleStopsAtTwoLines) {
  const std::string title = "The long night ride through every lane of the sleeping city and home";
  ui::Harness h = show(false, title);
  EXPECT_EQ(h.get(Query::text(title)).linesShown().size(), 2u);
}

}  // namespace
}  // namespace MarvaneUrge
