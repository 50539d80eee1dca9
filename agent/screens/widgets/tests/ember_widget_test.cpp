// The mascot widget's face: the mascot's box at two widths and on a card too short for it, the
// day count against its takeovers, the band's next stage (none on a sleep line), the inks of
// each sky, the discreet look and both spoken labels, and the scene's decorations.

#include "agent/screens/widgets/ember_widget.hpp"

#include <gtest/gtest.h>

#include "agent/screens/widgets/sky_art.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWidgets {
namespace {

using namespace MarvaneCore;
using ui::Query;

WidgetModel streak(std::int64_t day, WidgetLineValue line = WidgetLine::Next{EmberStage::glow, 3}) {
  WidgetModel model;
  model.day = day;
  model.stage = EmberStage::flicker;
  model.next = EmberStage::glow;
  model.line = std::move(line);
  return model;
}

struct EmberWidgetTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  const MVWidgetWords words{{}};
  ui::Harness show(const WidgetModel& model, WidgetLook look = WidgetLook::scene,
                   ui::Size size = {170, 170}) {
    return f.show(ui::View(MVEmberWidget{.model = model, .look = look, .words = words})
                      .frame(size.width, size.height)
                      .accessibilityIdentifier("face"),
                  {.size = {400, 400}});
  }
};

TEST_F(EmberWidgetTest, TheMascotStandsOnTheGroundLineAtTwoThirdsOfTheWidth) {
  const ui::Rect small = MVEmberWidget::emberBox({170, 170});
  EXPECT_NEAR(small.x, 68, 1e-9);
  EXPECT_NEAR(small.width, 88.4, 1e-9);
  EXPECT_NEAR(small.y, 35.292, 1e-9);
  EXPECT_NEAR(small.height, 99.008, 1e-9);
  EXPECT_NEAR(small.maxY(), 134.3, 1e-9);
  const ui::Rect wide = MVEmberWidget::emberBox({364, 170});
  EXPECT_NEAR(wide.x, 196.04, 1e-9);
  EXPECT_NEAR(wide.maxX(), 284.44, 1e-9);
  ui::Harness h = show(streak(3));
  const ui::Rect shown = h.get(Query::testId("widget.ember")).frame();
  EXPECT_NEAR(shown.x, 68, 1e-9);
  EXPECT_NEAR(shown.maxY(), 134.3, 1e-9);
}

TEST_F(EmberWidgetTest, ACardTooShortForTheMascotGivesItNoHeightNeverANegativeOne) {
  // The ground of a 4-point card lies at 3.16, under the 4 points kept free at the top.
  for (double height : {4.0, 1.0, 0.0}) {
    const ui::Rect box = MVEmberWidget::emberBox({170, height});
    EXPECT_EQ(box.height, 0) << height;
    EXPECT_GE(box.width, 0) << height;
  }
  const MVSceneSpec spec = MVSceneSpec::ember({170, 10});
  EXPECT_NEAR(spec.emberHeight({170, 10}), 3.9, 1e-9);
  EXPECT_NEAR(spec.emberOrigin({170, 10}).y, 4, 1e-9);
  EXPECT_NEAR(MVSceneSpec::ember({170, 60}).emberOrigin({170, 60}).y, 12.456, 1e-9);
  EXPECT_NEAR(MVSceneSpec::ember({170, 60}).emberOrigin({170, 60}).x, 96.6, 1e-9);
}

TEST_F(EmberWidgetTest, TheCountAndTheBandGiveWayToATakeover) {
  struct Row {
    std::optional<WidgetTakeover> takeover;
    std::vector<std::string> shown, hidden;
  };
  const std::vector<Row> rows{
      {std::nullopt, {"12", "days", "Glow in 3 days"}, {"Turn on", "Fix"}},
      {WidgetTakeover::out, {"Open to start"}, {"12", "Glow in 3 days", "Turn on", "Fix"}},
      {WidgetTakeover::off, {"Duvaz is off", "Turn on"}, {"12", "Glow in 3 days"}},
      {WidgetTakeover::lost,
       {"Duvaz lost a power", "12 days, still counting", "Fix"},
       {"12", "Glow in 3 days"}},
  };
  for (const auto& row : rows) {
    WidgetModel model = streak(12);
    model.takeover = row.takeover;
    ui::Harness h = show(model);
    for (const auto& text : row.shown) EXPECT_EQ(h.count(Query::text(text)), 1u) << text;
    for (const auto& text : row.hidden) EXPECT_EQ(h.count(Query::text(text)), 0u) << text;
  }
}

TEST_F(EmberWidgetTest, ASleepLineLeavesTheNextStageOutOfTheBand) {
  EXPECT_EQ(show(streak(1)).count(Query::testId("widget.band.flame")), 1u);
  EXPECT_EQ(show(streak(1, WidgetLine::Sleep{420})).count(Query::testId("widget.band.flame")), 0u);
  WidgetModel last = streak(400, WidgetLine::WholeYear{});
  last.next.reset();
  EXPECT_EQ(show(last).count(Query::testId("widget.band.flame")), 0u);
  ui::Harness one = show(streak(1));
  EXPECT_EQ(one.count(Query::text("day")), 1u);
  EXPECT_EQ(one.get(Query::text("1")).font()->size, 44);
}

TEST_F(EmberWidgetTest, TheInksFollowTheSkyAlone) {
  for (SkySlot sky : {SkySlot::morning, SkySlot::day, SkySlot::evening, SkySlot::night}) {
    WidgetModel model = streak(12);
    model.sky = sky;
    ui::Harness h = show(model);
    const bool dark = isDark(sky);
    EXPECT_EQ(h.get(Query::text("12")).textColor()->hex(), dark ? "#FFFFFF" : "#1F1838");
    EXPECT_EQ(h.get(Query::text("days")).textColor()->hex(), dark ? "#FFFFFFDB" : "#4A4368");
    model.takeover = WidgetTakeover::lost;
    EXPECT_EQ(show(model).get(Query::text("Duvaz lost a power")).textColor()->hex(),
              dark ? "#FFA3A6" : "#B42A31");
  }
}

TEST_F(EmberWidgetTest, EachLookSpeaksItsOwnLabelAsOneElement) {
  WidgetModel model = streak(5);
  model.takeover = WidgetTakeover::lost;
  EXPECT_EQ(show(model).get(Query::testId("face")).element().label,
            "Duvaz lost a power. 5 days, still counting");
  ui::Harness discreet = show(model, WidgetLook::discreet);
  EXPECT_EQ(discreet.get(Query::testId("face")).element().label, "5 days. Tap to fix");
  EXPECT_EQ(discreet.count(Query::testId("widget.ember")), 0u);
  EXPECT_EQ(discreet.count(Query::text("Tap to fix")), 1u);
}

TEST_F(EmberWidgetTest, NothingGrowsInFrontOfTheMascot) {
  const ui::Size card{170, 170};
  const MVSceneSpec spec = MVSceneSpec::ember(card);
  EXPECT_TRUE(MVSkyArt::decorationAnchors(std::nullopt, spec, card).empty());
  EXPECT_TRUE(MVSkyArt::decorationAnchors(EmberStage::spark, spec, card).empty());
  EXPECT_EQ(MVSkyArt::decorationAnchors(EmberStage::flicker, spec, card).size(), 2u);
  const auto blaze = MVSkyArt::decorationAnchors(EmberStage::blaze, spec, card);
  const std::vector<double> drawn{10.2, 158.1, 37.4, 23.8, 54.4};
  ASSERT_EQ(blaze.size(), drawn.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_NEAR(blaze[i], drawn[i], 1e-9);
  EXPECT_EQ(MVSkyArt::decorationAnchors(EmberStage::starfire, spec, card).size(), 5u);
  // An anchor on an end of the span is in front: a span that ends at 0.5 W hides that tuft.
  MVSceneSpec edge = spec;
  edge.emberCenter = 0.25;
  edge.emberWidth = 0.25 * 170 / 0.45;
  EXPECT_EQ(MVSkyArt::decorationAnchors(EmberStage::flicker, edge, card).size(), 1u);
}

}  // namespace
}  // namespace MarvaneWidgets
