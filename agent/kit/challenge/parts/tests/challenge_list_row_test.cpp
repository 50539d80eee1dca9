// The challenges tab's chrome: the tab bar, the list row, the section header, the lead tile
// and the row press.

#include "agent/kit/challenge/parts/challenge_list_row.hpp"

#include <gtest/gtest.h>

#include <string>

#include "agent/kit/design/tokens/challenge_colors.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// A clear square of 20 points stands in for the lead, trail and action views: its fixed width lets
// the tests work out the offsets around it, and its identifier lets them find it.
ui::View square(const std::string& id) {
  return ui::View(ui::Color::clear()).frame(20, 20).accessibilityIdentifier(id);
}

// The identifier sits on the whole row, so its frame can be measured apart from those of its texts
// and squares.
ui::View listRow(std::string title, std::optional<std::string> sub) {
  return ui::View(MVChallengeListRow{.title = std::move(title),
                                     .sub = std::move(sub),
                                     .lead = square("lead"),
                                     .trail = square("trail")})
      .accessibilityIdentifier("row");
}

// At scale 1 the two lines need 18.176 + 2 + 16.068 = 36.244 points, so the least height of 44
// decides. At scale 1.5 they need 53.366 and the row grows; the gap of 2 between them does not
// scale with the text.
TEST(ChallengeListRowTest, TheRowKeepsItsLeastHeightAndItsTitleWrapsAtBothWidths) {
  struct Case {
    double width;
    double textScale;
    std::optional<std::string> sub;
    double height;
  };
  // Title 16 on a 20-point line (the face's own is 21.824): 18.176; the sub line 13 on
  // 17.55: 16.068, 2 below the title. A title of 40 characters (320 wide at 16) wraps.
  const std::string longTitle(40, 'w');
  const Case cases[] = {{390, 1, std::nullopt, 44},
                        {390, 1, "Day 4", 44},
                        {200, 1, std::nullopt, 44},
                        {390, 1.5, "Day 4", 2 + 1.5 * (18.176 + 16.068)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(listRow("Walk", c.sub), {.size = {c.width, 200}, .textScale = c.textScale});
    EXPECT_NEAR(h.get(Query::testId("row")).frame().height, c.height, 1e-6);
    EXPECT_EQ(h.get(Query::testId("row")).frame().width, c.width);
    // The trail ends flush with the row's edge, whatever the width.
    EXPECT_EQ(h.get(Query::testId("trail")).frame().x, c.width - 20);
    // The lead's 20 points and a gap of 12 come before the title.
    EXPECT_EQ(h.get(Query::text("Walk")).frame().x, 32);
    EXPECT_EQ(h.count(Query::text("Day 4")), c.sub ? 1u : 0u);
  }
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(listRow(longTitle, "Day 4"), {.size = {200, 300}});
  // 200 − 2 × (20 + 12) leaves 136: 17 characters a line, three lines of 20.
  EXPECT_EQ(h.get(Query::text(longTitle)).linesShown().size(), 3u);
  // The three title lines take 60 less the 1.824 by which the face's own line exceeds 20, then the
  // gap and the sub line follow: 76.244 in all.
  EXPECT_NEAR(h.get(Query::testId("row")).frame().height, 60 - 1.824 + 2 + 16.068, 1e-6);
}

// The expected colours are resolved from the tokens for each appearance, so a colour fixed for
// light alone would fail in the dark pass. The faces are checked in both passes as well.
TEST(ChallengeListRowTest, RowTextsTakeTheTextTokensInBothAppearances) {
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(listRow("Walk", "Day 4"), {.appearance = scheme});
    EXPECT_EQ(*h.get(Query::text("Walk")).textColor(), MVColor::text.resolve(scheme));
    EXPECT_EQ(*h.get(Query::text("Day 4")).textColor(), MVColor::text3.resolve(scheme));
    EXPECT_EQ(h.get(Query::text("Walk")).font()->face, "Nunito-Black");
    EXPECT_EQ(h.get(Query::text("Day 4")).font()->face, "Nunito-Bold");
  }
}

TEST(ChallengeListRowTest, TheTabBarShrinksItsTitleBeforeCuttingItAndNamesItAHeader) {
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(ui::View(MVChallengeTabBar{.title = "Challenges", .actions = square("actions")})
                 .accessibilityIdentifier("bar"),
             {.size = {390, 200}});
  EXPECT_EQ(h.get(Query::testId("bar")).frame().height, 56);
  // A margin of 16 and the square's own 20 points lie between this x and the bar's edge, while the
  // title's margin on the other side is 20.
  EXPECT_EQ(h.get(Query::testId("actions")).frame().x, 390 - 16 - 20);
  EXPECT_EQ(h.get(Query::text("Challenges")).frame().x, 20);
  EXPECT_TRUE(h.get(Query::text("Challenges")).element().hasTrait(ui::AccessibilityTrait::header));
  EXPECT_DOUBLE_EQ(h.get(Query::text("Challenges")).font()->size, 26);

  // 30 characters at 13 points are 390 wide; 198 of room take about 0.7 of the size.
  const std::string longTitle(30, 'x');
  ui::Harness narrow =
      f.show(MVChallengeTabBar{.title = longTitle, .actions = square("a")}, {.size = {250, 200}});
  const ui::Found title = narrow.get(Query::text(longTitle));
  // A single line shows that the title was scaled and not wrapped; the size expected below is 18.2
  // points.
  EXPECT_EQ(title.linesShown().size(), 1u);
  EXPECT_NEAR(title.font()->size, 26 * 0.7, 0.05);
}

// The words and the callback are each left out once, and either gap must hide the link. The
// counter lives outside the loop, so its final value covers the three cases together.
TEST(ChallengeSectionHeaderTest, ALinkShowsOnlyWithItsWordsAndItsAction) {
  int links = 0;
  struct Case {
    std::optional<std::string> link;
    bool action;
    bool shown;
  };
  for (const Case& c : {Case{"See all", true, true}, Case{"See all", false, false},
                        Case{std::nullopt, true, false}}) {
    ui::testkit::ViewFixture f;
    std::function<void()> onLink;
    // Without an action the function stays empty, which is how the header is told that there is
    // nothing to call.
    if (c.action) onLink = [&] { ++links; };
    ui::Harness h = f.show(
        ui::View(MVChallengeSectionHeader{.title = "Yours", .link = c.link, .onLink = onLink})
            .accessibilityIdentifier("header"),
        {.size = {300, 100}});
    EXPECT_EQ(h.count(Query::text("See all")), c.shown ? 1u : 0u);
    // The header is 24 high with or without the link, so hiding the link does not move what lies
    // below.
    EXPECT_EQ(h.get(Query::testId("header")).frame().height, 24);
    EXPECT_TRUE(h.get(Query::text("Yours")).element().hasTrait(ui::AccessibilityTrait::header));
    // The checks below look the link up and tap it, which makes sense only where it is on screen.
    if (!c.shown) continue;
    EXPECT_EQ(h.get(Query::text("See all")).frame().maxX(), 300);
    EXPECT_EQ(*h.get(Query::text("See all")).textColor(),
              MVColor::ink.resolve(ui::ColorScheme::light));
    h.tap(Query::text("See all"));
  }
  EXPECT_EQ(links, 1);
}

// The lead and trail are empty views here, so the title is the row's only visible content and the
// rest of its width is blank.
TEST(ChallengeRowPressTest, APressTicksOnceOnTheWayDownAndTheWholeFrameTakesIt) {
  ui::testkit::ViewFixture f;
  int opened = 0;
  ui::Harness h =
      f.show(ui::Button(ui::View(MVChallengeListRow{
                            .title = "Walk", .lead = ui::EmptyView(), .trail = ui::EmptyView()}),
                        [&] { ++opened; })
                 .buttonStyle(MVChallengeRowPress{})
                 .accessibilityIdentifier("row"),
             {.size = {320, 100}});
  h.press(Query::testId("row"));
  // The haptic is compared before the release, which pins it to the way down; the size check after
  // the release shows that letting go adds no second one.
  EXPECT_EQ(f.haptics.played, std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection});
  h.release(Query::testId("row"));
  EXPECT_EQ(f.haptics.played.size(), 1u);
  // Empty space beside the title is part of the row.
  ui::InputRouter& input = h.input();
  // The point is 20 short of the right edge of the 320-wide row and halfway down its 44 points,
  // far beyond the end of the short title.
  input.pointerDown({300, 22}, 0);
  input.pointerUp({300, 22}, 0);
  h.update();
  EXPECT_EQ(opened, 1);
}

// The plus tile has its own tint, ink and a glyph of 22; the golden, medal and trophy tiles share
// one tint, amber ink and a glyph of 24, and differ only in icon. Each tile is shown in both
// appearances.
TEST(ChallengeLeadTileTest, ReadyMadeTilesTakeTheirTintsAndHideFromAccessibility) {
  struct Case {
    MVChallengeLeadTile tile;
    MVChallengeIcon icon;
    ui::Color fill;
    ui::Color ink;
    double glyph;
  };
  const Case cases[] = {
      {MVChallengeLeadTile::plus(), MVChallengeIcon::plus, MVColor::brandTint, MVColor::ink, 22},
      {MVChallengeLeadTile::golden(MVChallengeIcon::flag), MVChallengeIcon::flag, MVColor::sunTint,
       MVChallengeColor::amber, 24},
      {MVChallengeLeadTile::medal(), MVChallengeIcon::medal, MVColor::sunTint,
       MVChallengeColor::amber, 24},
      {MVChallengeLeadTile::trophy(), MVChallengeIcon::trophy, MVColor::sunTint,
       MVChallengeColor::amber, 24}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.tile.icon, c.icon);
    EXPECT_EQ(c.tile.glyph, c.glyph);
    for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
      ui::testkit::ViewFixture f;
      ui::Harness h =
          f.show(ui::View(c.tile).accessibilityIdentifier("tile"), {.appearance = scheme});
      EXPECT_EQ(h.get(Query::testId("tile")).frame(), ui::Rect(0, 0, 44, 44));
      EXPECT_EQ(*h.get(Query::testId("tile")).fillColor(), c.fill.resolve(scheme));
      const auto stroke = h.get(Query::testId("tile")).stroke();
      // Stops the test here when there is no stroke, because the next line dereferences the
      // optional.
      ASSERT_TRUE(stroke.has_value());
      EXPECT_EQ(ui::solidColor(stroke->paint), c.ink.resolve(scheme));
      // The tile is the only view shown, so an empty tree means that neither its fill nor its icon
      // is announced.
      EXPECT_TRUE(h.accessibilityTree().children.empty());
    }
  }
}

}  // namespace
}  // namespace MarvaneDesign
