// The widgets panel and its pieces: the tile row's spread, the chosen tile's lift, ring and ink,
// taps and the selection tick, the caption's emphasis, the action and foot in their two forms,
// and the emblems' drawings.

#include "agent/screens/widgets/widgets_panel.hpp"

#include <gtest/gtest.h>

#include <variant>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/widgets/tests/drawn_bounds.hpp"
#include "agent/screens/widgets/widget_emblem.hpp"
#include "agent/screens/widgets/widgets_page_sample.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWidgets {
namespace {

using namespace MarvaneCore;
namespace MVColor = MarvaneDesign::MVColor;
using testing::drawnBounds;
using ui::Query;

// Shows one sample panel in a harness and checks its layout, colours, taps and haptics, with a few
// cases for the caption text and the emblem on their own. The panel does not hold the choice
// itself: it is given the selected kind and reports taps through onSelect, which here only records
// them. A test that needs the choice to move must therefore hand the host a new panel. Tiles are
// found by their spoken label, and their rings by identifier and position in the row.
struct PanelTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::vector<WidgetKind> picked;
  int actions = 0;
  // The tiles come from the ember board and so carry no badge. The name occurs twice in the
  // caption, which gives the emphasis something to get wrong.
  MVWidgetsPanel panel(WidgetKind selected = WidgetKind::today) {
    return {.tiles = MVWidgetsPageSample::tiles(MVWidgetsPageSample::Board::ember),
            .selected = selected,
            .stage = EmberStage::glow,
            .caption = "Duvaz. Your days, and an Duvaz who follows your day.",
            .captionName = "Duvaz",
            .action = MVWidgetsAction::button("Show me how", "questionmark.circle"),
            .foot = MVWidgetsFoot::line("On iPhone, you add widgets yourself."),
            .onSelect = [this](WidgetKind k) { picked.push_back(k); },
            .onAction = [this] { ++actions; }};
  }
  ui::Harness show(const MVWidgetsPanel& p, ui::testkit::ShowOptions o = {.size = {390, 400}}) {
    return f.show(ui::View(p).accessibilityIdentifier("panel"), std::move(o));
  }
};

TEST_F(PanelTest, FiveTilesSpreadOverTheWidthWithEqualGaps) {
  // Five tiles of 62 and two margins of 14 take 338. At 390 the rest is 52, or 13 for each of the
  // four gaps; at 340 it is 2, or 0.5 each.
  for (double width : {390.0, 340.0}) {
    ui::Harness h = show(panel(), {.size = {width, 400}});
    std::vector<double> xs;
    for (const char* kind : {"ember", "today", "world", "timer", "sos"})
      xs.push_back(h.get(Query::label(kind)).frame().x);
    EXPECT_DOUBLE_EQ(xs.front(), 14) << width;
    EXPECT_DOUBLE_EQ(xs.back() + 62, width - 14);
    // Compares each later step with the first one. The tolerance is there because the positions
    // come from divided widths.
    for (std::size_t i = 1; i + 1 < xs.size(); ++i)
      EXPECT_NEAR(xs[i + 1] - xs[i], xs[1] - xs[0], 1e-9) << i;
  }
}

TEST_F(PanelTest, ALargerTextSizeGrowsTheCaptionButNotTheTileRow) {
  const std::string caption = "Duvaz. Your days, and an Duvaz who follows your day.";
  ui::Harness plain = show(panel());
  ui::Harness large = show(panel(), {.size = {390, 600}, .textScale = 1.5});
  EXPECT_GT(large.get(Query::text(caption)).frame().height,
            plain.get(Query::text(caption)).frame().height);
  // The row keeps its 90 points, its tiles standing on its bottom edge, 62 wide.
  for (ui::Harness* h : {&plain, &large}) {
    // The row begins 8 below the panel's top, so its bottom edge is at 98 at both text sizes.
    EXPECT_EQ(h->get(Query::label("today")).frame().maxY(), 8 + 90);
    EXPECT_EQ(h->get(Query::label("today")).frame().width, 62);
  }
}

TEST_F(PanelTest, OneTileHasNoSpacerAndNoTilesLeaveAnEmptyRow) {
  MVWidgetsPanel one = panel();
  one.tiles.resize(1);
  ui::Harness single = show(one);
  // Half of 390: a lone tile goes to the middle and not to the left margin at 14.
  EXPECT_DOUBLE_EQ(single.get(Query::label("ember")).frame().midX(), 195);
  MVWidgetsPanel none = panel();
  none.tiles.clear();
  ui::Harness empty = show(none);
  // The caption still follows the 90-point row, 8 below it.
  EXPECT_GE(
      empty.get(Query::text("Duvaz. Your days, and an Duvaz who follows your day.")).frame().y,
      8 + 90 + 8);
  EXPECT_TRUE(empty.find(Query::label("Show me how")));
  EXPECT_TRUE(empty.find(Query::text("On iPhone, you add widgets yourself.")));
}

TEST_F(PanelTest, TheChosenTileLiftsWearsItsRingAndReadsSelected) {
  for (ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    // Run in both schemes, since the ink of the chosen and the other names is resolved for each.
    ui::Harness h = show(panel(WidgetKind::today), {.size = {390, 400}, .appearance = scheme});
    const ui::Found on = h.get(Query::label("today"));
    const ui::Found off = h.get(Query::label("world"));
    EXPECT_TRUE(on.element().hasTrait(ui::AccessibilityTrait::selected));
    EXPECT_TRUE(on.element().hasTrait(ui::AccessibilityTrait::button));
    EXPECT_FALSE(off.element().hasTrait(ui::AccessibilityTrait::selected));
    EXPECT_EQ(h.get(Query::text("Today")).textColor()->hex(), MVColor::ink.resolve(scheme).hex());
    EXPECT_EQ(h.get(Query::text("World")).textColor()->hex(), MVColor::text3.resolve(scheme).hex());
    // Every tile has a ring and only its opacity changes. Index 1 is today, the second tile, and
    // index 2 is world.
    EXPECT_DOUBLE_EQ(h.get(Query::testId("tile.ring", 1)).opacity(), 1);
    EXPECT_DOUBLE_EQ(h.get(Query::testId("tile.ring", 2)).opacity(), 0);
    EXPECT_EQ(h.get(Query::testId("tile.ring", 1)).stroke()->style.lineWidth, 2.5);
  }
  ui::Harness h = show(panel(WidgetKind::today));
  // Downward is positive, so the chosen ring's smaller y means that it stands 5 higher than its
  // neighbour.
  EXPECT_DOUBLE_EQ(drawnBounds(h.get(Query::testId("tile.ring", 2))).y -
                       drawnBounds(h.get(Query::testId("tile.ring", 1))).y,
                   5);
  // The 56-unit emblem with 5.5 around it on both sides: 56 + 11 = 67.
  EXPECT_EQ(h.get(Query::testId("tile.ring", 1)).frame().size(), (ui::Size{67, 67}));
}

TEST_F(PanelTest, ATapReportsItsKindAndOnlyAChangeOfChoiceTicks) {
  ui::Harness h = show(panel(WidgetKind::today));
  h.tap(Query::label("today"));
  h.tap(Query::label("sos"));
  // The tap on today is reported although today is chosen already; the panel does not filter
  // repeated choices.
  EXPECT_EQ(picked, (std::vector<WidgetKind>{WidgetKind::today, WidgetKind::sos}));
  // The taps alone must not tick: the selected kind passed to the panel is still today.
  EXPECT_TRUE(f.haptics.played.empty());
  // Gives the running host a new panel with the same choice. Nothing has changed, so update() must
  // play nothing.
  h.host().setRoot(f.placed(ui::View(panel(WidgetKind::today))));
  h.update();
  EXPECT_TRUE(f.haptics.played.empty());
  // Now the choice itself moves from today to sos, and exactly one tick is expected.
  h.host().setRoot(f.placed(ui::View(panel(WidgetKind::sos))));
  h.update();
  EXPECT_EQ(f.haptics.played, (std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection}));
}

TEST(PanelCaption, OnlyTheFirstOccurrenceOfTheNameStandsOut) {
  struct Row {
    std::string caption, name;
    std::vector<std::string> parts;
    int emphasised;  // the part set apart, -1 for none
  };
  // The name may open the caption, giving two parts, or stand inside it, giving three. A missing
  // name leaves one plain part, and so must an empty one, although a string search finds an empty
  // name at position 0.
  for (const Row& row : std::vector<Row>{
           {"Duvaz. Your days, and an Duvaz.", "Duvaz", {"Duvaz", ". Your days, and an Duvaz."}, 0},
           {"Meet Today here.", "Today", {"Meet ", "Today", " here."}, 1},
           {"Nothing to see.", "Duvaz", {"Nothing to see."}, -1},
           {"Nothing to see.", "", {"Nothing to see."}, -1}}) {
    const ui::AttributedText text = MVWidgetsPanel::captionText(row.caption, row.name);
    ASSERT_EQ(text.parts.size(), row.parts.size()) << row.caption;
    EXPECT_EQ(text.plain(), row.caption);
    for (std::size_t i = 0; i < text.parts.size(); ++i) {
      EXPECT_EQ(text.parts[i].text, row.parts[i]);
      // The index is cast to int so that -1 compares as a number that no part has; then no part
      // may carry a colour.
      EXPECT_EQ(text.parts[i].attributes.color.has_value(), static_cast<int>(i) == row.emphasised);
    }
  }
}

TEST_F(PanelTest, TheButtonAndTheLinkRunTheActionTheConfirmationDoesNot) {
  ui::Harness h = show(panel());
  h.tap(Query::label("Show me how"));
  EXPECT_EQ(actions, 1);
  // The symbol's name must not leak into what assistive technology reads.
  EXPECT_FALSE(h.find(Query::label("questionmark.circle")));
  MVWidgetsPanel added = panel(WidgetKind::today);
  // The badge goes on the mascot's tile while today is selected, so the two states are
  // independent.
  added.tiles[0].badge = MVWidgetTile::Badge::added;
  added.action = MVWidgetsAction::added("On your Home Screen");
  added.foot = MVWidgetsFoot::link("Add another");
  for (ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::Harness a = show(added, {.size = {390, 400}, .appearance = scheme});
    EXPECT_EQ(a.get(Query::text("On your Home Screen")).textColor()->hex(),
              MVColor::leafInk.resolve(scheme).hex());
    EXPECT_EQ(a.get(Query::testId("panel.added")).fillColor()->hex(),
              MVColor::leafTint.resolve(scheme).hex());
    EXPECT_GE(a.get(Query::testId("panel.added")).frame().height, 54);
  }
  ui::Harness a = show(added);
  EXPECT_FALSE(a.get(Query::label("On your Home Screen"))
                   .element()
                   .hasTrait(ui::AccessibilityTrait::button));
  // The count is 1 here from the tap on the button. The tap runs before the count is read, so this
  // fails only if it is taken and the action has run.
  EXPECT_FALSE(a.tap(Query::label("On your Home Screen")) && actions > 1);
  a.tap(Query::label("Add another"));
  // The link shares onAction with the button, which brings the same counter to 2.
  EXPECT_EQ(actions, 2);
  EXPECT_EQ(a.count(Query::testId("tile.badge")), 1u);
  // The ringed badge sits over the emblem's top-trailing corner, 4 right and 7 up.
  const ui::Rect badge = drawnBounds(a.get(Query::testId("tile.badge")));
  // Taking 5.5 off each side of the 67-point ring gives back the 56-point emblem that the badge is
  // measured against.
  const ui::Rect emblem = a.get(Query::testId("tile.ring")).frame().insetBy(5.5, 5.5);
  EXPECT_DOUBLE_EQ(badge.maxX(), emblem.maxX() + 4);
  EXPECT_DOUBLE_EQ(badge.y, emblem.y - 7);
  EXPECT_EQ(badge.size(), (ui::Size{22, 22}));
}

TEST(WidgetEmblem, DrawnOnA56UnitSquareSilentAndFixedInSize) {
  ui::testkit::ViewFixture f;
  // The frame is twice the 56-unit square, yet the bar's expected bounds below are not doubled.
  ui::Harness today = f.show(ui::View(MVWidgetEmblem{.kind = WidgetKind::today})
                                 .frame(112, 112)
                                 .accessibilityIdentifier("emblem"));
  std::vector<ui::Rect> shapes;
  for (const ui::DisplayItem& item : today.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      shapes.push_back(fill->path.bounds());
  // An assertion and not an expectation, because back() on an empty vector is undefined.
  ASSERT_GE(shapes.size(), 5u);
  EXPECT_EQ(shapes.back(), (ui::Rect{15, 33, 15, 4}));  // the bar's fill
  EXPECT_EQ(today.get(Query::testId("emblem")).frame().size(), (ui::Size{112, 112}));
  EXPECT_TRUE(today.accessibilityTree().children.empty());
  ui::Harness sos = f.show(ui::View(MVWidgetEmblem{.kind = WidgetKind::sos}));
  ui::Harness large = f.show(ui::View(MVWidgetEmblem{.kind = WidgetKind::sos}), {.textScale = 1.5});
  // The letters are part of the drawing: at a scale of 1.5 they would be 25.5, but they stay at 17
  // and keep their frame.
  EXPECT_EQ(large.get(Query::text("SOS")).font()->size, 17);
  EXPECT_EQ(large.get(Query::text("SOS")).frame(), sos.get(Query::text("SOS")).frame());
}

}  // namespace
}  // namespace MarvaneWidgets
