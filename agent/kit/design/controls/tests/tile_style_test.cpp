// The raised tile: where its face, lip and border lie at rest and pressed, and a tile without
// a lip that stays flat.

#include "agent/kit/design/controls/tile_style.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;
using ui::Transform;

// The label has a fixed 80 × 60 frame, so the expected rectangles do not depend on the font.
// `taps` is held by pointer and must outlive the harness; the tests declare it first, so it is
// destroyed last.
ui::View tile(const MVTileStyle& style, int* taps) {
  return ui::Button(ui::Text("15").frame(80, 60), [taps] { ++*taps; })
      .buttonStyle(style)
      .accessibilityIdentifier("tile");
}

TEST(TileStyleTest, TheFaceSinksOntoItsLipWhilePressed) {
  int taps = 0;
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(tile({.face = MVColor::night800,
                               .lip = MVColor::night700,
                               .border = MVColor::night700,
                               .radius = 18,
                               .depth = 4},
                              &taps));
  // The tile is 60 points of face plus 4 of depth, and the face itself stays 60 high. The lip is
  // as large as the face and is only drawn 4 points lower.
  EXPECT_EQ(h.get(Query::testId("tile")).frame(), ui::Rect(0, 0, 80, 64));
  EXPECT_EQ(h.get(Query::testId("tile.face")).frame(), ui::Rect(0, 0, 80, 60));
  EXPECT_EQ(h.get(Query::testId("tile.lip")).drawTransform(), Transform::translation(0, 4));
  EXPECT_EQ(h.get(Query::testId("tile.face")).fillColor()->hex(), "#251D57");
  EXPECT_EQ(h.get(Query::testId("tile.lip")).fillColor()->hex(), "#33297A");
  EXPECT_EQ(h.get(Query::testId("tile.border")).stroke()->style.lineWidth, 2);
  h.press(Query::text("15"));
  // Gives the press a second to run before the transforms are read.
  f.clock.advance(1);
  h.update();
  EXPECT_EQ(h.get(Query::testId("tile.face")).drawTransform(), Transform::translation(0, 4));
  EXPECT_EQ(h.get(Query::testId("tile.border")).drawTransform(), Transform::translation(0, 4));
  // The label has to travel with the face and border, or the text would slide on the tile as it
  // sinks.
  EXPECT_EQ(h.get(Query::text("15")).drawTransform(), Transform::translation(0, 4));
  h.release(Query::text("15"));
  EXPECT_TRUE(h.tap(Query::label("15")));
  // The press, the release and the tap together are expected to run the action once.
  EXPECT_EQ(taps, 1);
}

TEST(TileStyleTest, WithoutALipOrWithADepthOfNoLengthTheTileStaysFlat) {
  // The first tile has a depth but no lip, the second a lip but a depth that is not a number. Both
  // must come out with a depth of 0, hence 60 points high and unmoved when pressed. Neither sets a
  // border, so none may be drawn.
  const MVTileStyle flats[] = {
      {.face = MVColor::night800, .radius = 18, .depth = 4},
      {.face = MVColor::night800,
       .lip = MVColor::night700,
       .depth = std::numeric_limits<double>::quiet_NaN()},
  };
  for (const MVTileStyle& style : flats) {
    int taps = 0;
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(tile(style, &taps));
    EXPECT_EQ(h.get(Query::testId("tile")).frame(), ui::Rect(0, 0, 80, 60));
    h.press(Query::text("15"));
    f.clock.advance(1);
    h.update();
    EXPECT_EQ(h.get(Query::testId("tile.face")).drawTransform(), Transform());
    EXPECT_EQ(h.count(Query::testId("tile.border")), 0u);
  }
}

}  // namespace
}  // namespace MarvaneDesign
