// The SOS chip: its capsule around a glyph and an untruncated label, its edge per
// appearance, and the press that sinks it and ticks once.

#include "agent/kit/design/controls/sos_chip.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/kit/design/controls/tests/on_page.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;
using ui::Rect;

using MarvaneDesign::testing::onPage;

// GoogleTest builds a new fixture for each test, so the press count and the played haptics start
// afresh. The chip's action reaches `pressed` through `this`, which holds because each harness is
// a local of the test body and is gone before the fixture is.
class SOSChipTest : public ::testing::Test {
 protected:
  ui::testkit::Fixture f;
  int pressed = 0;
  ui::Harness make(std::string label, ui::ColorScheme scheme = ui::ColorScheme::light,
                   ui::Size size = {200, 100}) {
    ui::EnvironmentValues env;
    env.colorScheme = scheme;
    return ui::Harness(onPage(MVSOSChip(std::move(label), [this] { ++pressed; })),
                       f.options(size, env));
  }
};

TEST_F(SOSChipTest, ACapsule34HighAroundGlyphAndLabel) {
  ui::Harness h = make("SOS");
  const Rect chip = h.get(Query::testId("sos-chip")).frame();
  const Rect glyph = h.get(Query::testId("sos-glyph")).frame();
  const Rect text = h.get(Query::text("SOS")).frame();
  EXPECT_EQ(chip.height, 34);
  // The 8 points above the glyph are (34 - 18) / 2, which centres it in the chip's height.
  EXPECT_EQ(glyph, Rect(9, 8, 18, 18));
  EXPECT_EQ(text.x, 9 + 18 + 5);
  // The text's measured width goes into the sum, so the check does not depend on font metrics: 44
  // points of insets, glyph and gap, plus the text.
  EXPECT_EQ(chip.width, 9 + 18 + 5 + text.width + 12);
  // The edge shares the chip's frame, so drawing it adds nothing to the layout.
  EXPECT_EQ(h.get(Query::testId("sos-chip-edge")).frame(), chip);
  EXPECT_EQ(h.get(Query::text("SOS")).font()->size, 16);
}

TEST_F(SOSChipTest, ALongLabelWidensTheChipInsteadOfTruncating) {
  const std::string label = "Send an SOS to my accountability partner now";
  // The page is 120 points wide, less than this label needs, so a chip that kept to the offered
  // width would fail here.
  ui::Harness h = make(label, ui::ColorScheme::light, {120, 100});
  EXPECT_EQ(h.get(Query::text(label)).linesShown(), std::vector<std::string>{label});
  EXPECT_GT(h.get(Query::testId("sos-chip")).frame().width, 120);
}

TEST_F(SOSChipTest, ColoursPerAppearance) {
  struct Case {
    ui::ColorScheme scheme;
    const char *fill, *ink, *edge;
  };
  const Case cases[] = {{ui::ColorScheme::light, "#FFE0E0", "#B42A31", "#FFA3A6"},
                        {ui::ColorScheme::dark, "#3D1F2C", "#FFA3A6", "#FFA3A647"}};
  for (const Case& c : cases) {
    ui::Harness h = make("SOS", c.scheme);
    EXPECT_EQ(h.get(Query::testId("sos-chip")).fillColor()->hex(), c.fill);
    EXPECT_EQ(h.get(Query::text("SOS")).textColor()->hex(), c.ink);
    // The glyph is drawn as a stroke and must have the same ink as the label in both appearances.
    const ui::StrokeItem glyph = *h.get(Query::testId("sos-glyph")).stroke();
    EXPECT_EQ(ui::solidColor(glyph.paint)->hex(), c.ink);
    EXPECT_EQ(glyph.style.lineWidth, 1.875);
    EXPECT_EQ(glyph.style.lineCap, ui::LineCap::round);
    EXPECT_EQ(glyph.style.lineJoin, ui::LineJoin::round);
    const ui::StrokeItem edge = *h.get(Query::testId("sos-chip-edge")).stroke();
    EXPECT_EQ(ui::solidColor(edge.paint)->hex(), c.edge);
    EXPECT_EQ(edge.style.lineWidth, 2);
  }
}

TEST_F(SOSChipTest, PressingSinksFourPointsAndTicksOnceReleasingRunsTheAction) {
  ui::Harness h = make("SOS");
  ui::InputRouter input(h.host());
  // The glyph ends at x 27 and the text starts at 32, so x 30 falls in the gap between them,
  // halfway down the 34-point height. The press must therefore be taken by the chip itself and not
  // by one of its parts.
  input.pointerDown({30, 17}, 0);
  EXPECT_EQ(h.get(Query::testId("sos-chip")).drawTransform().ty, 4);
  // Comparing the whole list also rules out a second animation beside the press. After the pointer
  // goes up the same list must hold the release alone.
  EXPECT_EQ(h.host().animations(), std::vector<ui::Animation>{MVMotion::press});
  EXPECT_EQ(f.haptics.played, std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection});
  EXPECT_EQ(pressed, 0);
  input.pointerUp({30, 17}, 0.2);
  EXPECT_EQ(h.get(Query::testId("sos-chip")).drawTransform().ty, 0);
  EXPECT_EQ(h.host().animations(), std::vector<ui::Animation>{MVMotion::release});
  EXPECT_EQ(f.haptics.played.size(), 1u);
  EXPECT_EQ(pressed, 1);
}

TEST_F(SOSChipTest, SpokenByItsLabelWithTheGlyphHidden) {
  ui::Harness h = make("SOS");
  const ui::AccessibilityElement& chip = h.get(Query::label("SOS")).element();
  EXPECT_TRUE(chip.hasTrait(ui::AccessibilityTrait::button));
  EXPECT_TRUE(chip.children.empty());
  // Activation by label goes through no pointer, yet must run the same action.
  h.activate(Query::label("SOS"));
  EXPECT_EQ(pressed, 1);
}

TEST_F(SOSChipTest, ADisabledChipNeitherSinksNorTicks) {
  // Built without make(), since disabled() has to wrap the chip before it goes on the page.
  ui::Harness h(onPage(ui::View(MVSOSChip("SOS", [this] { ++pressed; })).disabled()),
                f.options({200, 100}));
  // Press and release come apart so that the sink can be read in between; the tap then tries the
  // whole gesture once more.
  h.press(Query::testId("sos-chip"));
  EXPECT_EQ(h.get(Query::testId("sos-chip")).drawTransform().ty, 0);
  h.release(Query::testId("sos-chip"));
  h.tap(Query::testId("sos-chip"));
  EXPECT_TRUE(f.haptics.played.empty());
  EXPECT_EQ(pressed, 0);
}

TEST(SOSChipGlyph, FitsItsDrawingToTheSmallerSideAboutTheCentre) {
  const ui::Path square = MVSOSChip::glyph().path(Rect(0, 0, 18, 18));
  // The smaller side is 18 in both rectangles, so the drawing keeps its width. The 18 spare points
  // of the wide one are split evenly, which moves the drawing right by 9.
  const ui::Path wide = MVSOSChip::glyph().path(Rect(0, 0, 36, 18));
  const ui::Rect a = square.bounds(), b = wide.bounds();
  EXPECT_NEAR(b.width, a.width, 1e-9);
  EXPECT_NEAR(b.x - a.x, 9, 1e-9);
  EXPECT_GE(a.x, 0);
  EXPECT_LE(a.x + a.width, 18);
}

}  // namespace
}  // namespace MarvaneDesign
