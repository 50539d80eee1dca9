// The achievement badge: its frame, its metal, the layers that appear by size and rarity, the
// tilt's shifts, the emblems' sizes and colours, and the padlock of a locked badge.

#include "agent/kit/challenge/badge.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <variant>

#include "agent/kit/challenge/badge_emblems.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

// One fill of the display list, cut down to its paint and its place. The tests below pick fills by
// index, which is their place in the drawing order: 0 is the ground shadow, 1 the edge, 2 the rim
// and 4 the face, so a new layer drawn before these shifts the indices.
struct BadgeFill {
  ui::Paint paint;
  ui::Rect bounds;  // in window points
};

// Walks the display list in order. Each path goes through its item's transform before it is
// measured, so the bounds include the badge's scale and tilt shifts. Groups and clips are not
// applied: a fill counts with its full bounds even where a mask would cut it.
std::vector<BadgeFill> badgeFills(ui::Harness& h) {
  std::vector<BadgeFill> out;
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      out.push_back({fill->paint, fill->path.transformed(item.transform).bounds()});
  return out;
}

// The pointers reach into the harness's display list and own nothing, so the harness has to
// outlive them.
std::vector<const ui::TextItem*> badgeTexts(ui::Harness& h) {
  std::vector<const ui::TextItem*> out;
  for (const auto& item : h.displayList())
    if (const auto* text = std::get_if<ui::TextItem>(&item.content)) out.push_back(text);
  return out;
}

// Compares the hex text exactly, alpha digits included: "#FFFFFF" does not count a ray of
// "#FFFFFF13". Gradients have no solid colour and are passed over.
std::size_t countSolid(const std::vector<BadgeFill>& fills, const std::string& hex) {
  std::size_t n = 0;
  for (const BadgeFill& f : fills)
    if (const auto c = ui::solidColor(f.paint); c && c->hex() == hex) ++n;
  return n;
}

// Lets one table of hex strings check gradients and solid paints alike. The paint has to be
// linear, radial or solid, and a gradient needs at least one stop, since at(0) throws on none.
std::string firstStop(const ui::Paint& p) {
  if (const auto* l = std::get_if<ui::ResolvedLinear>(&p)) return l->stops.at(0).color.hex();
  if (const auto* r = std::get_if<ui::ResolvedRadial>(&p)) return r->stops.at(0).color.hex();
  return ui::solidColor(p)->hex();
}

// The badge the tests start from; they then overwrite the face, earned, tilt or motion they are
// about.
MVBadge daysBadge(double size, MVBadgeRarity rarity = MVBadgeRarity::standard) {
  return {.face = MVBadgeDays{"30", "days"},
          .rarity = rarity,
          .size = size,
          .description = "30 days clean"};
}

// The height is 9/7 of the width, rounded to a whole point: 84 gives exactly 108, while 100 gives
// 128.57 and so 129.
TEST(BadgeTest, IsSizeWideAndItsDesignTallAndReadAsOneImageOfItsDescription) {
  struct Case {
    double size;
    double height;
  };
  // The text scale of 1.5 is there to show that a larger text setting does not grow the frame.
  for (const Case c : {Case{84, 108}, Case{100, 129}, Case{168, 216}, Case{56, 72}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(daysBadge(c.size), {.size = {300, 300}, .textScale = 1.5});
    const auto& tree = h.accessibilityTree();
    ASSERT_EQ(tree.children.size(), 1u) << c.size;
    const ui::AccessibilityElement& badge = tree.children[0];
    EXPECT_EQ(badge.label, "30 days clean");
    EXPECT_TRUE(badge.hasTrait(ui::AccessibilityTrait::image));
    EXPECT_TRUE(badge.children.empty());
    EXPECT_EQ(badge.frame, ui::Rect(0, 0, c.size, c.height)) << c.size;
    EXPECT_EQ(MVBadge::height(c.size), c.height);
  }
  // A negative size gives a height of 0 rather than a negative one.
  EXPECT_EQ(MVBadge::height(-4), 0);
}

// Raw values run from 0 to 3 in rising rarity; one below or above gives nullopt instead of being
// clamped to the nearest rarity.
TEST(BadgeTest, RaritiesComeFromTheirRawValuesInOrder) {
  EXPECT_EQ(badgeRarity(0), MVBadgeRarity::standard);
  EXPECT_EQ(badgeRarity(3), MVBadgeRarity::legendary);
  EXPECT_EQ(badgeRarity(4), std::nullopt);
  EXPECT_EQ(badgeRarity(-1), std::nullopt);
  EXPECT_LT(MVBadgeRarity::standard, MVBadgeRarity::rare);
  EXPECT_LT(MVBadgeRarity::epic, MVBadgeRarity::legendary);
  EXPECT_EQ(badgeTint(MVBadgeRarity::rare).resolve(ui::ColorScheme::light).hex(), "#8FD3FF");
  EXPECT_EQ(MVBadgeFace(MVBadgeDays{"7", "days"}), MVBadgeFace(MVBadgeDays{"7", "days"}));
  EXPECT_NE(MVBadgeFace(MVBadgeDays{"7", "days"}), MVBadgeFace(MVBadgeDays{"7", "weeks"}));
  EXPECT_EQ(MVBadgeFace(MVBadgeTrophy{}), MVBadgeFace(MVBadgeTrophy{}));
  // Two faces of different kinds differ even when they carry the same text.
  EXPECT_NE(MVBadgeFace(MVBadgeFlag{"7"}), MVBadgeFace(MVBadgeDays{"7", ""}));
}

// The rim's gradient opens with the metal's light; the ground shadow darkens in the dark.
TEST(BadgeTest, EarnedBadgesWearTheirRarityAndLockedOnesThePewterOfTheAppearance) {
  // The locked cases take a legendary and a rare badge, yet their light is pewter, so the rarity
  // must not show through. The shadow's alpha is 3D in light, 61/255 or about 24 %, and 80 in
  // dark, 128/255 or about 50 %.
  struct Case {
    MVBadgeRarity rarity;
    bool earned;
    ui::ColorScheme scheme;
    const char* light;
    const char* shadow;
  };
  for (const Case c : {
           Case{MVBadgeRarity::standard, true, ui::ColorScheme::light, "#FFE6C9", "#0000003D"},
           Case{MVBadgeRarity::rare, true, ui::ColorScheme::dark, "#E8F7FF", "#00000080"},
           Case{MVBadgeRarity::epic, true, ui::ColorScheme::light, "#F1EAFF", "#0000003D"},
           Case{MVBadgeRarity::legendary, true, ui::ColorScheme::dark, "#FFF8DC", "#00000080"},
           Case{MVBadgeRarity::legendary, false, ui::ColorScheme::light, "#F8F7FA", "#0000003D"},
           Case{MVBadgeRarity::rare, false, ui::ColorScheme::dark, "#6F6893", "#00000080"},
       }) {
    ui::testkit::ViewFixture f;
    MVBadge badge = daysBadge(168, c.rarity);
    badge.earned = c.earned;
    ui::Harness h = f.show(badge, {.size = {300, 300}, .appearance = c.scheme});
    const auto fills = badgeFills(h);
    // Stops the test here if the badge drew too little, before fills[0] and fills[2] are read.
    ASSERT_GT(fills.size(), 5u);
    EXPECT_EQ(firstStop(fills[0].paint), c.shadow);
    EXPECT_EQ(firstStop(fills[2].paint), c.light) << static_cast<int>(c.rarity);
  }
}

// Rays are white at 7.5 %, sparkles and the padlock's body opaque white.
TEST(BadgeTest, RaysAndSparklesComeWithAMediumEarnedBadgeAndThePadlockWithALockedOne) {
  // An earned badge shows one sparkle for standard and rare, two for epic and three for legendary.
  // A locked badge has neither rays nor sparkles, so its single white fill is the padlock's body.
  struct Case {
    double size;
    MVBadgeRarity rarity;
    bool earned;
    std::size_t rays;
    std::size_t white;  // sparkles, or the padlock's body
    std::size_t discs;  // the padlock's disc and keyhole
  };
  // Sizes 40 and 39 sit on either side of the limit where rays and sparkles begin: at 39 even a
  // legendary badge has none. The padlock has no such limit and is still drawn at 20.
  for (const Case c : {Case{40, MVBadgeRarity::standard, true, 18, 1, 0},
                       Case{39, MVBadgeRarity::legendary, true, 0, 0, 0},
                       Case{84, MVBadgeRarity::rare, true, 18, 1, 0},
                       Case{84, MVBadgeRarity::epic, true, 18, 2, 0},
                       Case{84, MVBadgeRarity::legendary, true, 18, 3, 0},
                       Case{84, MVBadgeRarity::legendary, false, 0, 1, 2},
                       Case{20, MVBadgeRarity::standard, false, 0, 1, 2}}) {
    ui::testkit::ViewFixture f;
    MVBadge badge = daysBadge(c.size, c.rarity);
    badge.face = MVBadgeTrophy{};
    badge.earned = c.earned;
    ui::Harness h = f.show(badge, {.size = {300, 300}});
    const auto fills = badgeFills(h);
    // 7.5 % of 255 is 19.1, which is 13 in hex, so the rays are counted apart from the opaque
    // white.
    EXPECT_EQ(countSolid(fills, "#FFFFFF13"), c.rays) << c.size;
    EXPECT_EQ(countSolid(fills, "#FFFFFF"), c.white) << c.size;
    EXPECT_EQ(countSolid(fills, "#565266"), c.discs) << c.size;
  }
}

// The counts are those of the light padlock, one body and two discs; just the colours change, from
// #FFFFFF and #565266 to the two here.
TEST(BadgeTest, ThePadlockDarkensWithTheAppearance) {
  ui::testkit::ViewFixture f;
  MVBadge badge = daysBadge(84);
  badge.earned = false;
  ui::Harness h = f.show(badge, {.size = {300, 300}, .appearance = ui::ColorScheme::dark});
  const auto fills = badgeFills(h);
  EXPECT_EQ(countSolid(fills, "#120E2E"), 1u);
  EXPECT_EQ(countSolid(fills, "#3E3B4A"), 2u);
}

ui::Point centre(const ui::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// At 168 points a design unit is a point, so the shifts read in points.
TEST(BadgeTest, TiltMovesShadowEdgeLightAndSheenAndLeavesRimAndFaceInPlace) {
  // Draws the badge in a fixture of its own for each pose and returns the fills by value, so they
  // can be compared after the harness is gone.
  const auto drawn = [](ui::Point tilt) {
    ui::testkit::ViewFixture f;
    MVBadge badge = daysBadge(168);
    badge.tilt = tilt;
    ui::Harness h = f.show(badge, {.size = {300, 300}});
    return badgeFills(h);
  };
  const auto upright = drawn({0, 0});
  const auto tilted = drawn({1, 0});
  const auto nodded = drawn({0, 1});
  // The poses are compared index by index, which means something only if a tilt neither adds nor
  // drops a fill.
  ASSERT_EQ(upright.size(), tilted.size());
  const auto dx = [](const BadgeFill& a, const BadgeFill& b) {
    return centre(b.bounds).x - centre(a.bounds).x;
  };
  EXPECT_NEAR(dx(upright[0], tilted[0]), 6, 1e-9);   // ground shadow
  EXPECT_NEAR(dx(upright[1], tilted[1]), -7, 1e-9);  // edge
  // Upright, the edge hangs 8 points below the rim; a full nod lowers it by 2 more.
  EXPECT_NEAR(upright[1].bounds.y - upright[2].bounds.y, 8, 1e-9);
  EXPECT_NEAR(nodded[1].bounds.y - upright[1].bounds.y, 2, 1e-9);
  EXPECT_EQ(upright[2].bounds, tilted[2].bounds);  // rim
  EXPECT_EQ(upright[4].bounds, tilted[4].bounds);  // face
  const auto light = [](const BadgeFill& f) {
    return std::get<ui::ResolvedRadial>(f.paint).center;
  };
  // The face's outline stays put while the centre of its radial light travels 18 points for a full
  // tilt across and 12 for a full nod. std::get throws if the face is no longer painted with a
  // radial gradient.
  EXPECT_NEAR(light(tilted[4]).x - light(upright[4]).x, 18, 1e-9);
  EXPECT_NEAR(light(nodded[4]).y - light(upright[4]).y, 12, 1e-9);
  // The sheen is the one fill of the upright badge that a horizontal tilt carries 70 along.
  std::size_t sheens = 0;
  // Searches by movement, not by index, so the sheen may change its place in the drawing order.
  for (std::size_t i = 0; i < upright.size(); ++i)
    if (std::abs(dx(upright[i], tilted[i]) - 70) < 1e-9) ++sheens;
  EXPECT_EQ(sheens, 1u);
}

// The items of each layer a badge keeps the pixels of, in order.
std::vector<ui::DisplayList> keptLayers(const ui::DisplayList& list) {
  // depth is 0 outside a kept layer, 1 directly inside it and one more for each group nested
  // within. The layer's own begin and end are left out, those of nested groups are stored: begin
  // kept, fill, begin, fill, end, end gives one layer of four items.
  std::vector<ui::DisplayList> out;
  int depth = 0;
  for (const auto& item : list) {
    const auto* group = std::get_if<ui::BeginGroup>(&item.content);
    if (depth == 0 && group && group->keepsPixels) {
      out.emplace_back();
      depth = 1;
      continue;
    }
    if (depth == 0) continue;
    if (group) ++depth;
    // The decrement has to come before the test against 0, so that the end matching the kept
    // layer's begin closes it while an inner end falls through and is stored.
    if (std::holds_alternative<ui::EndGroup>(item.content) && --depth == 0) continue;
    out.back().push_back(item);
  }
  return out;
}

// A tilting badge (the showcase's) draws what does not move with the tilt into layers that keep
// their pixels, the same items whatever the tilt, so they are drawn once and only composited
// while it sways; it draws the very fills a still badge draws. A still badge keeps none.
TEST(BadgeTest, ATiltingBadgeKeepsWhatTheTiltLeavesAloneInLayersOfItsPixels) {
  // Returns copies of the display list and the fills, since the harness they come from ends with
  // the lambda.
  const auto drawn = [](ui::Point tilt, MVBadge::Motion motion) {
    ui::testkit::ViewFixture f;
    MVBadge badge = daysBadge(168, MVBadgeRarity::legendary);
    badge.tilt = tilt;
    badge.motion = motion;
    ui::Harness h = f.show(badge, {.size = {300, 300}});
    return std::pair{h.displayList(), badgeFills(h)};
  };
  // The still badge and the last one share a tilt, so their fills can be compared directly; the
  // two tilting badges differ in tilt alone, so a kept layer that depends on it would differ
  // between them.
  const auto [still, stillFills] = drawn({0.4, -0.2}, MVBadge::Motion::still);
  const auto [upright, uprightFills] = drawn({0, 0}, MVBadge::Motion::tilting);
  const auto [tilted, tiltedFills] = drawn({0.4, -0.2}, MVBadge::Motion::tilting);
  EXPECT_TRUE(keptLayers(still).empty());
  const auto keptUpright = keptLayers(upright), keptTilted = keptLayers(tilted);
  ASSERT_EQ(keptUpright.size(), 3u);  // the rim's face and groove; rays and gloss; the emblem
  ASSERT_EQ(keptTilted.size(), keptUpright.size());
  for (std::size_t k = 0; k < keptUpright.size(); ++k) {
    ASSERT_EQ(keptUpright[k].size(), keptTilted[k].size()) << k;
    for (std::size_t i = 0; i < keptUpright[k].size(); ++i)
      EXPECT_TRUE(keptUpright[k][i].drawsLike(keptTilted[k][i])) << k << ", " << i;
  }
  const auto isText = [](const ui::DisplayItem& item) {
    return std::holds_alternative<ui::TextItem>(item.content);
  };
  // Pins the order of the layers: the day count's text has to be in the third one.
  EXPECT_TRUE(std::any_of(keptTilted[2].begin(), keptTilted[2].end(), isText));
  // Grouping into kept layers must not change, drop or reorder a fill, so paints and bounds are
  // compared exactly.
  ASSERT_EQ(tiltedFills.size(), stillFills.size());
  for (std::size_t i = 0; i < stillFills.size(); ++i) {
    EXPECT_EQ(tiltedFills[i].paint, stillFills[i].paint) << i;
    EXPECT_EQ(tiltedFills[i].bounds, stillFills[i].bounds) << i;
  }
}

// The number shrinks with its length down to 44 points, which holds from four characters on; an
// empty number takes the size of a single character.
TEST(BadgeEmblemTest, NumbersAndUnitWordsTakeTheirPointSizes) {
  struct Case {
    std::size_t characters;
    double points;
  };
  for (const Case c :
       {Case{0, 76}, Case{1, 76}, Case{2, 68}, Case{3, 54}, Case{4, 44}, Case{9, 44}})
    EXPECT_EQ(badgeNumberSize(c.characters), c.points) << c.characters;
  // A unit up to 112 wide keeps 17 points. Beyond that it shrinks in proportion: 224 wide gives 17
  // × 112 / 224 = 8.5. A width that is not a number falls back to 17.
  EXPECT_EQ(badgeUnitSize(80), 17);
  EXPECT_EQ(badgeUnitSize(112), 17);
  EXPECT_DOUBLE_EQ(badgeUnitSize(224), 8.5);
  EXPECT_EQ(badgeUnitSize(std::nan("")), 17);
}

// Finds the first text whose first line is exactly s, or null. The number is drawn many times
// over, so for it this is just the earliest copy.
const ui::TextItem* textOf(const std::vector<const ui::TextItem*>& texts, const std::string& s) {
  for (const ui::TextItem* t : texts)
    if (!t->lines.empty() && t->lines[0].text == s) return t;
  return nullptr;
}

// The number is outlined by 17 copies twice in the edge colour, then drawn once as the mask of
// its gradient face.
TEST(BadgeEmblemTest, TheDayCountIsOutlinedInTheEdgeAndNamesItsUnitOnlyOnALargeBadge) {
  // The unit appears from a size of 56 up, and a unit of spaces counts as none. A locked badge
  // swaps the bronze inks for translucent pewter ones: D9 is about 85 % opaque, B3 about 70 %.
  struct Case {
    double size;
    bool earned;
    std::string unit;
    const char* edge;
    std::optional<std::string> unitInk;  // none: no unit drawn
  };
  for (const Case& c : {Case{56, true, "days", "#85461A", "#7A3F14"},
                        Case{55, true, "days", "#85461A", std::nullopt},
                        Case{168, true, "   ", "#85461A", std::nullopt},
                        Case{168, false, "days", "#CBC6DBD9", "#8E8A9CB3"}}) {
    ui::testkit::ViewFixture f;
    MVBadge badge = daysBadge(c.size);
    badge.face = MVBadgeDays{"30", c.unit};
    badge.earned = c.earned;
    ui::Harness h = f.show(badge, {.size = {300, 300}});
    const auto texts = badgeTexts(h);
    std::size_t edges = 0;
    for (const ui::TextItem* t : texts)
      if (t->lines.at(0).text == "30" && t->color.hex() == c.edge) ++edges;
    // 17 copies twice make 34; the copy that masks the gradient face is not in the edge colour and
    // stays out of the count.
    EXPECT_EQ(edges, 34u) << c.size;
    // Looked up in capitals although the face was given "days": the emblem uppercases its unit.
    const ui::TextItem* unit = textOf(texts, "DAYS");
    ASSERT_EQ(unit != nullptr, c.unitInk.has_value()) << c.size;
    if (unit) {
      EXPECT_EQ(unit->color.hex(), *c.unitInk);
      // The font reads 17 at a size of 56 as well as at 168, because emblem sizes are in design
      // units and do not include the badge's scale.
      EXPECT_EQ(unit->font.size, 17);
      EXPECT_NEAR(unit->styling.tracking, 0.12 * 17, 1e-9);
    }
  }
}

// The long unit is reduced until it fills the 112 units of its room, and the four characters of
// "1000" take 44 points.
TEST(BadgeEmblemTest, AUnitTooWideShrinksToItsRoomAndTheNumberFollowsItsLength) {
  ui::testkit::ViewFixture f;
  MVBadge badge = daysBadge(168);
  badge.face = MVBadgeDays{"1000", "consecutive days"};
  ui::Harness h = f.show(badge, {.size = {300, 300}});
  const auto texts = badgeTexts(h);
  const ui::TextItem* unit = textOf(texts, "CONSECUTIVE DAYS");
  ASSERT_NE(unit, nullptr);
  EXPECT_LT(unit->font.size, 17);
  EXPECT_NEAR(unit->width, 112, 0.5);
  const ui::TextItem* number = textOf(texts, "1000");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->font.size, 44);
  EXPECT_FALSE(number->font.relativeTo.has_value());  // a text size leaves emblems alone
}

// One or two characters take 30 points and three take 24. Unlike a day count's unit, the word
// keeps its case, so "1st" is looked up as given.
TEST(BadgeEmblemTest, AFlagWordTakesItsSizeByLengthAndABlankOneIsLeftOut) {
  struct Case {
    std::string word;
    std::optional<double> points;
  };
  for (const Case& c : {Case{"1", 30}, Case{"12", 30}, Case{"1st", 24}, Case{"  ", std::nullopt}}) {
    ui::testkit::ViewFixture f;
    MVBadge badge = daysBadge(168);
    badge.face = MVBadgeFlag{c.word};
    ui::Harness h = f.show(badge, {.size = {300, 300}});
    // The vector of pointers is a temporary, but the item found belongs to the harness and stays
    // valid after it.
    const ui::TextItem* word = textOf(badgeTexts(h), c.word);
    ASSERT_EQ(word != nullptr, c.points.has_value()) << c.word;
    if (word) {
      EXPECT_EQ(word->font.size, *c.points);
      EXPECT_EQ(word->color.hex(), "#85461A");
    }
  }
}

// The star is recognised by three things together: its colour, its centre on the badge's middle
// line at 168 / 2 = 84, and its height. 23.5172 is 13 × (1 + cos 36°), the height of an upright
// five-pointed star with an outer radius of 13.
TEST(BadgeEmblemTest, TheTrophyStarTakesTheFaceWhenEarnedAndTheShadedRimWhenLocked) {
  struct Case {
    bool earned;
    const char* star;
  };
  for (const Case c : {Case{true, "#FFB82E"}, Case{false, "#CBC6DBD9"}}) {
    ui::testkit::ViewFixture f;
    MVBadge badge = daysBadge(168, MVBadgeRarity::legendary);
    badge.face = MVBadgeTrophy{};
    badge.earned = c.earned;
    ui::Harness h = f.show(badge, {.size = {300, 300}});
    const auto fills = badgeFills(h);
    bool found = false;
    for (const BadgeFill& fill : fills)
      if (const auto col = ui::solidColor(fill.paint);
          col && col->hex() == c.star && std::abs(centre(fill.bounds).x - 84) < 1e-6 &&
          std::abs(fill.bounds.height - 23.5172) < 1e-3)
        found = true;
    EXPECT_TRUE(found) << c.earned;
  }
}

}  // namespace
}  // namespace MarvaneDesign
