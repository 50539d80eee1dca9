// The pieces that name a challenge: the footed box, the tile, the kind line, the chevron and
// the identity row.

#include "agent/screens/challenge_cards/challenge_identity.hpp"

#include <gtest/gtest.h>

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/screens/challenge_cards/challenge_chevron.hpp"
#include "agent/screens/challenge_cards/challenge_kind_line.hpp"
#include "agent/screens/challenge_cards/challenge_tile.hpp"
#include "agent/screens/challenge_cards/footed_box.hpp"
#include "agent/screens/challenge_cards/tests/drawn_items.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengeCards {
namespace {

using testing::drawnFills;
using testing::drawnStrokes;
using ui::Query;

// With no depth there are still two fills; the face then covers the foot exactly, so no band
// shows.
TEST(FootedBoxTest, TheFootShowsAsABandOfItsDepthAlongTheBottomAndNothingBelow) {
  for (const double depth : {3.0, 0.0}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVFootedBox{.radius = 14,
                                                .face = ui::Color::white(),
                                                .foot = ui::Color::black(),
                                                .depth = depth})
                               .frame(44, 44),
                           {.size = {100, 100}});
    const auto fills = drawnFills(h);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].hex, "#000000");  // the foot, the whole box
    EXPECT_EQ(fills[0].bounds, ui::Rect(0, 0, 44, 44));
    EXPECT_EQ(fills[1].hex, "#FFFFFF");  // the face, raised by the depth
    // These bounds are taken before clipping. At depth 3 the face runs from −3 to 41, which leaves
    // the foot visible from 41 to 44.
    EXPECT_EQ(fills[1].bounds, ui::Rect(0, -depth, 44, 44));
    // Both inside the box's outline: nothing of the raised face shows above it.
    std::size_t clips = 0;
    // Each clip is moved into view coordinates by its item's transform before it is compared with
    // the box.
    for (const auto& item : h.displayList())
      if (const auto* g = std::get_if<ui::BeginGroup>(&item.content); g && g->clip) {
        ++clips;
        EXPECT_EQ(g->clip->transformed(item.transform).bounds(), ui::Rect(0, 0, 44, 44));
      }
    // Without this count the loop above would pass even if nothing were clipped.
    EXPECT_EQ(clips, 1u);
  }
}

TEST(ChallengeTileTest, AUserTileTakesItsRadiusAndFlagFromItsSizeAndItsHuesColours) {
  struct Case {
    double size;
    double radius;
    double glyph;
  };
  // Size 45 is here for the rounding: half of it is 22.5 and the flag must be 23, while the radius
  // stays at the 14 of size 44.
  for (const Case c : {Case{44, 14, 22}, Case{45, 14, 23}, Case{56, 18, 28}}) {
    EXPECT_EQ(MVChallengeTile::radius(c.size), c.radius) << c.size;
    EXPECT_EQ(MVChallengeTile::glyph(c.size), c.glyph) << c.size;
  }
  struct Hue {
    MVChallengeHue hue;
    const char* face;
    const char* foot;
    const char* ink;
  };
  // Shown in dark, where the hue's colours must still be the same. Sun proves that the flag's
  // strokes follow the hue's ink instead of being white throughout.
  for (const Hue c : {Hue{MVChallengeHue::leaf, "#6A9E25", "#3F6B0E", "#FFFFFF"},
                      Hue{MVChallengeHue::sun, "#FFC53D", "#E0A21A", "#19171F"},
                      Hue{MVChallengeHue::grape, "#8250E6", "#5429AE", "#FFFFFF"}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVChallengeTile{.hue = c.hue, .size = 44},
                           {.size = {100, 100}, .appearance = ui::ColorScheme::dark});
    const auto fills = drawnFills(h);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].hex, c.foot);
    EXPECT_EQ(fills[1].hex, c.face);
    const auto strokes = drawnStrokes(h);
    ASSERT_FALSE(strokes.empty());
    for (const auto& s : strokes) EXPECT_EQ(s.hex, c.ink);
    // The tile is decoration: it must add nothing to the accessibility tree.
    EXPECT_TRUE(h.accessibilityTree().children.empty());
  }
}

// Each scheme is drawn with two hues, and the two drawings must agree in colour and bounds, which
// shows that an official tile ignores its hue.
TEST(ChallengeTileTest, AnOfficialTileShowsTheMascotOnTheBrandTintWhateverItsHue) {
  struct Case {
    ui::ColorScheme scheme;
    const char* face;
    const char* foot;
  };
  for (const Case c : {Case{ui::ColorScheme::light, "#E7E1FD", "#D3C9FC"},
                       Case{ui::ColorScheme::dark, "#302A4B", "#00000040"}}) {
    std::vector<std::vector<testing::DrawnShape>> drawn;
    for (const MVChallengeHue hue : {MVChallengeHue::sky, MVChallengeHue::coral}) {
      ui::testkit::ViewFixture f;
      // The stills go in through the environment and record the names asked for. A new one for
      // each hue means the last name cannot be left over from the pass before.
      const testing::EmberStills stills;
      ui::Harness h =
          f.show(MVChallengeTile{.official = true, .hue = hue, .size = 50},
                 {.size = {100, 100}, .appearance = c.scheme, .environment = stills.environment()});
      const auto fills = drawnFills(h);
      ASSERT_EQ(fills.size(), 2u);
      EXPECT_EQ(fills[0].hex, c.foot);
      EXPECT_EQ(fills[1].hex, c.face);
      // This also guards the loop below, which would check nothing if no image were drawn.
      EXPECT_EQ(testing::imageCount(h), 1u);
      EXPECT_EQ(stills.asked->back(), "EmberStage1");  // the flicker stage
      // 0.96 of the tile wide, standing on its lower edge 0.1 of it below, cut off there.
      for (const auto& item : h.displayList())
        if (const auto* image = std::get_if<ui::ImageItem>(&item.content)) {
          const ui::Point top = item.transform.apply(image->rect.origin());
          const ui::Point bottom = item.transform.apply(
              {image->rect.x + image->rect.width, image->rect.y + image->rect.height});
          // For the tile of 50 that is 0.96 × 50 = 48 wide, with the lower edge at 50 + 0.1 × 50 =
          // 55.
          EXPECT_NEAR(bottom.x - top.x, 48, 1e-9);
          EXPECT_NEAR(bottom.y, 55, 1e-9);
        }
      EXPECT_TRUE(drawnStrokes(h).empty());  // no flag
      drawn.push_back(fills);
    }
    // Must stop the test when the counts differ, since the loop indexes both lists by the first
    // one's size.
    ASSERT_EQ(drawn[0].size(), drawn[1].size());
    for (std::size_t i = 0; i < drawn[0].size(); ++i) {
      EXPECT_EQ(drawn[0][i].hex, drawn[1][i].hex);
      EXPECT_EQ(drawn[0][i].bounds, drawn[1][i].bounds);
    }
  }
}

TEST(ChallengeKindLineTest, APublicLineShowsTheGlobeAndAPrivateOneTheLockOnOneLine) {
  for (const bool isPublic : {true, false}) {
    ui::testkit::ViewFixture f;
    // Sixty characters are too many for a width of 200, so one line shown means that the text is
    // held to a line and does not wrap.
    ui::Harness h = f.show(MVChallengeKindLine{.text = std::string(60, 'k'), .isPublic = isPublic},
                           {.size = {200, 100}});
    const auto glyph = MarvaneDesign::challengeIconPath(
        isPublic ? MarvaneDesign::MVChallengeIcon::globe : MarvaneDesign::MVChallengeIcon::lock);
    const auto strokes = drawnStrokes(h);
    ASSERT_FALSE(strokes.empty());
    // The icon's own path scaled by 14 / 24 gives the expected glyph. Only width and height are
    // compared, so the check does not depend on where the line places it.
    const ui::Rect b = glyph.transformed(ui::Transform::scale(14.0 / 24, 14.0 / 24)).bounds();
    EXPECT_NEAR(strokes[0].bounds.width, b.width, 1e-6);
    EXPECT_NEAR(strokes[0].bounds.height, b.height, 1e-6);
    EXPECT_EQ(strokes[0].hex, "#565266");
    const ui::Found text = h.get(Query::text(std::string(60, 'k')));
    EXPECT_EQ(text.linesShown().size(), 1u);
    EXPECT_EQ(text.textColor()->hex(), "#565266");
    EXPECT_EQ(text.frame().x, 18);  // past the 14-point glyph and 4 of space
  }
}

// Line limit and chevron are left at their defaults, so each test below sets just the one it is
// about.
MVChallengeIdentity identity(std::string name) {
  return {.name = std::move(name),
          .kind = "Private",
          .hue = MVChallengeHue::sky,
          .tileSize = 44,
          .nameSize = 16,
          .nameLine = 1.25};
}

TEST(ChallengeIdentityTest, ALongNameWrapsAsFarAsItsLinesAllowAndTheRowGrows) {
  struct Case {
    std::optional<int> lines;
    std::size_t shown;
  };
  // 300 − 44 − 12 leaves 244 for the name: 30 characters of 8 points a line.
  const std::string name(100, 'n');
  // At 30 characters a line, 100 need four lines; with no limit all four show, and a limit of 2
  // cuts the name there.
  for (const Case c : {Case{std::nullopt, 4}, Case{2, 2}}) {
    ui::testkit::ViewFixture f;
    MVChallengeIdentity row = identity(name);
    row.nameLines = c.lines;
    ui::Harness h = f.show(ui::View(row).accessibilityIdentifier("row"), {.size = {300, 400}});
    EXPECT_EQ(h.get(Query::text(name)).linesShown().size(), c.shown);
    // The name starts after the tile and its gap, 44 + 12 = 56, however many lines it takes.
    EXPECT_EQ(h.get(Query::text(name)).frame().x, 56);
    EXPECT_GT(h.get(Query::testId("row")).frame().height, 44);
  }
}

// Two checks in one: the row puts its chevron on the trailing side in both directions, and the
// chevron itself is mirrored. The first alone would pass with a chevron that moved but kept
// pointing right.
TEST(ChallengeIdentityTest, TheChevronComesOnlyWithItsFlagAndPointsBackInRightToLeft) {
  ui::testkit::ViewFixture f;
  const MVChallengeIdentity plain = identity("Walk");
  ui::Harness without = f.show(plain, {.size = {300, 100}});
  const std::size_t plainStrokes = drawnStrokes(without).size();
  MVChallengeIdentity expected = plain;
  expected.chevron = true;
  // This returns a changed copy, as plain is const; the checks after it make sure that the name
  // and tile size came along.
  const MVChallengeIdentity chevroned = plain.withChevron();
  EXPECT_TRUE(chevroned.chevron);
  EXPECT_EQ(chevroned.name, plain.name);
  EXPECT_EQ(chevroned.tileSize, plain.tileSize);
  for (const auto direction :
       {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
    ui::Harness h = f.show(chevroned, {.size = {300, 100}, .direction = direction});
    const auto strokes = drawnStrokes(h);
    ASSERT_GT(strokes.size(), plainStrokes);
    const ui::Rect chevron = strokes.back().bounds;  // the row's last piece
    const bool trailing = direction == ui::LayoutDirection::leftToRight;
    // 150 is the middle of the 300-wide row, so the chevron's left edge must lie right of it in
    // left to right and not in right to left.
    EXPECT_EQ(chevron.x > 150, trailing);
  }
  // The chevron's point, the part of its line level with its middle, lies on the trailing side
  // of its box: on the right, or on the left in right to left.
  const auto pointX = [&f](ui::LayoutDirection d) {
    // Finds the vertex of the drawn line nearest to mid-height and returns its distance from the
    // centre of the line's bounds, positive to the right. A chevron has its point at that height
    // and its two ends at the top and bottom.
    ui::Harness h = f.show(MVChallengeChevron{}, {.size = {20, 20}, .direction = d});
    for (const auto& i : h.displayList())
      if (const auto* s = std::get_if<ui::StrokeItem>(&i.content)) {
        // The item's transform has to be applied first, since the mirroring may lie there and not
        // in the path.
        const ui::Path line = s->path.transformed(i.transform);
        const double mid = line.bounds().y + line.bounds().height / 2;
        // Starts absurdly far down so that the first real vertex replaces it.
        ui::Point level{0, 1e9};
        for (const auto& poly : line.flattened())
          for (const ui::Point p : poly)
            if (std::abs(p.y - mid) < std::abs(level.y - mid)) level = p;
        return level.x - (line.bounds().x + line.bounds().width / 2);
      }
    // With no stroke drawn the result is 0, which fails both checks below, as each needs the point
    // more than 1 off centre.
    return 0.0;
  };
  EXPECT_GT(pointX(ui::LayoutDirection::leftToRight), 1);
  EXPECT_LT(pointX(ui::LayoutDirection::rightToLeft), -1);
}

}  // namespace
}  // namespace MarvaneChallengeCards
