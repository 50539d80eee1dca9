// The me page's cards and controls: the kept shelf's slots, flames, counts and containers, the held
// pill, the section head's link, the chip press and the section count.

#include <gtest/gtest.h>

#include "agent/kit/chat/section_head.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/screens/profile/held_pill.hpp"
#include "agent/screens/profile/kept_shelf.hpp"
#include "agent/screens/profile/profile_chip.hpp"
#include "agent/screens/profile/section_count.hpp"
#include "agent/ui/locale_environment.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneProfile {
namespace {

namespace MVColor = MarvaneDesign::MVColor;
using MarvaneDesign::MVLayout;
using MarvaneDesign::MVSectionHead;
using ui::Query;

struct MePageTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  // Records each count the shelf asks a word for, in the order it asks, so a test can see which
  // streaks were built.
  std::vector<long long> unitsAsked;
  int opened = 0;

  MVKeptShelf shelf(std::vector<MVKeptStreak> streaks, bool opens = false) {
    MVKeptShelf s{.streaks = std::move(streaks),
                  .caption = "Kept",
                  .unit =
                      [this](long long n) {
                        unitsAsked.push_back(n);
                        return std::string(n == 1 ? "day" : "days");
                      },
                  .flameLabel = [](long long n) { return std::to_string(n) + " day flame"; }};
    // Unless a test asks for it, onOpen stays empty, and the shelf is one that cannot be opened.
    if (opens) s.onOpen = [this] { ++opened; };
    return s;
  }
  ui::Harness show(ui::View v, MVLayout layout = MVLayout::phone) {
    ui::EnvironmentValues env;
    env.set<MarvaneDesign::mvLayout>(layout);
    // The locale is fixed so that grouped digits do not depend on the machine the test runs on.
    env.set<ui::UserLocaleKey>("en_US");
    return f.show(v, {.size = {390, 400}, .environment = env});
  }
};

TEST_F(MePageTest, TheShelfShowsTheFirstFiveStreaksWithTheBestCrowned) {
  // Six streaks are given for five slots, and the sixth has the highest count, so dropping it
  // shows that the shelf goes by position and not by size.
  ui::Harness h =
      show(shelf({{0, false}, {41, true}, {2, false}, {3, true}, {4, false}, {99, false}}));
  for (const std::string label : {"0 day flame", "41 day flame", "4 day flame"})
    EXPECT_TRUE(h.find(Query::label(label))) << label;
  EXPECT_FALSE(h.find(Query::label("99 day flame")));
  EXPECT_TRUE(h.find(Query::text("0")));          // the count as given, the flame of day 1
  // The crown follows the flag, not the count: 41 and 3 are both marked as best, and each gets
  // one.
  EXPECT_EQ(h.count(Query::kind("symbol")), 2u);  // two crowns
  EXPECT_EQ(h.get(Query::text("41")).textColor()->hex(),
            MVColor::sunInk.resolve(ui::ColorScheme::light).hex());
  EXPECT_EQ(h.get(Query::text("2")).textColor()->hex(),
            MVColor::text.resolve(ui::ColorScheme::light).hex());
  // One request for each slot shown, in order, and none for the 99 that was left out.
  EXPECT_EQ(unitsAsked, (std::vector<long long>{0, 41, 2, 3, 4}));
}

TEST_F(MePageTest, AnEmptyShelfStillStandsAndOpensWhenItCan) {
  // With no streaks the board and the caption remain, and the caption is still a place to tap.
  ui::Harness h = show(shelf({}, true));
  EXPECT_TRUE(h.find(Query::testId("shelf-board")));
  EXPECT_TRUE(h.find(Query::text("Kept")));
  EXPECT_TRUE(h.tap(Query::text("Kept")));
  EXPECT_EQ(opened, 1);
  // The wide layout is given a frame of its own and has to open in the same way; the counter
  // carries on from the first shelf, so it reaches 2.
  ui::Harness wide = show(ui::View(shelf({{5, false}}, true)).frame(360, 300), MVLayout::wide);
  EXPECT_TRUE(wide.tap(Query::text("Kept")));
  EXPECT_EQ(opened, 2);
}

TEST_F(MePageTest, TheBoardIsRaisedUnderTheFlames) {
  ui::Harness h = show(shelf({{5, false}}));
  const auto board = h.get(Query::testId("shelf-board"));
  // The board is 8 tall and drawn 8 higher than its place, exactly its own height, so it slides up
  // under the flames while the layout below it stays put. A change to one figure needs the other.
  EXPECT_EQ(board.drawTransform().ty, -8);
  EXPECT_EQ(board.frame().height, 8);
  EXPECT_EQ(board.fillColor()->hex(), "#E9DFC9");
}

TEST_F(MePageTest, TheHeldPillFitsItsWordsAndWearsTheSurfaceAsARing) {
  // Forty letters without a space give the text no good place to break, so the single full line
  // below shows that the pill grew to fit and neither wrapped nor cut it.
  const std::string words(40, 'w');
  ui::Harness h = show(ui::View(MVHeldPill{.text = words, .behind = MVColor::surface}));
  EXPECT_EQ(h.get(Query::text(words)).linesShown(), std::vector<std::string>{words});
  const ui::Rect face = h.get(Query::testId("pill-face")).frame();
  const ui::Rect ring = h.get(Query::testId("pill-ring")).frame();
  EXPECT_EQ(face.height, 26);
  // The ring reaches 3 points past the face on every side, so a face 26 tall has a ring 32 tall.
  EXPECT_EQ(ring, (ui::Rect{face.x - 3, face.y - 3, face.width + 6, face.height + 6}));
  EXPECT_EQ(h.get(Query::text(words)).textColor()->hex(),
            MVColor::sunInk.resolve(ui::ColorScheme::light).hex());
}

TEST_F(MePageTest, TheSectionLinkNeedsBothWordsAndAction) {
  int links = 0;
  struct Case {
    bool words, action, shown;
  } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
  // Words without an action and an action without words both show no link, so neither a dead link
  // nor one without a name can appear.
  for (const Case& c : cases) {
    MVSectionHead head{.title = "Kept streaks"};
    if (c.words) head.link = "See all";
    if (c.action) head.onLink = [&] { ++links; };
    ui::Harness h = show(head);
    EXPECT_EQ(h.find(Query::label("See all")).has_value(), c.shown);
    if (c.shown) {
      EXPECT_TRUE(h.tap(Query::label("See all")));
    }
    // The title is a header in all three cases, whether or not a link stands beside it.
    EXPECT_TRUE(ui::has(h.get(Query::label("Kept streaks")).element().traits,
                        ui::AccessibilityTrait::header));
  }
  // Only the first case has a link to tap, so one is the total over the loop.
  EXPECT_EQ(links, 1);
}

TEST_F(MePageTest, AChipSinksOntoItsLipAndTicksOncePerPress) {
  int taps = 0;
  ui::Harness h = show(mvProfileChip("Message", "message", [&] { ++taps; }));
  EXPECT_EQ(h.get(Query::testId("chip-face")).frame().height, 34);
  // The lip's 3 points are also how far the face moves on a press, so the face ends on top of it.
  EXPECT_EQ(h.get(Query::testId("chip-lip")).drawTransform().ty, 3);
  h.press(Query::text("Message"));
  EXPECT_EQ(h.get(Query::testId("chip-face")).drawTransform().ty, 3);
  EXPECT_EQ(h.host().animations(), std::vector<ui::Animation>{ui::Animation::easeOut(0.09)});
  h.release(Query::text("Message"));
  EXPECT_EQ(h.host().animations(), std::vector<ui::Animation>{ui::Animation::easeOut(0.13)});
  EXPECT_EQ(f.haptics.played, std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection});
  // The face is only 34 tall; the labelled element is made taller to give a finger at least 44
  // points.
  EXPECT_GE(h.get(Query::label("Message")).frame().height, 44);
  EXPECT_EQ(h.get(Query::text("Message")).textColor()->hex(),
            MVColor::personInk.resolve(ui::ColorScheme::light).hex());
}

TEST_F(MePageTest, TheSectionCountGroupsItsDigitsAndReadsAsAHeader) {
  ui::Harness h = show(MVSectionCount{.title = "Badges", .count = 12345});
  // The comma comes from the en_US locale that show sets.
  EXPECT_TRUE(h.find(Query::text("12,345")));
  const auto& tree = h.accessibilityTree();
  // Title and count are one element, so the section is read out in a single step; the assertion
  // guards the index used next.
  ASSERT_EQ(tree.children.size(), 1u);
  EXPECT_TRUE(ui::has(tree.children[0].traits, ui::AccessibilityTrait::header));
}

}  // namespace
}  // namespace MarvaneProfile
