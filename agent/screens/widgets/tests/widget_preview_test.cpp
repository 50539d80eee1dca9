// The preview of each kind: its natural size and frame, the look's effect on the mascot and SOS
// backgrounds only, the bare world under a takeover, and the timer in white on the lock screen.

#include "agent/screens/widgets/widget_preview.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/widgets/home_grid.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWidgets {
namespace {

using namespace MarvaneCore;
using ui::Query;

// Builds a preview for a kind and a look, shows it in a 400 by 400 view and reads back its frame,
// fill colour or text. The tests share one model with a count of 12 days, and the takeover test
// changes it between two calls of show(). GoogleTest makes a new fixture for each test, so that
// change does not reach the next one.
struct WidgetPreviewTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  const MVWidgetWords words{{}};
  WidgetModel model = [] {
    WidgetModel m;
    m.day = 12;
    m.stage = EmberStage::glow;
    m.garden = {EmberStage::spark};
    return m;
  }();
  ui::Harness show(WidgetKind kind, WidgetLook look = WidgetLook::scene) {
    return f.show(
        ui::View(MVWidgetPreview{.kind = kind, .model = model, .look = look, .words = words})
            .accessibilityIdentifier("preview"),
        {.size = {400, 400}});
  }
};

TEST_F(WidgetPreviewTest, EachKindIsDrawnAtItsNaturalSize) {
  for (WidgetKind kind : {WidgetKind::ember, WidgetKind::today, WidgetKind::world,
                          WidgetKind::timer, WidgetKind::sos})
    EXPECT_EQ(show(kind).get(Query::testId("preview")).frame().size(), MVHomeGrid::faceSize(kind))
        << static_cast<int>(kind);
}

TEST_F(WidgetPreviewTest, TheLookChangesOnlyTheMascotAndSOSBackgrounds) {
  // Resolved for the light scheme, so the comparisons below hold only while the fixture shows
  // views in light by default.
  const std::string surface = MarvaneDesign::MVColor::surface.resolve(ui::ColorScheme::light).hex();
  EXPECT_EQ(show(WidgetKind::ember, WidgetLook::discreet)
                .get(Query::testId("preview"))
                .fillColor()
                ->hex(),
            surface);
  EXPECT_EQ(
      show(WidgetKind::sos, WidgetLook::discreet).get(Query::testId("preview")).fillColor()->hex(),
      surface);
  EXPECT_EQ(show(WidgetKind::sos).get(Query::testId("preview")).fillColor()->hex(), "#D93A42");
  EXPECT_EQ(show(WidgetKind::today, WidgetLook::discreet).count(Query::text("12")),
            show(WidgetKind::today).count(Query::text("12")));
}

TEST_F(WidgetPreviewTest, TheWorldIsBareWhileNotStartedOrOff) {
  // This first count proves that the identifier exists; without it the zero counts below would
  // also pass after a rename.
  EXPECT_EQ(show(WidgetKind::world).count(Query::testId("world.flame")), 1u);
  for (auto takeover : {WidgetTakeover::out, WidgetTakeover::off}) {
    model.takeover = takeover;
    EXPECT_EQ(show(WidgetKind::world).count(Query::testId("world.flame")), 0u);
  }
  // A takeover alone does not bare the world: lost keeps the flame that out and off remove.
  model.takeover = WidgetTakeover::lost;
  EXPECT_EQ(show(WidgetKind::world).count(Query::testId("world.flame")), 1u);
}

TEST_F(WidgetPreviewTest, TheTimerIsWhiteOnTheLockScreen) {
  ui::Harness h = show(WidgetKind::timer);
  EXPECT_EQ(h.get(Query::text("12 days")).textColor()->hex(), "#FFFFFF");
}

}  // namespace
}  // namespace MarvaneWidgets
