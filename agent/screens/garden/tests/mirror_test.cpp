/*
 * Checks the mirror's caption, stage, tabs, tile and foot, each shown alone at a fixed size.
 * Colours and line widths are read from what was painted, positions from frames, and behaviour
 * from taps and from the haptics the fixture records. The caller passes the selection in and
 * clicks go out through an action, so the test that follows a change of tab gives the same host a
 * new root and updates it before looking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/garden/mirror_caption.hpp"
#include "agent/screens/garden/mirror_foot.hpp"
#include "agent/screens/garden/mirror_stage.hpp"
#include "agent/screens/garden/mirror_tabs.hpp"
#include "agent/screens/garden/mirror_tile.hpp"
#include "agent/screens/garden/tests/painted.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneGarden {
namespace {

namespace MVColor = MarvaneDesign::MVColor;

// Only the on caption has a colour of its own; the other three share one and are told apart by
// their marks. The coin is painted from fills and does not count as a symbol, so it is recognised
// by its rim colour, which the other kinds must not paint.
TEST(MirrorCaption, EachKindHasItsColourAndMark) {
  struct Case {
    MVMirrorCaption caption;
    const char* colour;
    std::size_t symbols;
    bool coin;
  };
  const Case cases[] = {{MVMirrorCaption::plain("Soon"), "#565266", 0, false},
                        {MVMirrorCaption::on("On"), "#3F6B0E", 0, false},
                        {MVMirrorCaption::price("120"), "#565266", 0, true},
                        {MVMirrorCaption::locked("Day 30"), "#565266", 1, false}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVMirrorCaptionLabel{c.caption}, {.size = {200, 60}});
    EXPECT_EQ(h.get(ui::Query::text(c.caption.text)).textColor()->hex(), c.colour);
    EXPECT_EQ(h.count(ui::Query::kind("symbol")), c.symbols);
    EXPECT_EQ(testkit::Painted(h).fills.contains("#D08A0E"), c.coin);  // the coin's rim
  }
}

// On a stage 300 wide and 260 high the glow is 159.6 across and its centre is at y = 260 - 14 -
// 114 = 132. Being centred, it has the same place in both directions.
TEST(MirrorStage, CentresItsGlowOverTheFloorAndFramesTheArt) {
  for (const auto direction :
       {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(ui::View(MVMirrorStage{.height = 260,
                                      .art = ui::Text("Ember").accessibilityIdentifier("art")})
                   .accessibilityIdentifier("stage"),
               {.size = {300, 400}, .direction = direction});
    EXPECT_EQ(h.get(ui::Query::testId("stage")).frame(), ui::Rect(0, 0, 300, 260));
    // The glow: 0.532 of the width across, centred 14 + 114 points above the floor.
    bool glow = false;
    for (const auto& item : h.displayList()) {
      const auto* fill = std::get_if<ui::FillItem>(&item.content);
      // The wash colour picks the glow out of the other fills. std::get needs the paint to be a
      // plain RGBA and throws for another kind, so this loop relies on the stage filling with flat
      // colours.
      if (!fill || std::get<ui::RGBA>(fill->paint) != MVColor::wash.resolve(ui::ColorScheme::light))
        continue;
      // The path is in the item's own coordinates; the transform is applied before the bounds are
      // taken, so that the box can be compared with positions on the stage.
      const ui::Rect box = fill->path.transformed(item.transform).bounds();
      EXPECT_NEAR(box.width, 0.532 * 300, 1e-9);
      EXPECT_NEAR(box.x + box.width / 2, 150, 1e-9);
      EXPECT_NEAR(box.y + box.height / 2, 260 - 14 - 0.38 * 300, 1e-9);
      glow = true;
    }
    // With no fill in the wash colour the loop would check nothing and pass, so finding the glow
    // is a check of its own.
    EXPECT_TRUE(glow);
  }
}

// The action holds a reference to clicked, so the caller's vector must outlive the tabs and the
// harness showing them. Appending keeps the order and the number of clicks.
MVMirrorTabs tabsOf(std::vector<std::string> titles, int selected, std::vector<int>& clicked) {
  return {.titles = std::move(titles), .selected = selected, .action = [&clicked](int i) {
            clicked.push_back(i);
          }};
}

// Indexes count from 0 in the order of the titles, so Scarves reports 2 and then Glasses 1. The
// action also runs for the tab already chosen, so a caller has to accept an index that changes
// nothing.
TEST(MirrorTabs, AClickReportsItsIndexAndTheChosenTabIsAHeader) {
  std::vector<int> clicked;
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(ui::View(tabsOf({"Hats", "Glasses", "Scarves"}, 1, clicked)).frame(360, std::nullopt),
             {.size = {360, 100}});
  EXPECT_TRUE(h.tap(ui::Query::label("Scarves")));
  EXPECT_TRUE(h.tap(ui::Query::label("Glasses")));  // the chosen one too
  EXPECT_EQ(clicked, (std::vector<int>{2, 1}));
  const auto& chosen = h.get(ui::Query::label("Glasses")).element();
  EXPECT_TRUE(chosen.hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_TRUE(chosen.hasTrait(ui::AccessibilityTrait::header));
  EXPECT_FALSE(
      h.get(ui::Query::label("Hats")).element().hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_EQ(h.get(ui::Query::text("Glasses")).textColor()->hex(), "#19171F");
  EXPECT_EQ(h.get(ui::Query::text("Hats")).textColor()->hex(), "#565266");
  // The hairline along the bar's foot, over the tabs.
  EXPECT_EQ(testkit::fillOpacities(h, "#DBD8E6").size(), 1U);
}

TEST(MirrorTabs, AChangeOfTabTicksOnceAndAnIndexOutsideHighlightsNone) {
  std::vector<int> clicked;
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(ui::View(tabsOf({"Hats", "Glasses"}, 0, clicked)).frame(360, std::nullopt),
                         {.size = {360, 100}});
  EXPECT_TRUE(f.haptics.played.empty());  // nothing when first shown
  // The tick answers a change of selected within one host, so the root is replaced there instead
  // of being shown anew, which would count as a first showing and stay silent.
  h.host().setRoot(
      f.placed(ui::View(tabsOf({"Hats", "Glasses"}, 1, clicked)).frame(360, std::nullopt)));
  // The count is read after the update, once the new root has been taken in.
  h.update();
  EXPECT_EQ(f.haptics.played.size(), 1U);
  // Two titles leave 5 out of range; the bar still shows both tabs, with neither marked as
  // selected.
  h.host().setRoot(
      f.placed(ui::View(tabsOf({"Hats", "Glasses"}, 5, clicked)).frame(360, std::nullopt)));
  h.update();
  for (const char* title : {"Hats", "Glasses"}) {
    EXPECT_FALSE(
        h.get(ui::Query::label(title)).element().hasTrait(ui::AccessibilityTrait::selected));
  }
}

// Each state has its own fixture, so its haptics are counted apart, whereas taps runs through both
// passes and must end at 2.
TEST(MirrorTile, IsOneButtonRingedWhileChosen) {
  int taps = 0;
  for (const bool chosen : {false, true}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVMirrorTile{.caption = MVMirrorCaption::price("120"),
                                                 .selected = chosen,
                                                 .look = MVMirrorTile::Art::dimmed,
                                                 .description = "Sun hat, 120 coins",
                                                 .action = [&] { ++taps; },
                                                 .art = ui::Text("hat")})
                               .frame(100, std::nullopt)
                               .accessibilityIdentifier("tile"),
                           {.size = {200, 300}});
    const auto& tile = h.get(ui::Query::label("Sun hat, 120 coins")).element();
    EXPECT_TRUE(tile.children.empty());
    EXPECT_TRUE(tile.hasTrait(ui::AccessibilityTrait::button));
    EXPECT_EQ(tile.hasTrait(ui::AccessibilityTrait::selected), chosen);
    EXPECT_TRUE(h.tap(ui::Query::label("Sun hat, 120 coins")));
    // The square is as tall as the tile is wide.
    EXPECT_EQ(h.get(ui::Query::testId("tile")).frame().width, 100);
    // The dimmed look sets the art to 0.55 whether or not the tile is chosen.
    EXPECT_NEAR(h.get(ui::Query::text("hat")).opacity(), 0.55, 1e-9);
    // The ring keeps its place and grows from nothing to 3 points wide.
    std::vector<double> ring;
    for (const auto& item : h.displayList()) {
      const auto* stroke = std::get_if<ui::StrokeItem>(&item.content);
      if (stroke && std::get<ui::RGBA>(stroke->paint).hex() == "#5640C2") {
        ring.push_back(stroke->style.lineWidth);
      }
    }
    // The parentheses make a vector of one element, so exactly one stroke in this colour is
    // required: 3 wide when chosen, and still present at width 0 when not.
    EXPECT_EQ(ring, std::vector<double>(1, chosen ? 3 : 0));
    EXPECT_TRUE(f.haptics.played.empty());  // chosen from the start: no tick
  }
  EXPECT_EQ(taps, 2);
}

TEST(MirrorFoot, ShowsItsLineOnlyWhenGiven) {
  for (const bool withLine : {false, true}) {
    ui::testkit::ViewFixture f;
    MVMirrorFoot foot{.button = ui::Text("Put it on")};
    if (withLine) foot.line = "You have 240 coins";
    ui::Harness h = f.show(ui::View(foot).frame(300, std::nullopt), {.size = {300, 200}});
    EXPECT_EQ(h.count(ui::Query::text("You have 240 coins")), withLine ? 1U : 0U);
    // The button sits 10 points down, under the line and 8 points of space when there is one.
    EXPECT_NEAR(h.get(ui::Query::text("Put it on")).frame().y, withLine ? 10 + 16.25 + 8 : 10,
                1e-9);
  }
}

}  // namespace
}  // namespace MarvaneGarden
