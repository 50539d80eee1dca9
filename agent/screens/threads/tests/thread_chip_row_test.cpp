// The feed's chip row: what it draws for what it is given, the fold shift, the chips' reach,
// how the chips are read, and the still row that cannot scroll.

#include "agent/screens/threads/thread_chip_row.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "agent/kit/design/tokens/chat_tokens.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneThreads {
namespace {

using ui::Query;
using Choice = MVThreadChipRow::Choice;
using Link = MVThreadChipRow::Link;

// Knows a separator by its size, a fill 1 wide and 20 high, and adds the comparison's 0 or 1 to
// the count. The path's own bounds are read, without the item's transform, so a fold shift does
// not matter.
std::size_t separators(ui::Harness& h) {
  std::size_t n = 0;
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content)) {
      const ui::Rect b = fill->path.bounds();
      n += b.width == 1 && b.height == 20;
    }
  return n;
}

// The second case has a link and no choices and still expects a separator, so it comes with the
// links and does not need chips before it.
TEST(ThreadChipRow, DrawsNothingEmptyAndASeparatorOnlyBeforeLinks) {
  struct Case {
    std::vector<Choice> choices;
    std::vector<Link> links;
    std::size_t separators;
  } cases[] = {{{{"new", "Newest", true}}, {}, 0},
               {{}, {{"mine", "Mine", "My communities"}}, 1},
               {{{"new", "Newest", true}}, {{"mine", "Mine", "My communities"}}, 1}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(MVThreadChipRow{.choices = c.choices, .links = c.links}, {.size = {360, 100}});
    EXPECT_EQ(separators(h), c.separators);
  }
  ui::testkit::ViewFixture f;
  // With neither choices nor links the row must leave the drawing empty, even with a modifier
  // around it: no background and no padding that paints.
  ui::Harness none = f.show(ui::View(MVThreadChipRow{}).accessibilityIdentifier("row"));
  EXPECT_TRUE(none.displayList().empty());
}

// Raised over the feed the row stands on the chat's pane (its veil of the pane colour over the
// system's thin material); resting, on the page colour.
TEST(ThreadChipRow, RaisedItStandsOnTheChatPaneElseOnThePage) {
  // Lists the solid fills alone; a material or another kind of paint is not an RGBA and is
  // skipped, so only the colour laid over the material is seen here.
  const auto fills = [](ui::Harness& h) {
    std::vector<std::string> out;
    for (const auto& item : h.displayList())
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
        if (const auto* colour = std::get_if<ui::RGBA>(&fill->paint)) out.push_back(colour->hex());
    return out;
  };
  // Within this test the name hides the has() for accessibility traits that the later tests call.
  const auto has = [](const std::vector<std::string>& all, const std::string& hex) {
    return std::find(all.begin(), all.end(), hex) != all.end();
  };
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    const std::vector<Choice> choices{{"new", "Newest", true}};
    ui::Harness raised = f.show(MVThreadChipRow{.choices = choices, .raised = true},
                                {.size = {360, 100}, .appearance = scheme});
    ui::Harness resting =
        f.show(MVThreadChipRow{.choices = choices}, {.size = {360, 100}, .appearance = scheme});
    // The expected colours come from the tokens, resolved for the scheme under test, so a change
    // of palette does not break the test. The pane must be at 0.82 opacity: the alpha is part of
    // the hex that is compared.
    const std::string pane = MarvaneDesign::MVChatColor::pane.opacity(0.82).resolve(scheme).hex();
    const std::string page = MarvaneDesign::MVColor::page.resolve(scheme).hex();
    EXPECT_TRUE(has(fills(raised), pane));
    EXPECT_FALSE(has(fills(raised), page));
    EXPECT_TRUE(has(fills(resting), page));
    EXPECT_FALSE(has(fills(resting), pane));
  }
}

// The shift is first checked as plain numbers, then in the drawing. All four rows fit max(48, rest
// + 22) - max(36, folded + 14): 39 and 33 give 61 - 47 = 14, while 10 and 10 fall to both minimums
// and still give 12.
TEST(ThreadChipRow, FoldsUpByTheHeightTheHeaderGivesAway) {
  struct Case {
    double rest, folded, shift;
  } cases[] = {{26, 22, 12}, {39, 33, 14}, {10, 10, 12}, {60, 20, 82 - 36}};
  for (const Case& c : cases) EXPECT_EQ(MVThreadChipRow::foldShift(c.rest, c.folded), c.shift);
  for (bool folded : {false, true}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVThreadChipRow{.choices = {{"new", "Newest", true}}, .folded = folded},
                           {.size = {360, 100}});
    // A second on the clock, then an update, lets any fold movement finish before the drawing is
    // read.
    f.clock.advance(1);
    h.update();
    // The chip keeps its place in the layout; the drawing moves.
    const ui::Rect chip = h.get(Query::label("Newest")).frame();
    EXPECT_EQ(chip.y, 8);
    // The row has a single chip, so the one text in the list is its title. The item's transform
    // has to be applied, because the fold moves the drawing and leaves the frame at y 8.
    ui::Point drawn{};
    for (const auto& item : h.displayList())
      if (const auto* t = std::get_if<ui::TextItem>(&item.content))
        drawn = item.transform.apply(t->origin);
    // Comparing with folded checks both ways at once: above 12 when folded, at 12 or below it on
    // the page when not.
    EXPECT_EQ(drawn.y < 12, folded) << drawn.y;
  }
}

// The filter, the choices and the link each write their own word into one list, so the final
// comparison shows both which action ran and in what order.
TEST(ThreadChipRow, ChipsTakeTapsOnA44PointStripAndAreReadWithTheirState) {
  ui::testkit::ViewFixture f;
  std::vector<std::string> tapped;
  ui::Harness h = f.show(
      MVThreadChipRow{
          .filter =
              MVThreadChipRow::Filter{"Sort", std::nullopt, [&] { tapped.push_back("filter"); }},
          .choices = {{"new", "Newest", true, [&] { tapped.push_back("new"); }},
                      {"top", "Top", false, [&] { tapped.push_back("top"); }}},
          .links = {{"mine", "Mine", "My communities", [&] { tapped.push_back("mine"); }}}},
      {.size = {600, 100}});
  const ui::Rect top = h.get(Query::label("Top")).frame();
  EXPECT_EQ(top.height, 32);
  ui::InputRouter input(h.host());
  // The chip is 32 high and the strip 44, which leaves (44 - 32) / 2 = 6 points above and below. A
  // press 5.5 outside the chip is still within reach on both sides.
  for (double y : {top.y - 5.5, top.maxY() + 5.5}) {
    input.pointerDown({top.midX(), y}, 0);
    input.pointerUp({top.midX(), y}, 0.05);
  }
  // The link is found by its spoken label, which differs from the "Mine" it shows.
  h.tap(Query::label("My communities"));
  h.tap(Query::label("Sort"));
  // The two presses at the edges of the strip each gave one "top". Nothing ran for "new", so a
  // press near one chip does not reach its neighbour.
  EXPECT_EQ(tapped, (std::vector<std::string>{"top", "top", "mine", "filter"}));
  EXPECT_TRUE(
      has(h.get(Query::label("Newest")).element().traits, ui::AccessibilityTrait::selected));
  EXPECT_FALSE(has(h.get(Query::label("Top")).element().traits, ui::AccessibilityTrait::selected));
  EXPECT_EQ(h.get(Query::label("Sort")).element().value, "");
  // The chosen chip makes room for its tick: 9 before it instead of 12.
  EXPECT_EQ(h.get(Query::text("Top")).frame().x - top.x, 12);
  // 9 of padding, 16 for the tick and 4 of gap put the title 29 points in, against 12 for a chip
  // that is not chosen.
  EXPECT_EQ(h.get(Query::text("Newest")).frame().x - h.get(Query::label("Newest")).frame().x,
            9 + 16 + 4);
}

TEST(ThreadChipRow, StillItCutsTheChipsAtTheEdgeInsteadOfScrolling) {
  ui::testkit::ViewFixture f;
  ui::EnvironmentValues env;
  // This environment value is what keeps the row still; nothing in the row's own fields asks for
  // it.
  env.set<MarvaneDesign::mvThreadSwipesStill>(true);
  // Twelve chips are far wider than the 360-point window, so the row has something to cut off or
  // to scroll.
  std::vector<Choice> many;
  for (int i = 0; i < 12; ++i) many.push_back({std::to_string(i), "Choice " + std::to_string(i)});
  ui::Harness h =
      f.show(MVThreadChipRow{.choices = many}, {.size = {360, 100}, .environment = env});
  EXPECT_EQ(h.count(Query::kind("scrollView")), 0u);
  EXPECT_EQ(h.get(Query::label("Choice 0")).frame().x, 16);
  // The same chips without the environment value do get a scroll view. Without this half, a wrong
  // name for the kind in the query would let the check above pass by itself.
  ui::testkit::ViewFixture g;
  ui::Harness scrolls = g.show(MVThreadChipRow{.choices = many}, {.size = {360, 100}});
  EXPECT_EQ(scrolls.count(Query::kind("scrollView")), 1u);
}

}  // namespace
}  // namespace MarvaneThreads
