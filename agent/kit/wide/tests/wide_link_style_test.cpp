// The link style: underline on hover, dimmed while pressed, the bands that take the pointer.

#include "agent/kit/wide/wide_link_style.hpp"

#include <gtest/gtest.h>

#include <variant>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/wide/tests/wide_probe.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using probe::fills;
using probe::firstText;
using ui::Query;

// --- Link style --------------------------------------------------------------------------------

TEST(WideLinkStyle, HoverUnderlinesPressDimsAndTheBandsAboveAndBelowTakeThePointer) {
  ui::testkit::ViewFixture f;
  int runs = 0;
  ui::Harness h = f.show(ui::Button("Open the guide", [&] { ++runs; })
                             .buttonStyle(MVWideLinkStyle{})
                             .accessibilityIdentifier("link"),
                         {.size = {300, 100}});
  h.update();
  // The identifier gives the button's whole frame and the text query gives the label inside it, so
  // the gaps between the two are the style's own padding.
  const ui::Rect frame = h.get(Query::testId("link")).frame();
  const ui::Rect text = h.get(Query::text("Open the guide")).frame();
  EXPECT_DOUBLE_EQ(text.y - frame.y, 6);
  EXPECT_DOUBLE_EQ(frame.maxY() - text.maxY(), 6);
  // There is no padding at the side, so a link lines up with the text around it.
  EXPECT_DOUBLE_EQ(text.x, frame.x);
  EXPECT_EQ(h.get(Query::text("Open the guide")).textColor()->hex(), "#5640C2");
  EXPECT_EQ(h.get(Query::text("Open the guide")).font()->face, faceName(MVFace::nunitoBlack));
  // The underline is read again after every update below, because it belongs to what was last
  // drawn.
  EXPECT_FALSE(firstText(h)->styling.underline);

  ui::InputRouter input(h.host());
  const ui::Point band{frame.x + 4, frame.y + 2};  // in the 6-point band above the text
  // The pointer hovers first and presses afterwards, so the underline can be seen before the
  // dimming starts.
  input.pointerMove(band, 0);
  h.update();
  EXPECT_TRUE(firstText(h)->styling.underline);
  input.pointerDown(band, 0.1);
  h.update();
  // Pressing adds the dimming without taking the underline away, as the pointer is still over the
  // link.
  EXPECT_DOUBLE_EQ(h.get(Query::text("Open the guide")).opacity(), 0.6);
  EXPECT_TRUE(firstText(h)->styling.underline);
  input.pointerUp(band, 0.2);
  // The whole click happened in the band and not on the letters, so a count of one proves that the
  // padding is part of the button.
  EXPECT_EQ(runs, 1);
  // This point is inside the 300 by 100 window but clear of the link, so it ends the hover.
  input.pointerMove({290, 90}, 0.3);
  h.update();
  EXPECT_FALSE(firstText(h)->styling.underline);
}

// The style's black face and brand ink are defaults. A label that sets its own font and colour
// keeps them, here #B42A31 instead of the link's #5640C2.
TEST(WideLinkStyle, ALabelKeepsItsOwnFaceAndColour) {
  ui::testkit::Fixture f;
  ui::Harness h(
      ui::Button(
          ui::Text("Later").font(mvFont(MVFace::nunitoBold, 12)).foregroundStyle(MVColor::coralInk),
          [] {})
          .buttonStyle(MVWideLinkStyle{}),
      f.options({200, 60}));
  h.update();
  EXPECT_EQ(h.get(Query::text("Later")).font()->face, faceName(MVFace::nunitoBold));
  EXPECT_EQ(h.get(Query::text("Later")).textColor()->hex(), "#B42A31");
}

}  // namespace
}  // namespace MarvaneDesign
