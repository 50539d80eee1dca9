// The round lock-screen faces and the SOS face: the ring's fill (half, full, empty when a
// permission is lost, NaN as empty), the takeovers that replace the count, the SOS sizes that
// follow the shorter side, and what each face speaks.

#include <gtest/gtest.h>

#include <limits>

#include "agent/screens/widgets/ember_circular.hpp"
#include "agent/screens/widgets/sos_circular.hpp"
#include "agent/screens/widgets/sos_widget.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWidgets {
namespace {

using namespace MarvaneCore;
using ui::Query;

struct LockFacesTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  const MVWidgetWords words{{}};
  ui::Harness show(ui::View face, ui::Size size) {
    return f.show(face.frame(size.width, size.height).accessibilityIdentifier("face"),
                  {.size = {400, 400}});
  }
};

WidgetModel counting(std::int64_t day, double progress) {
  WidgetModel model;
  model.day = day;
  model.progress = progress;
  return model;
}

TEST_F(LockFacesTest, TheRingFillsWithProgressAndEmptiesWhenAPermissionIsLost) {
  struct Row {
    double progress;
    std::optional<WidgetTakeover> takeover;
    double value;
  };
  const std::vector<Row> rows{{0.5, std::nullopt, 0.5},
                              {1, std::nullopt, 1},
                              {1.7, std::nullopt, 1},
                              {std::numeric_limits<double>::quiet_NaN(), std::nullopt, 0},
                              {0.8, WidgetTakeover::lost, 0}};
  for (const auto& row : rows) {
    WidgetModel model = counting(3, row.progress);
    model.takeover = row.takeover;
    EXPECT_EQ(MVEmberCircular::ringValue(model), row.value) << row.progress;
  }
}

TEST_F(LockFacesTest, TheRoundFaceShowsTheCountOrItsTakeover) {
  ui::Harness one = show(MVEmberCircular{.model = counting(1, 0.5), .words = words}, {76, 76});
  EXPECT_EQ(one.count(Query::text("1")), 1u);
  EXPECT_EQ(one.count(Query::text("day")), 1u);
  EXPECT_EQ(one.get(Query::text("1")).font()->size, 20);
  EXPECT_EQ(one.get(Query::testId("face")).element().label, "1 day");
  WidgetModel lost = counting(4, 0.5);
  lost.takeover = WidgetTakeover::lost;
  ui::Harness marked = show(MVEmberCircular{.model = lost, .words = words}, {76, 76});
  EXPECT_EQ(marked.count(Query::text("days")), 0u);
  EXPECT_EQ(marked.get(Query::testId("face")).element().label, "4 days. Tap to fix");
  for (auto takeover : {WidgetTakeover::out, WidgetTakeover::off}) {
    WidgetModel model = counting(4, 0.5);
    model.takeover = takeover;
    ui::Harness h = show(MVEmberCircular{.model = model, .words = words}, {76, 76});
    EXPECT_EQ(h.count(Query::text("4")), 0u);
    EXPECT_EQ(h.count(Query::testId("widget.circular.fill")), 0u);
  }
  WidgetModel off = counting(4, 0.5);
  off.takeover = WidgetTakeover::off;
  EXPECT_EQ(show(MVEmberCircular{.model = off, .words = words}, {76, 76})
                .get(Query::text("Off"))
                .font()
                ->size,
            18);
}

TEST_F(LockFacesTest, TheSOSFaceFollowsTheShorterSideAndIsAButton) {
  for (ui::Size size : {ui::Size{170, 170}, ui::Size{364, 170}}) {
    ui::Harness h = show(MVSOSWidget{.words = words}, size);
    const auto& word = h.get(Query::text("SOS"));
    EXPECT_NEAR(word.font()->size, 25.5, 1e-9);
    EXPECT_NEAR(word.frame().midX(), size.width / 2, 1e-9);
    const auto& face = h.get(Query::testId("face")).element();
    EXPECT_EQ(face.label, "SOS");
    EXPECT_TRUE(ui::has(face.traits, ui::AccessibilityTrait::button));
  }
  ui::Harness quiet = show(MVSOSWidget{.look = WidgetLook::discreet, .words = words}, {170, 170});
  EXPECT_EQ(quiet.count(Query::text("SOS")), 0u);
  EXPECT_EQ(quiet.get(Query::testId("face")).element().label, "Breathe");
}

TEST_F(LockFacesTest, TheRoundSOSFaceKeepsItsSizesAndSpeaksItsLook) {
  for (double side : {60.0, 76.0}) {
    ui::Harness h = show(MVSOSCircular{.words = words}, {side, side});
    EXPECT_EQ(h.get(Query::text("SOS")).font()->size, 11);
    EXPECT_EQ(h.get(Query::testId("face")).element().label, "SOS");
  }
  ui::Harness quiet = show(MVSOSCircular{.look = WidgetLook::discreet, .words = words}, {76, 76});
  EXPECT_EQ(quiet.get(Query::testId("face")).element().label, "Breathe");
  EXPECT_FALSE(
      ui::has(quiet.get(Query::testId("face")).element().traits, ui::AccessibilityTrait::button));
}

}  // namespace
}  // namespace MarvaneWidgets
