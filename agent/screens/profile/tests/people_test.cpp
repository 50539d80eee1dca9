// The people card's tiles (counts ready, loading and unavailable, the new-followers dot, the
// press), the relation chip, the mascot sheet's actions, seen rows and previews.

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/profile/ember_sheet.hpp"
#include "agent/screens/profile/people_card.hpp"
#include "agent/screens/profile/seen_preview.hpp"
#include "agent/screens/profile/seen_row.hpp"
#include "agent/ui/locale_environment.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneProfile {
namespace {

namespace MVColor = MarvaneDesign::MVColor;
using Count = MVPeopleCard::Count;
using ui::Query;

struct PeopleTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::vector<MVPeopleCard::Cell> opened;

  ui::Harness show(ui::View v, ui::testkit::ShowOptions o = {}) {
    o.environment.set<ui::UserLocaleKey>("en_US");
    // A width of 320 is taken to mean that the caller gave no size, so a test that asks for
    // exactly 320 gets 390 × 400 as well. Use another width for a narrow view.
    if (o.size.width == 320) o.size = {390, 400};
    return f.show(v, o);
  }
  MVPeopleCard card(Count a, Count b, Count c, bool dot = false) {
    return {.friends = a,
            .followers = b,
            .following = c,
            .labels = {"Friends", "Followers", "Following"},
            .newFollowers = dot,
            .footnote = "Only you see these",
            .onOpen = [this](MVPeopleCard::Cell cell) { opened.push_back(cell); }};
  }
};

TEST_F(PeopleTest, EachCountShowsAndReadsItsOwnWay) {
  // One card holds all three states, so each tile is checked beside the others, as they would
  // stand on the page.
  ui::Harness h = show(card(Count::ready(1234), Count::loading(), Count::unavailable()));
  EXPECT_TRUE(h.find(Query::text("1,234")));
  EXPECT_EQ(h.get(Query::label("Friends")).element().value, "1,234");
  EXPECT_EQ(h.get(Query::label("Followers")).element().value, "Loading");
  // The unavailable count is drawn as an en dash but has an empty value, so the dash is never read
  // out as if it were a number.
  EXPECT_EQ(h.get(Query::label("Following")).element().value, "");
  EXPECT_TRUE(h.find(Query::text("\u2013")));
  EXPECT_EQ(h.count(Query::testId("people-loading")), 1u);
  // The loading tile keeps the room of a count it does not show.
  EXPECT_EQ(h.get(Query::text("0")).opacity(), 0);
  // All three tiles stand as tall as the tallest.
  const double tall = h.get(Query::testId("people-tile", 0)).frame().height;
  // The tiles are numbered in reading order: 0 friends, 1 followers, 2 following. The loading and
  // unavailable ones have to match the height of the first.
  EXPECT_EQ(h.get(Query::testId("people-tile", 1)).frame().height, tall);
  EXPECT_EQ(h.get(Query::testId("people-tile", 2)).frame().height, tall);
}

TEST_F(PeopleTest, OnlyTheFollowersTileWearsTheDot) {
  ui::Harness h = show(card(Count::ready(1), Count::ready(2), Count::ready(3), true));
  // The count is asserted first, because the lookups below rely on there being exactly one dot.
  ASSERT_EQ(h.count(Query::testId("people-dot")), 1u);
  const ui::Rect tile = h.get(Query::testId("people-tile", 1)).frame();
  const ui::Rect dot = h.get(Query::testId("people-dot")).frame();
  // The dot sits inside the tile, 8 points in from its right edge and 8 down from its top.
  EXPECT_EQ(dot.maxX(), tile.maxX() - 8);
  EXPECT_EQ(dot.y, tile.y + 8);
  ui::Harness none = show(card(Count::ready(1), Count::ready(2), Count::ready(3)));
  EXPECT_EQ(none.count(Query::testId("people-dot")), 0u);
}

TEST_F(PeopleTest, ATapOpensItsCellAndThePressShrinksAndTicks) {
  ui::Harness h = show(card(Count::ready(1), Count::ready(2), Count::ready(3)));
  h.press(Query::label("Following"));
  // The scale is a computed figure, hence the tolerance in place of an exact comparison.
  EXPECT_NEAR(h.get(Query::testId("people-tile", 2)).drawTransform().a, 0.96, 1e-12);
  h.release(Query::label("Following"));
  EXPECT_TRUE(h.tap(Query::label("Following")));
  // Over the press, the release and the tap together, the card opens once and, as the next check
  // shows, ticks once.
  EXPECT_EQ(opened, std::vector<MVPeopleCard::Cell>{MVPeopleCard::Cell::following});
  EXPECT_EQ(f.haptics.played, std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection});
}

TEST_F(PeopleTest, TheSheetsSecondActionIsOptionalAndStillWhileBusy) {
  int primary = 0, secondary = 0;
  // Every sheet made here counts into the same two variables, so the totals at the end cover all
  // three sheets.
  auto sheet = [&](std::optional<std::string> second, bool busy) {
    return MVEmberSheet{.title = "Hide your flame?",
                        .line = "Friends will not see it.",
                        .primary = "Keep it",
                        .onPrimary = [&] { ++primary; },
                        .secondary = std::move(second),
                        .onSecondary = [&] { ++secondary; },
                        .look = MVEmberSheet::Second::danger,
                        .busy = busy,
                        .ember = ui::View(ui::Color::clear()).accessibilityIdentifier("ember"),
                        .extra = ui::EmptyView()};
  };
  // Without words for the second action there is no such button, even though its handler is set.
  ui::Harness one = show(sheet(std::nullopt, false));
  EXPECT_FALSE(one.find(Query::label("Hide")));
  // A mascot that takes what it is offered is given 120 × 120, centred.
  EXPECT_EQ(one.get(Query::testId("ember")).frame(), (ui::Rect{135, 0, 120, 120}));
  ui::Harness busy = show(sheet("Hide", true));
  EXPECT_TRUE(busy.find(Query::testId("sheet-spinner")));
  // While busy the second button is still in place but takes no tap, so the same action cannot be
  // started twice; the first button goes on working.
  EXPECT_FALSE(busy.tap(Query::label("Hide")));
  EXPECT_TRUE(busy.tap(Query::label("Keep it")));
  ui::Harness ready = show(sheet("Hide", false));
  EXPECT_TRUE(ready.tap(Query::label("Hide")));
  EXPECT_EQ(ready.get(Query::text("Hide")).textColor()->hex(),
            MVColor::coralInk.resolve(ui::ColorScheme::light).hex());
  // One tap on the busy sheet's first button and one on the ready sheet's second make one each;
  // the refused tap added nothing.
  EXPECT_EQ(primary, 1);
  EXPECT_EQ(secondary, 1);
}

TEST_F(PeopleTest, ASeenRowIsOneButtonAcrossItsGapsOnlyWithAnAction) {
  int taps = 0;
  MVSeenRow row{.systemImage = "eye",
                .title = "Who saw",
                .divider = true,
                .onTap = [&] { ++taps; },
                .trail = ui::Text("3")};
  ui::Harness h = show(ui::View(row).accessibilityIdentifier("row"));
  const ui::Rect r = h.get(Query::testId("row")).frame();
  EXPECT_EQ(r.height, 56);
  // Raw pointer events are used because a lookup by text would land on the text itself, and the
  // point here is that the empty space between title and trail belongs to the button too.
  h.input().pointerDown({r.midX(), r.midY()}, 1);  // in the gap between the title and "3"
  h.input().pointerUp({r.midX(), r.midY()}, 1.05);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(f.haptics.played.size(), 1u);
  // The divider lies along the row's bottom edge, inside its 56 points, so it adds no height.
  EXPECT_EQ(h.get(Query::testId("seen-divider")).frame().maxY(), r.maxY());
  // An empty function counts as no action: the row is still shown, but a tap on its title is
  // refused.
  row.onTap = {};
  row.divider = false;
  ui::Harness inert = show(row);
  EXPECT_FALSE(inert.find(Query::testId("seen-divider")));
  EXPECT_FALSE(inert.tap(Query::text("Who saw")));
}

TEST_F(PeopleTest, ASeenPreviewKeepsItsNameToOneLine) {
  // Eighty letters are far wider than the 300 points offered, so the name has to be cut and not
  // wrapped.
  const std::string name(80, 'n');
  ui::Harness h = show(MVSeenPreview{.name = name,
                                     .line = std::string(120, 'w') + " end",
                                     .face = ui::View(ui::Color::clear()).frame(40, 40)},
                       {.size = {300, 300}});
  EXPECT_EQ(h.get(Query::text(name)).linesShown().size(), 1u);
  // The line under the name is free to wrap, so the one-line limit must stay on the name alone.
  EXPECT_GT(h.get(Query::text(std::string(120, 'w') + " end")).linesShown().size(), 1u);
  EXPECT_EQ(h.get(Query::testId("seen-preview-card")).fillColor()->hex(),
            MVColor::page.resolve(ui::ColorScheme::light).hex());
}

}  // namespace
}  // namespace MarvaneProfile
