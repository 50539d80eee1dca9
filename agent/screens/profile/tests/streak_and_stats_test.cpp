// The flame streak tile (its looks: resting, gold, waiting, from a motion; colours and the
// mixed edge; reels; the pulse; the chip's pose and corner; what it reads), the best-ever
// chip, the person name, the stat tiles and the scheme swatch.

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/profile_colors.hpp"
#include "agent/screens/profile/best_ever_chip.hpp"
#include "agent/screens/profile/flame_streak_tile.hpp"
#include "agent/screens/profile/person_name.hpp"
#include "agent/screens/profile/profile_stats.hpp"
#include "agent/screens/profile/scheme_swatch.hpp"
#include "agent/screens/profile/stat_tile.hpp"
#include "agent/ui/locale_environment.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneProfile {
namespace {

namespace MVColor = MarvaneDesign::MVColor;
namespace MVFlameColor = MarvaneDesign::MVFlameColor;
using ui::Query;
using Reveal = MVFlameStreakTile::Reveal;

struct StreakTileTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  // Shared between the test and the tile, so a look set here reaches the tile that is shown. Each
  // test gets a new one with no look set.
  std::shared_ptr<MVFlameMotion> motion = std::make_shared<MVFlameMotion>();

  // Without a motion the pointer is null and the tile has only its own values to show.
  MVFlameStreakTile tile(bool legend, Reveal reveal = Reveal::shown, bool withMotion = true) {
    return {.value = "41",
            .label = "day streak",
            .best = "Best ever",
            .legend = legend,
            .reveal = reveal,
            .motion = withMotion ? motion : nullptr};
  }
  // The tile gets a frame of 300 by 100 whatever the window's size; the chip's expected place is
  // worked out from that 300.
  ui::Harness show(ui::View v, ui::ColorScheme scheme = ui::ColorScheme::light) {
    ui::EnvironmentValues env;
    env.set<ui::UserLocaleKey>("en_US");
    return f.show(ui::View(v).frame(300, 100),
                  {.size = {400, 300}, .appearance = scheme, .environment = env});
  }
};

// Waiting comes first, then a look set on the motion, then the resting look. The order of the
// checks matters, because a look once set on the motion stays for all the lines after it.
TEST_F(StreakTileTest, TheLookIsWaitingThenTheMotionsThenResting) {
  const auto zero = std::string("0");
  EXPECT_EQ(tile(false, Reveal::waiting).look(zero).number, "0");
  const auto legendWait = tile(true, Reveal::waiting).look(zero);
  // An assertion that stops the test, since the reels are dereferenced right after it.
  ASSERT_TRUE(legendWait.reels);
  // "41" has two characters, so it gets two reels.
  EXPECT_EQ(legendWait.reels->size(), 2u);
  EXPECT_FALSE((*legendWait.reels)[0].shown);
  EXPECT_EQ(legendWait.gold, 0);
  EXPECT_EQ(legendWait.chip, MVBestEverPose::hidden());
  // No look has been set on the motion yet, so this is the resting look, which for a legend is
  // fully gold.
  EXPECT_EQ(tile(true).look(zero).gold, 1);
  motion->tile.set(MVFlameTileLook{.number = "7", .gold = 0.3});
  EXPECT_EQ(tile(true).look(zero).number, "7");
  EXPECT_EQ(tile(true, Reveal::waiting).look(zero).gold, 0);  // waiting wins over the motion
  // One reel per user-perceived character.
  MVFlameStreakTile flagged = tile(true, Reveal::waiting);
  // Four code points but two characters to a reader: a 1 with a combining accent, and a flag made
  // of two regional indicators. Counting code points would give 4 reels, and counting bytes even
  // more.
  flagged.value = "1\u0301\U0001F1E9\U0001F1EA";
  EXPECT_EQ(flagged.look(zero).reels->size(), 2u);
}

// The turn to gold needs strictly more than half: 0.5 keeps the plain badge and 0.51 changes it.
// Badge and count switch at once, while the edge mixes gradually.
TEST_F(StreakTileTest, GoldTurnsTheBadgeAndCountPastHalfAndMixesTheEdge) {
  struct Case {
    double gold;
    bool goldBadge;
  } cases[] = {{0, false}, {0.5, false}, {0.51, true}, {1, true}, {3, true}};
  for (const Case& c : cases) {
    motion->tile.set(MVFlameTileLook{.gold = c.gold});
    ui::Harness h = show(tile(false));
    const auto badge = h.get(Query::testId("streak-badge")).fillColor()->hex();
    EXPECT_EQ(badge,
              c.goldBadge ? "#5A4210" : MVColor::leafTint.resolve(ui::ColorScheme::light).hex())
        << c.gold;
    EXPECT_EQ(h.get(Query::testId("streak-count")).textColor()->hex(),
              c.goldBadge ? MVColor::sunInk.resolve(ui::ColorScheme::light).hex()
                          : MVColor::text.resolve(ui::ColorScheme::light).hex());
    const auto edge = h.get(Query::testId("streak-lip")).fillColor()->hex();
    // A gold of 3 is held to 1, so its edge is the same full gold as in the case before it.
    const double k = std::min(c.gold, 1.0);
    EXPECT_EQ(edge,
              ui::mix(MVColor::line, MVFlameColor::gold, k).resolve(ui::ColorScheme::light).hex());
  }
  motion->tile.set(MVFlameTileLook{.gold = 1});
  ui::Harness dark = show(tile(false), ui::ColorScheme::dark);
  // In the dark scheme the gold count has a colour of its own, written out here as hex.
  EXPECT_EQ(dark.get(Query::testId("streak-count")).textColor()->hex(), "#FFDC7A");
}

TEST_F(StreakTileTest, ReelsShiftHideAndBlurTheirGlyphs) {
  motion->tile.set(MVFlameTileLook{
      .number = "99",
      .reels = std::vector<MVFlameReel>{{"4", 1, true, true}, {"1", 0, false, false}}});
  ui::Harness h = show(tile(false));
  // When a look has reels they take the place of the number, so the "99" set beside them is not
  // drawn.
  EXPECT_FALSE(h.find(Query::text("99")));
  EXPECT_EQ(h.count(Query::testId("streak-reel")), 2u);
  // The reel carrying a 1 is drawn 29.4 along y from its place; the move is in the draw transform.
  EXPECT_NEAR(h.get(Query::testId("streak-reel", 0)).drawTransform().ty, 29.4, 1e-9);
  EXPECT_EQ(h.get(Query::testId("streak-reel", 1)).opacity(), 0);
  EXPECT_GT(h.get(Query::testId("streak-reel", 1)).frame().width, 0);  // keeps its width
}

TEST_F(StreakTileTest, ThePulseGrowsTheTileButNotTheChipWhosePoseIsClamped) {
  motion->tile.set(MVFlameTileLook{.bump = 1, .chip = {1.4, -4, 1}});
  ui::Harness h = show(tile(false));
  // A full bump of 1 makes the face 7% larger.
  EXPECT_NEAR(h.get(Query::testId("streak-face")).drawTransform().a, 1.07, 1e-9);
  // The pose asks for 1.4 and is drawn at 1; further down, -0.2 is drawn at 0.
  EXPECT_EQ(h.get(Query::testId("streak-chip")).opacity(), 1);
  // It hangs 6 past the trailing edge and 10 above the top.
  const ui::Rect chip = h.get(Query::testId("streak-chip")).frame();
  EXPECT_EQ(chip.maxX(), 300 + 6);
  EXPECT_EQ(chip.y, -10);
  motion->tile.set(MVFlameTileLook{.chip = {-0.2, -4, 1}});
  ui::Harness hidden = show(tile(false));
  // The hidden chip is still in the tree, only transparent; a tile without a best has no chip at
  // all.
  EXPECT_EQ(hidden.get(Query::testId("streak-chip")).opacity(), 0);
}

TEST_F(StreakTileTest, TheTileReadsAsOneAndIsBuiltOnlyForItsOwnChannel) {
  ui::Harness h = show(tile(false));
  // Value, label and best are joined with commas into one label, in that order.
  EXPECT_TRUE(h.find(Query::label("41, day streak, Best ever")));
  // The nudges and the shake are channels of the same motion, but setting them must not make the
  // tile build again. They are tried before the tile's own channel, because once that is set the
  // harness needs an update anyway.
  motion->nudges.set({4});
  motion->shake.set({2, 2});
  EXPECT_FALSE(h.needsUpdate());
  motion->tile.set(MVFlameTileLook{.number = "42"});
  EXPECT_TRUE(h.needsUpdate());
  MVFlameStreakTile plain = tile(false, Reveal::shown, false);
  // Without a best both the chip and the last part of the spoken label go.
  plain.best.reset();
  ui::Harness bare = show(plain);
  EXPECT_TRUE(bare.find(Query::label("41, day streak")));
  EXPECT_FALSE(bare.find(Query::testId("streak-chip")));
}

TEST_F(StreakTileTest, TheChipSpeaksItsWordsAndKeepsSevenLeftNineRightEitherWay) {
  for (const auto direction :
       {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
    ui::Harness h =
        f.show(MVBestEverChip{.words = "Best ever"}, {.size = {300, 100}, .direction = direction});
    EXPECT_TRUE(h.find(Query::label("Best ever")));
    const ui::Rect fill = h.get(Query::testId("chip-fill")).frame();
    const ui::Rect words = h.get(Query::kind("text")).frame();
    // The insets belong to the left and right sides and don't mirror. Left to right, the words'
    // right edge is checked against the 9; right to left, their left edge against the 7.
    if (direction == ui::LayoutDirection::leftToRight) {
      EXPECT_EQ(words.maxX(), fill.maxX() - 9);
    } else {
      EXPECT_EQ(words.x, fill.x + 7);
    }
  }
}

TEST(PersonNameTest, TheNameIsAHeaderOfTwoLinesAtMostWithOptionalLines) {
  ui::testkit::ViewFixture f;
  ui::Harness alone = f.show(MVPersonName{.name = "Maya"}, {.size = {300, 300}});
  // The lines that aren't set leave no empty text behind.
  EXPECT_EQ(alone.count(Query::kind("text")), 1u);
  EXPECT_TRUE(
      ui::has(alone.get(Query::label("Maya")).element().traits, ui::AccessibilityTrait::header));
  // A hundred letters without a space can't fit in the 300 given, so the name has to wrap, and it
  // stops at two lines.
  const std::string longName(100, 'm');
  ui::Harness full = f.show(MVPersonName{.name = longName, .since = "Since March", .you = "You"},
                            {.size = {300, 400}});
  EXPECT_EQ(full.get(Query::text(longName)).linesShown().size(), 2u);
  EXPECT_EQ(full.get(Query::text("You")).textColor()->hex(),
            MVColor::personInk.resolve(ui::ColorScheme::light).hex());
}

TEST(ProfileStatsTest, TilesInARowStandAsTallAsTheTallestOnLipsThatLineUp) {
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(mvProfileStats({MVProfileStat{.systemImage = "flame", .value = "41", .label = "days"},
                             MVProfileStat{.systemImage = "star",
                                           .value = "7",
                                           .label = "badges earned over a very long while"}}),
             {.size = {360, 400}});
  const ui::Rect a = h.get(Query::testId("stat-face", 0)).frame();
  const ui::Rect b = h.get(Query::testId("stat-face", 1)).frame();
  // Only the second label is long enough to wrap, so equal heights mean that the shorter tile was
  // stretched to match it.
  EXPECT_EQ(a.height, b.height);
  EXPECT_EQ(h.get(Query::testId("stat-lip", 0)).frame().maxY(),
            h.get(Query::testId("stat-lip", 1)).frame().maxY());
  EXPECT_EQ(h.get(Query::text("days")).textColor()->hex(),
            MVColor::text3.resolve(ui::ColorScheme::light).hex());
}

TEST(StatTileTest, ALongLabelShrinksThenCutsToOneLine) {
  ui::testkit::ViewFixture f;
  const std::string label(80, 'l');
  ui::Harness h = f.show(MVStatTile{.value = "212", .label = label, .systemImage = "calendar"},
                         {.size = {300, 200}});
  // The query still finds the text by its full label, although only one line of it is shown.
  EXPECT_EQ(h.get(Query::text(label)).linesShown().size(), 1u);
  // One child means that the tile's icon, value and label are read as a single element.
  EXPECT_EQ(h.accessibilityTree().children.size(), 1u);
}

TEST(SchemeSwatchTest, SelectingThickensTheBorderInksTheNameAndAddsTheCheck) {
  ui::testkit::ViewFixture f;
  for (const bool selected : {false, true}) {
    ui::Harness h = f.show(MVSchemeSwatch{.name = "Dark", .selected = selected});
    // The border goes from 2 to 2.5 when selected.
    EXPECT_EQ(h.get(Query::testId("swatch-border")).stroke()->style.lineWidth, selected ? 2.5 : 2);
    EXPECT_EQ(h.find(Query::testId("swatch-check")).has_value(), selected);
    EXPECT_EQ(h.get(Query::text("Dark")).textColor()->hex(),
              (selected ? MVColor::ink : MVColor::text2).resolve(ui::ColorScheme::light).hex());
    EXPECT_EQ(
        ui::has(h.accessibilityTree().children.at(0).traits, ui::AccessibilityTrait::selected),
        selected);
    // The page keeps its place and size in both rounds, so selecting a swatch doesn't move it.
    EXPECT_EQ(h.get(Query::testId("swatch-page")).frame(), (ui::Rect{0, 0, 72, 56}));
  }
}

}  // namespace
}  // namespace MarvaneProfile
