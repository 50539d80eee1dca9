// The page tab, the view switch and the raised press styles.

#include "agent/screens/challenge_page/page_tab.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/challenge_page/raised_press.hpp"
#include "agent/screens/challenge_page/tests/challenge_page_probe.hpp"
#include "agent/screens/challenge_page/view_switch.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengePage {
namespace {

using namespace MarvaneDesign;
using ui::Query;

// Checks the page tab, the path and months switch, and the two raised button styles by their
// colours, traits, sizes and taps. This helper builds the tab that the first two tests share; its
// action keeps the taps pointer, so the counter must outlive the view. One test swaps the root
// within a single host, because the tick depends on the tab changing from unchosen to chosen.
MVPageTab tab(bool selected, std::optional<MVPageTab::Roll> roll, int* taps) {
  return {.big = "12",
          .small = "days",
          .selected = selected,
          .label = "12 days",
          .roll = std::move(roll),
          .action = [taps] { ++*taps; },
          .lead = ui::EmptyView(),
          .trail = ui::EmptyView()};
}

TEST(PageTabTest, TheChosenTabIsRaisedInItsColoursAndTheOthersFlatInTheWell) {
  for (const bool selected : {false, true})
    for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
      ui::testkit::ViewFixture f;
      int taps = 0;
      ui::Harness h =
          f.show(tab(selected, std::nullopt, &taps), {.size = {200, 100}, .appearance = scheme});
      const std::vector<std::string> fills = probe::fills(h);
      // An empty list would let the loop for the unchosen tab pass without checking anything.
      ASSERT_GE(fills.size(), 1u);
      if (selected) {
        EXPECT_TRUE(probe::filled(h, MVColor::brandLip.resolve(scheme).hex()));
        EXPECT_TRUE(probe::filled(h, MVColor::surface.resolve(scheme).hex()));
      } else {
        // An unchosen tab may use no fill other than the well, so a lip or a surface would fail
        // here.
        for (const std::string& hex : fills) EXPECT_EQ(hex, MVColor::well.resolve(scheme).hex());
      }
      EXPECT_EQ(*h.get(Query::text("12")).textColor(),
                (selected ? MVColor::text : MVColor::text2).resolve(scheme));
      const auto& element = h.get(Query::label("12 days")).element();
      EXPECT_EQ(element.hasTrait(ui::AccessibilityTrait::selected), selected);
      EXPECT_GE(h.get(Query::label("12 days")).frame().height, 58);
      h.tap(Query::label("12 days"));
      EXPECT_EQ(taps, 1);
    }
}

TEST(PageTabTest, ARollShortOfItsEndDrawsTheRollingFigureAndChoosingTicksOnce) {
  ui::testkit::ViewFixture f;
  int taps = 0;
  // At 0.4 the roll is still under way, so the old figure 11 and the new figure 12 are both drawn.
  ui::Harness h = f.show(tab(false, MVPageTab::Roll{"11", 0.4}, &taps), {.size = {200, 100}});
  EXPECT_EQ(h.count(Query::text("11")), 1u);
  EXPECT_EQ(h.count(Query::text("12")), 1u);
  // Two things change at once: the roll reaches 1, which drops the 11, and the tab becomes chosen,
  // which plays one selection tick.
  h.host().setRoot(ui::testkit::ViewFixture::placed(tab(true, MVPageTab::Roll{"11", 1}, &taps)));
  h.update();
  EXPECT_EQ(h.count(Query::text("11")), 0u);
  EXPECT_EQ(f.haptics.played, std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection});
  h.host().setRoot(ui::testkit::ViewFixture::placed(tab(false, std::nullopt, &taps)));
  h.update();
  // Losing the choice plays nothing, so the count stays at the one tick from before.
  EXPECT_EQ(f.haptics.played.size(), 1u);
}

TEST(ViewSwitchTest, TheChosenSegmentIsRaisedAndEveryTapReportsItsChoice) {
  for (const bool months : {false, true}) {
    ui::testkit::ViewFixture f;
    std::vector<bool> picked;
    ui::Harness h = f.show(MVViewSwitch{.months = months,
                                        .pathLabel = "Path",
                                        .monthsLabel = "Months",
                                        .onPick = [&](bool m) { picked.push_back(m); }},
                           {.size = {200, 100}});
    EXPECT_EQ(h.get(Query::label("Path")).element().hasTrait(ui::AccessibilityTrait::selected),
              !months);
    EXPECT_EQ(h.get(Query::label("Months")).element().hasTrait(ui::AccessibilityTrait::selected),
              months);
    // Both segments are tapped whichever one is chosen, so a tap on the chosen one must report
    // too. The switch does not need its months value to change in between: false stands for Path
    // and true for Months.
    h.tap(Query::label("Path"));
    h.tap(Query::label("Months"));
    EXPECT_EQ(picked, (std::vector<bool>{false, true}));
    std::vector<ui::RGBA> inks;
    // Picks the symbols out of the display list in drawing order, the path's first and the months'
    // second.
    for (const auto& item : h.displayList())
      if (const auto* s = std::get_if<ui::SymbolItem>(&item.content)) inks.push_back(s->color);
    ASSERT_EQ(inks.size(), 2u);
    const ui::RGBA ink = MVColor::ink.resolve(ui::ColorScheme::light);
    const ui::RGBA quiet = MVColor::text3.resolve(ui::ColorScheme::light);
    // The chosen segment's symbol takes the ink colour and the other the quieter text colour, so
    // the pair swaps with months.
    EXPECT_EQ(inks[0], months ? quiet : ink);
    EXPECT_EQ(inks[1], months ? ink : quiet);
    // 2 × 40 + 2 wide, 32 high, with 3 of well around.
    EXPECT_EQ(h.get(Query::label("Path")).frame().size(), (ui::Size{40, 32}));
  }
}

TEST(RaisedPressTest, TheKeyPressLeavesRoomForItsLip) {
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(ui::VStack({.spacing = 0}, {ui::Button(ui::Text("Key").frame(100, 40), [] {})
                                             .buttonStyle(MVKeyPress{})
                                             .accessibilityIdentifier("key"),
                                         ui::Button(ui::Text("Raised").frame(100, 40), [] {})
                                             .buttonStyle(MVRaisedPress{})
                                             .accessibilityIdentifier("raised")}),
             {.size = {200, 200}});
  // With no spacing in the stack, the distance between the two tops is the first button's whole
  // frame. The lip therefore has to be counted in that height, or the next button would sit on it.
  EXPECT_EQ(h.get(Query::testId("raised")).frame().y - h.get(Query::testId("key")).frame().y,
            h.get(Query::testId("key")).frame().height);
  // The label is 40 high, so at least 4 more comes from the style.
  EXPECT_GE(h.get(Query::testId("key")).frame().height, 44);
  EXPECT_TRUE(probe::filled(h, MVColor::brandLip.resolve(ui::ColorScheme::light).hex()));
}

}  // namespace
}  // namespace MarvaneChallengePage
