// The raised lip: where its face, lip and border lie at rest and pressed, and the press tick.

#include "agent/kit/design/controls/lip_press.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/controls/tests/on_page.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;
using ui::Rect;
using ui::Transform;

// Mounts a button in the raised lip style, and the lip shape by itself, and reads where the layers
// named face, lip and border are drawn. Pressing moves the face, border and title down by the
// depth while the lip keeps its place, so the checks compare draw transforms as well as frames.
// Between a press and the reading, the button test advances the clock and updates the harness.
// Taps are counted through a pointer to a variable that the test owns.
struct Pressable {
  LipPress style;
  int* taps;
  ui::View body(ui::Context&) const {
    return ui::Button(ui::Text("Pick").frame(100, 40), [t = taps] { ++*t; }).buttonStyle(style);
  }
};

TEST(LipPress, TheFaceSinksOntoTheLipWhilePressed) {
  for (bool ticks : {false, true}) {
    SCOPED_TRACE(ticks);
    ui::testkit::Fixture f;
    // Declared before the harness, whose button action writes through its address.
    int taps = 0;
    ui::Harness h(testing::onPage(Pressable{{.face = MVColor::surface,
                                             .lip = MVColor::line,
                                             .radius = 22,
                                             .border = MVColor::brand,
                                             .depth = 4,
                                             .ticks = ticks},
                                            &taps}),
                  f.options({300, 200}));
    EXPECT_EQ(h.get(Query::testId("face")).frame(), Rect(0, 0, 100, 40));
    // At rest the lip already lies one depth below the face, which is how far the face later
    // sinks.
    EXPECT_EQ(h.get(Query::testId("lip")).drawTransform(), Transform::translation(0, 4));
    EXPECT_EQ(h.get(Query::testId("face")).drawTransform(), Transform());
    EXPECT_EQ(h.get(Query::testId("border")).stroke()->style.lineWidth, 2);
    h.press(Query::text("Pick"));
    f.clock.advance(1);
    h.update();
    EXPECT_EQ(h.get(Query::testId("face")).drawTransform(), Transform::translation(0, 4));
    EXPECT_EQ(h.get(Query::testId("border")).drawTransform(), Transform::translation(0, 4));
    EXPECT_EQ(h.get(Query::text("Pick")).drawTransform(), Transform::translation(0, 4));
    h.release(Query::text("Pick"));
    // Read before the tap below, which is a further press and could add a tick of its own.
    EXPECT_EQ(f.haptics.played.size(), ticks ? 1u : 0u);  // none on release
    EXPECT_TRUE(h.tap(Query::label("Pick")));
    // The press and release made by hand do not run the action, so the count comes from the single
    // tap.
    EXPECT_EQ(taps, 1);
  }
}

TEST(LipPress, WithoutABorderNoEdgeIsDrawn) {
  ui::testkit::Fixture f;
  int taps = 0;
  ui::Harness h(testing::onPage(Pressable{{.face = MVColor::surface, .lip = MVColor::line}, &taps}),
                f.options({300, 200}));
  // With no border colour the layer is absent altogether, not drawn clear or with zero width.
  EXPECT_FALSE(h.find(Query::testId("border")).has_value());
}

TEST(LipShape, DrawsTheLipBelowAndTheFaceOnItWhenPressed) {
  ui::testkit::Fixture f;
  // The pressed state is passed in directly, so this test needs neither a press nor a clock.
  ui::Harness h(testing::onPage(ui::View(LipShape{.shape = ui::Circle(),
                                                  .face = MVColor::surface,
                                                  .lip = MVColor::line,
                                                  .border = MVColor::line,
                                                  .borderWidth = 3,
                                                  .depth = 6,
                                                  .pressed = true})
                                    .frame(50, 50)),
                f.options({300, 200}));
  EXPECT_EQ(h.get(Query::testId("lip")).drawTransform(), Transform::translation(0, 6));
  // Face and lip share the same offset when pressed, so the face covers the lip completely.
  EXPECT_EQ(h.get(Query::testId("face")).drawTransform(), Transform::translation(0, 6));
  EXPECT_EQ(h.get(Query::testId("border")).stroke()->style.lineWidth, 3);
}

}  // namespace
}  // namespace MarvaneDesign
