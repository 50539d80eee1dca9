// The look menu and its anchoring: the full row and the compact one, the chosen entry's colours
// in both appearances, the sky row when there is nothing to choose, taps and the selection tick,
// and the menu hung under its x inside the stage with its notch.

#include "agent/screens/widgets/widget_look_menu.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/widgets/anchored_menu.hpp"
#include "agent/screens/widgets/tests/drawn_bounds.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWidgets {
namespace {

using MarvaneCore::WidgetLook;
using testing::drawnBounds;
using ui::Query;
namespace MVColor = MarvaneDesign::MVColor;

// The fixture gathers what the menu reports in picked. The menu's callback holds a pointer to the
// fixture, so a menu must not outlive its test.
struct LookMenuTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::vector<WidgetLook> picked;
  // The chosen look is passed in, and the callback just records a tap. The menu shown therefore
  // keeps its look until a test hands over another one.
  MVWidgetLookMenu menu(WidgetLook look = WidgetLook::scene,
                        std::vector<MVWidgetLookOption> looks = {
                            {WidgetLook::scene, "Scene"}, {WidgetLook::discreet, "Private"}}) {
    return {.looks = std::move(looks),
            .look = look,
            .skyLine = "His sky follows your clock",
            .onLook = [this](WidgetLook l) { picked.push_back(l); }};
  }
  ui::Harness show(const MVWidgetLookMenu& m, ui::testkit::ShowOptions o = {.size = {390, 100}}) {
    return f.show(ui::View(m).accessibilityIdentifier("menu"), std::move(o));
  }
};

TEST_F(LookMenuTest, AWideStageShowsEveryNameAndTheChosenOneOnTheBrand) {
  // The chosen entry has the same ink and fill in both appearances, hence the fixed hex values.
  // The other name and the menu's own capsule change with the scheme and are resolved for it.
  for (ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::Harness h = show(menu(WidgetLook::discreet), {.size = {390, 100}, .appearance = scheme});
    EXPECT_EQ(h.get(Query::text("Private")).textColor()->hex(), "#1B1433");
    EXPECT_EQ(h.get(Query::text("Scene")).textColor()->hex(), MVColor::text2.resolve(scheme).hex());
    // The second argument picks among several matches, counting from 0, so this is the second
    // capsule.
    EXPECT_EQ(h.get(Query::testId("look.capsule", 1)).fillColor()->hex(), "#A08CF3");
    EXPECT_EQ(h.get(Query::testId("menu.capsule")).fillColor()->hex(),
              MVColor::surface.resolve(scheme).hex());
  }
  ui::Harness h = show(menu(WidgetLook::discreet));
  // Swatch 22, 6, the name, 12 on the right and 7 on the left; 38 high; 4 around the row.
  const ui::Rect scene = h.get(Query::label("Scene")).frame();
  EXPECT_EQ(scene.height, 38);
  EXPECT_EQ(scene.width, 7 + 22 + 6 + h.get(Query::text("Scene")).frame().width + 12);
  EXPECT_EQ(h.get(Query::testId("menu")).frame().height, 38 + 8);
  EXPECT_TRUE(h.get(Query::label("Private")).element().hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_FALSE(h.get(Query::label("Scene")).element().hasTrait(ui::AccessibilityTrait::selected));
}

TEST_F(LookMenuTest, ANarrowStageKeepsOnlyTheChosenName) {
  ui::Harness h = show(menu(WidgetLook::scene), {.size = {100, 100}});
  // The full row is measured and set aside: the compact one, second, is drawn.
  EXPECT_TRUE(h.get(Query::text("Scene")).drawn().empty());
  EXPECT_FALSE(h.get(Query::text("Scene", 1)).drawn().empty());
  // The name is in the full row's tree and missing from the compact one, so one match is left.
  EXPECT_EQ(h.count(Query::text("Private")), 1u);
  // An entry without its name keeps its label, so it can still be found and read aloud. Its width
  // is the swatch with 7 on both sides: 7 + 22 + 7 = 36.
  EXPECT_EQ(h.get(Query::label("Private")).frame().size(), (ui::Size{7 + 22 + 7, 38}));
}

TEST_F(LookMenuTest, ALargerTextSizeWidensTheNamesUntilOnlyTheChosenOneFits) {
  // The full row is 177 wide (names of 33.75 and 47.25 at 13.5 points), 185 with the margins.
  ui::Harness plain = show(menu(WidgetLook::scene), {.size = {200, 100}});
  EXPECT_FALSE(plain.get(Query::text("Private")).drawn().empty());
  // With names half as wide again, 81 points of text become 121.5. With the 96 fixed points and
  // the margins of 8 that makes 225.5, too wide for the stage of 200, where the plain 185 fits.
  ui::Harness large = show(menu(WidgetLook::scene), {.size = {200, 100}, .textScale = 1.5});
  EXPECT_EQ(large.get(Query::label("Private")).frame().size(), (ui::Size{36, 38}));
  EXPECT_GT(large.get(Query::label("Scene")).frame().width,
            plain.get(Query::label("Scene")).frame().width);
}

TEST_F(LookMenuTest, FewerThanTwoLooksShowTheSkyRowAndNothingToTap) {
  // None and one are both too few for a choice. A single look isn't offered even when it differs
  // from the current one, as discreet does from scene here.
  for (std::size_t count : {0u, 1u}) {
    std::vector<MVWidgetLookOption> looks;
    if (count) looks.push_back({WidgetLook::discreet, "Private"});
    ui::Harness h = show(menu(WidgetLook::scene, looks));
    EXPECT_TRUE(h.find(Query::text("His sky follows your clock")));
    EXPECT_FALSE(h.find(Query::label("Private")));
    // Dots (4 of 16, 4 apart), 8, the line; 9 and 15 of margin; 38 high.
    const ui::Rect line = h.get(Query::text("His sky follows your clock")).frame();
    // The outer 4s are the margin around the row. The dots take 4 * 16 + 3 * 4 = 76.
    EXPECT_EQ(h.get(Query::testId("menu")).frame().width, 4 + 9 + 76 + 8 + line.width + 15 + 4);
  }
  EXPECT_TRUE(picked.empty());
}

TEST_F(LookMenuTest, ATapReportsTheLookAndOnlyAChangeTicks) {
  ui::Harness h = show(menu(WidgetLook::scene));
  // A tap on the look already chosen is reported too; telling whether anything changed is left to
  // the receiver.
  h.tap(Query::label("Scene"));
  h.tap(Query::label("Private"));
  EXPECT_EQ(picked, (std::vector<WidgetLook>{WidgetLook::scene, WidgetLook::discreet}));
  // The tick belongs to the change of look, not to the tap, and the menu still has its old look at
  // this point.
  EXPECT_TRUE(f.haptics.played.empty());
  // The same menu comes back with the other look, as an owner would do after the report. The
  // update then lets the view see the change, and one selection tick is played.
  h.host().setRoot(f.placed(ui::View(menu(WidgetLook::discreet)).accessibilityIdentifier("menu")));
  h.update();
  EXPECT_EQ(f.haptics.played, (std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection}));
}

// The menu is a plain 46-high block, so x and width alone decide its place. The stage width passed
// in has to agree with the stage shown, 390 in both.
struct AnchoredTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  ui::Harness show(double x, double width) {
    return f.show(
        ui::View(MVAnchoredMenu{
            .menu = ui::View(ui::Color::white()).frame(width, 46).accessibilityIdentifier("menu"),
            .x = x,
            .top = 100,
            .stageWidth = 390}),
        {.size = {390, 400}});
  }
};

TEST_F(AnchoredTest, CentredUnderItsXWithTheNotchAboveIt) {
  ui::Harness h = show(195, 120);
  // 195 - 120 / 2 = 135. The bounds are taken as drawn, since the place on the stage is what
  // counts here.
  EXPECT_EQ(drawnBounds(h.get(Query::testId("menu"))), (ui::Rect{135, 100, 120, 46}));
  const ui::Rect notch = drawnBounds(h.get(Query::testId("menu.notch")));
  EXPECT_NEAR(notch.midX(), 195, 1e-9);
  // The notch's box begins 5 above the menu's top, and its middle is 7 further down, at 102, so
  // part of it lies behind or over the menu's edge.
  EXPECT_NEAR(notch.midY(), 100 - 5 + 7, 1e-9);
  EXPECT_DOUBLE_EQ(h.get(Query::testId("menu")).opacity(), 1);
}

TEST_F(AnchoredTest, NearTheEdgeTheMenuKeeps14InAndTheNotch18FromItsEnd) {
  ui::Harness h = show(20, 200);
  // Centred, the menu would begin at 20 - 100 = -80; it is held at 14 instead.
  EXPECT_EQ(drawnBounds(h.get(Query::testId("menu"))).x, 14);
  // The notch can't follow x = 20 either. It stops 18 in from the menu's end, and half its width,
  // 7, puts its middle at 39.
  EXPECT_NEAR(drawnBounds(h.get(Query::testId("menu.notch"))).midX(), 14 + 18 + 7, 1e-9);
  // At 500 the menu is wider than the 362 left between two margins of 14. The left margin is the
  // one that is kept.
  ui::Harness wide = show(195, 500);
  EXPECT_EQ(drawnBounds(wide.get(Query::testId("menu"))).x, 14);
}

}  // namespace
}  // namespace MarvaneWidgets
