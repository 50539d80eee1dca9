// The desktop moment screen, its layout, its words and the key hint.

#include "agent/screens/challenge_page/wide_moment.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/screens/challenge_page/wide_key_hint.hpp"
#include "agent/screens/challenge_page/wide_moment_layout.hpp"
#include "agent/screens/challenge_page/wide_moment_words.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengePage {
namespace {

using namespace MarvaneDesign;
using ui::Query;

// Checks the moment screen's parts with clear blocks as content: a block takes the width it is
// offered and holds an exact height, so the frames found by identifier tell what the layout itself
// decided. The page class and the still flag travel through the environment from page(), apart
// from the window's size. The layout is tested alone first, then the full moment around it, then
// the words column and the key hint.
ui::View block(const char* id, double height) {
  return ui::View(ui::Color::clear())
      .frame({.maxWidth = ui::infinity, .minHeight = height, .maxHeight = height})
      .accessibilityIdentifier(id);
}

// Setting the page class here lets a test pair it with any window size. The still flag makes the
// moment drop its scroll view.
ui::EnvironmentValues page(MVPageWidth width, bool still = false) {
  ui::EnvironmentValues env;
  env.set<mvPageWidth>(width);
  env.set<mvDrawsStill>(still);
  return env;
}

TEST(WideMomentLayoutTest, SideBySideOnRoomyPagesAndStackedWithinTheRoomOnCompactOnes) {
  struct Case {
    MVPageWidth width;
    // Used twice: as the room told to the layout and as the width of the window it is shown in.
    double room;
    // The side-by-side stage starts at 130, as (1000 − 852) / 2 = 74 and the padding adds 56.
    // Stacked in 300 it gets 300 − 48 = 252 and starts at 24; in 800 the cap of 280 holds and
    // centring puts it at 260.
    ui::Rect stage;
  };
  // Side by side: the stage exactly 280, the pair (56 + 280 + 40 + 420 + 56 = 852) centred in
  // the window. Stacked: at most min(room − 48, 280), centred.
  for (const Case& c : {Case{MVPageWidth::regular, 1000, {74 + 56, 0, 280, 100}},
                        Case{MVPageWidth::wide, 1000, {74 + 56, 0, 280, 100}},
                        Case{MVPageWidth::compact, 300, {24, 0, 252, 100}},
                        Case{MVPageWidth::compact, 800, {260, 0, 280, 100}}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVWideMomentLayout{.stageWidth = 280,
                                              .wordsWidth = 420,
                                              .spacing = 40,
                                              .alignment = ui::VerticalAlignment::top(),
                                              .room = c.room,
                                              .stage = block("stage", 100),
                                              .words = block("words", 50)},
                           {.size = {c.room, 600}, .environment = page(c.width)});
    EXPECT_EQ(h.get(Query::testId("stage")).frame(), c.stage);
    const ui::Rect words = h.get(Query::testId("words")).frame();
    if (c.width == MVPageWidth::compact) {
      // Stacked words start 24 under the stage's 100. The spacing of 40 applies between the
      // columns, not here.
      EXPECT_EQ(words.y, 100 + 24);
    } else {
      // The words begin at 450, straight after the stage and the spacing, and keep their full 420.
      EXPECT_EQ(words.x, 74 + 56 + 280 + 40);
      EXPECT_EQ(words.width, 420);
    }
  }
  // A room narrower than the padding leaves the stage no width, never a negative one.
  for (const double room : {30.0, -10.0, std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ((MVWideMomentLayout{.stageWidth = 280, .room = room}.stackedStageWidth()), 0);
}

TEST(WideMomentTest, TheMomentFillsTheWindowScrollsUnlessStillAndPadsItsEnds) {
  for (const bool still : {false, true}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVWideMoment{.stage = block("stage", 100), .words = block("words", 50)},
                           {.size = {1000, 600}, .environment = page(MVPageWidth::regular, still)});
    // A still page has no scroll view at all, and the stage must sit at the same height with or
    // without it.
    EXPECT_EQ(h.count(Query::kind("scrollView")), still ? 0u : 1u);
    // Centred in the window's height, which the moment fills.
    EXPECT_EQ(h.get(Query::testId("stage")).frame().midY(), 300);
  }
}

TEST(WideMomentWordsTest, LeadingBesideTheStageCentredWhenStackedAndEqualLinesAreTwo) {
  // Both passes use a 600-wide window, so the change of alignment can come only from the page
  // class.
  for (const MVPageWidth width : {MVPageWidth::regular, MVPageWidth::compact}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVWideMomentWords{.title = "Twelve days",
                                             .lines = {"Keep going.", "Keep going."},
                                             .foot = block("foot", 20)},
                           {.size = {600, 600}, .environment = page(width)});
    // Two equal lines must both appear; telling lines apart by their text would merge them into
    // one.
    EXPECT_EQ(h.count(Query::text("Keep going.")), 2u);
    const ui::Rect title = h.get(Query::text("Twelve days")).frame();
    if (width == MVPageWidth::compact) {
      // Compact centres the title on 300, half the window, while the regular page starts it at the
      // leading edge.
      EXPECT_NEAR(title.midX(), 300, 1e-9);
    } else {
      EXPECT_EQ(title.x, 0);
    }
    EXPECT_DOUBLE_EQ(h.get(Query::text("Keep going.")).font()->size, 22);
    EXPECT_TRUE(
        h.get(Query::text("Twelve days")).element().hasTrait(ui::AccessibilityTrait::header));
  }
  // Without lines the foot stands 34 below the title.
  ui::testkit::ViewFixture f;
  // No lines are given, so the foot's distance is measured straight from the title and must hold
  // no gap left over for an empty list.
  ui::Harness h = f.show(MVWideMomentWords{.title = "Twelve days", .foot = block("foot", 20)},
                         {.size = {600, 600}, .environment = page(MVPageWidth::regular)});
  EXPECT_EQ(
      h.get(Query::testId("foot")).frame().y - h.get(Query::text("Twelve days")).frame().maxY(),
      34);
}

TEST(WideKeyHintTest, AKeyCapAndCaptionNeverReadAloud) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVWideKeyHint{.key = "to continue", .symbol = "return"});
  EXPECT_EQ(h.count(Query::text("to continue")), 1u);
  EXPECT_EQ(*h.get(Query::text("to continue")).textColor(),
            MVColor::text3.resolve(ui::ColorScheme::light));
  // The caption is drawn, as the count above shows, but the accessibility tree stays empty, so the
  // hint is for the eye alone.
  EXPECT_TRUE(h.accessibilityTree().children.empty());
}

}  // namespace
}  // namespace MarvaneChallengePage
