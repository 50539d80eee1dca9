// The up-next card in both families: the art's side, the header's arrangement, which texts
// show, the resume row's padding, ring and trailing word or chevron, the menus each family offers,
// and what assistive technologies read.

#include "agent/screens/learn/up_next_card.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneLearn {
namespace {

using MarvaneDesign::MVLayout;
using ui::Query;

// Shows the up-next card in the phone and wide families and follows its texts, resume row, buttons
// and menus. The card is built with callbacks that count into the fixture, so a tap or a menu
// choice can be traced to the action it ran. The art callback records the side it was asked for,
// which shows the size the card chose for its family. Menus are opened by a simulated secondary
// press and taken from the input router.
struct UpNextCardTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::vector<double> sides;
  int starts = 0, resumes = 0, startWindows = 0, resumeWindows = 0;
  double clock = 0;

  // The line and the caption are both empty so that a test can tell how the card treats each. The
  // callbacks point into the fixture, so the card must not outlive it.
  MVUpNextCard card(std::optional<MVUpNextResume> resume) {
    return {.eyebrow = "Up next",
            .title = "Urges and how they pass",
            .line = "",
            .meta = "",
            .action = "Start",
            .actionImage = "play.fill",
            .resume = std::move(resume),
            .onStart = [this] { ++starts; },
            .onResume = [this] { ++resumes; },
            .startInWindow = [this] { ++startWindows; },
            .resumeInWindow = [this] { ++resumeWindows; },
            .art = [this](double side) -> ui::View {
              sides.push_back(side);
              return ui::View(ui::Color::clear()).frame(side, side).accessibilityIdentifier("art");
            }};
  }
  static MVUpNextResume resume() {
    return {.eyebrow = "Lesson 2",
            .title = "Riding the wave",
            .detail = "4 min left",
            .action = "Resume",
            .fraction = 1.7,
            .description = "Resume lesson 2, Riding the wave"};
  }
  ui::Harness show(const MVUpNextCard& c, MVLayout layout,
                   ui::LayoutDirection direction = ui::LayoutDirection::leftToRight) {
    ui::EnvironmentValues env;
    env.set<MarvaneDesign::mvLayout>(layout);
    return f.show(c, {.size = {700, 800}, .direction = direction, .environment = env});
  }
  std::size_t menusAt(ui::Harness& h, const Query& q) {
    const ui::Rect at = h.get(q).frame();
    // The clock moves on by 1 before each press, so two presses in a row are far apart in time and
    // stay separate.
    clock += 1;
    h.input().pointerDown({at.midX(), at.midY()}, clock, ui::PointerButton::secondary);
    h.input().pointerUp({at.midX(), at.midY()}, clock + 0.05);
    auto menus = h.input().takeMenus();
    // Choosing the first item runs its action, which is how the window counters move. A menu
    // without items would throw here.
    for (const auto& m : menus) ui::InputRouter::choose(m.items.at(0));
    return menus.size();
  }
};

TEST_F(UpNextCardTest, EachFamilyGivesItsArtSideAndArrangesItsHeader) {
  ui::Harness wide = show(card(resume()), MVLayout::wide);
  // The last recorded side is read, since the card may ask for its art more than once and the list
  // grows over both cards.
  EXPECT_EQ(sides.back(), 132);
  EXPECT_EQ(wide.get(Query::testId("art")).frame().origin(), (ui::Point{32, 28}));
  // The words sit beside the art on a wide page and under it on a phone.
  EXPECT_EQ(wide.get(Query::text("Up next")).frame().x, 32 + 132 + 28);
  ui::Harness phone = show(card(resume()), MVLayout::phone);
  EXPECT_EQ(sides.back(), 64);
  EXPECT_EQ(phone.get(Query::testId("art")).frame().origin(), (ui::Point{18, 18}));
  EXPECT_GT(phone.get(Query::text("Urges and how they pass")).frame().y,
            phone.get(Query::testId("art")).frame().maxY());
  // The phone's start button fills the width inside the padding.
  EXPECT_EQ(phone.get(Query::label("Start")).frame().width, 700 - 36);
}

TEST_F(UpNextCardTest, AnEmptyLineIsHiddenButAnEmptyCaptionIsStillPlaced) {
  ui::Harness h = show(card(std::nullopt), MVLayout::wide);
  // The line and the caption are both empty strings, and one empty text is found, so exactly one
  // of them was placed.
  EXPECT_EQ(h.count(Query::text("")), 1u);  // the caption, not the line
  // Without a resume row there is nothing to divide, so the divider goes with it.
  EXPECT_FALSE(h.find(Query::testId("up-next-divider")));
  EXPECT_FALSE(h.find(Query::label("Resume lesson 2, Riding the wave")));
}

TEST_F(UpNextCardTest, TheResumeRowFollowsTheFamily) {
  struct Case {
    MVLayout layout;
    double ring, inset;
    bool word;
  } cases[] = {{MVLayout::phone, 22, 18, false}, {MVLayout::wide, 24, 32, true}};
  for (const Case& c : cases) {
    ui::Harness h = show(card(resume()), c.layout);
    // The track is 0.84 of the ring and is inset by 0.08 on each side. On the phone that gives 22
    // × 0.84 = 18.48 across, starting at 18 + 1.76 = 19.76.
    EXPECT_EQ(h.get(Query::testId("ring-track")).frame().width, c.ring * 0.84);
    EXPECT_NEAR(h.get(Query::testId("ring-track")).frame().x, c.inset + c.ring * 0.08, 1e-9);
    EXPECT_EQ(h.find(Query::text("Resume")).has_value(), c.word);
    // Index 1 is the second symbol on the card. It is there only on the phone, where the chevron
    // stands in for the word.
    EXPECT_EQ(h.find(Query::kind("symbol", 1)).has_value(), !c.word);  // the chevron
    const auto& row = h.get(Query::label("Resume lesson 2, Riding the wave")).element();
    // The row reads as a single button under its description, with no separate texts inside.
    EXPECT_TRUE(row.children.empty());
    EXPECT_TRUE(ui::has(row.traits, ui::AccessibilityTrait::button));
    EXPECT_TRUE(h.tap(Query::label("Resume lesson 2, Riding the wave")));
    EXPECT_TRUE(ui::has(h.get(Query::label("Urges and how they pass")).element().traits,
                        ui::AccessibilityTrait::header));
  }
  EXPECT_EQ(resumes, 2);
}

TEST_F(UpNextCardTest, TheStartMenuIsWideOnlyAndTheResumeMenuIsEverywhere) {
  ui::Harness phone = show(card(resume()), MVLayout::phone);
  // The card has a start-in-window action here too, so it is the phone family that withholds the
  // menu.
  EXPECT_EQ(menusAt(phone, Query::label("Start")), 0u);
  EXPECT_EQ(menusAt(phone, Query::label("Resume lesson 2, Riding the wave")), 1u);
  ui::Harness wide = show(card(resume()), MVLayout::wide);
  EXPECT_EQ(menusAt(wide, Query::label("Start")), 1u);
  EXPECT_EQ(menusAt(wide, Query::label("Resume lesson 2, Riding the wave")), 1u);
  EXPECT_EQ(startWindows, 1);
  // One choice on the phone and one on the wide page, against a single one for start.
  EXPECT_EQ(resumeWindows, 2);
  MVUpNextCard bare = card(resume());
  // Without its window action the resume row has no menu to offer, although the row itself is
  // still there.
  bare.resumeInWindow = {};
  ui::Harness quiet = show(bare, MVLayout::phone);
  EXPECT_EQ(menusAt(quiet, Query::label("Resume lesson 2, Riding the wave")), 0u);
  EXPECT_TRUE(phone.tap(Query::label("Start")));
  // The count is 1 after this tap, so the secondary presses on Start above did not start the
  // lesson.
  EXPECT_EQ(starts, 1);
}

TEST_F(UpNextCardTest, RightToLeftMirrorsTheStacks) {
  ui::Harness h = show(card(resume()), MVLayout::phone, ui::LayoutDirection::rightToLeft);
  // The padding of 18 is now measured from the right edge, so the art ends at 682.
  EXPECT_EQ(h.get(Query::testId("art")).frame().maxX(), 700 - 18);
}

}  // namespace
}  // namespace MarvaneLearn
