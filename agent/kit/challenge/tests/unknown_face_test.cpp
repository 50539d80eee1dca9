// The face shown for a person without a picture: its disc, where the mascot hangs, the circle
// that cuts it off, and its silence.

#include "agent/kit/challenge/unknown_face.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <variant>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// The face with a plain block standing in for the mascot, so its place can be read.
ui::View faceWithBlock(double size) {
  return ui::View(
             MVChallengeUnknownFace{
                 .size = size, .mascot = ui::View(ui::Color::black()).frame(std::nullopt, size)})
      .accessibilityIdentifier("face");
}

TEST(UnknownFaceTest, MascotIsNarrowerThanTheDiscAndHangsBelowIt) {
  for (double size : {28.0, 40.0, 100.0}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(faceWithBlock(size));
    EXPECT_EQ(h.get(Query::testId("face")).frame(), ui::Rect(0, 0, size, size)) << size;
    const ui::Found mascot = h.get(Query::testId("unknown-face.mascot"));
    EXPECT_NEAR(mascot.frame().width, 0.92 * size, 1e-9);
    EXPECT_NEAR(mascot.frame().x, 0.04 * size, 1e-9);
    // Laid out on the bottom edge, drawn lower by 0.08 of the side.
    EXPECT_NEAR(mascot.drawTransform().apply({0, 0}).y, 0.08 * size, 1e-9) << size;
  }
}

TEST(UnknownFaceTest, CircleCutsOffEverythingThatHangsOutside) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(faceWithBlock(40));
  int clips = 0;
  for (const auto& item : h.displayList()) {
    const auto* group = std::get_if<ui::BeginGroup>(&item.content);
    if (!group || !group->clip) continue;
    ++clips;
    // The clip is the face's circle: its bounds are the face's square.
    EXPECT_EQ(group->clip->bounds(), ui::Rect(0, 0, 40, 40));
  }
  EXPECT_EQ(clips, 1);
}

TEST(UnknownFaceTest, DiscIsTheBrandTintInBothAppearances) {
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(faceWithBlock(40), {.appearance = scheme});
    EXPECT_EQ(h.get(Query::testId("face")).fillColor()->hex(),
              MVColor::brandTint.resolve(scheme).hex());
  }
  EXPECT_EQ(MVColor::brandTint.resolve(ui::ColorScheme::light).hex(), "#E7E1FD");
  EXPECT_EQ(MVColor::brandTint.resolve(ui::ColorScheme::dark).hex(), "#302A4B");
}

TEST(UnknownFaceTest, WithoutAStillTheFlickerFlameStandsIn) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(ui::View(MVChallengeUnknownFace{.size = 50}));
  const ui::Found mascot = h.get(Query::testId("unknown-face.mascot"));
  EXPECT_NEAR(mascot.frame().width, 46, 1e-9);
  EXPECT_TRUE(h.find(Query::testId("flame.outer")).has_value());
}

TEST(UnknownFaceTest, IsSilentAndDrawsNothingAtASideThatCannotBeDrawn) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(faceWithBlock(40));
  EXPECT_TRUE(h.accessibilityTree().children.empty());
  for (double bad : {0.0, -4.0, std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity()}) {
    ui::testkit::ViewFixture g;
    ui::Harness none = g.show(ui::View(MVChallengeUnknownFace{.size = bad}));
    EXPECT_TRUE(none.displayList().empty()) << bad;
  }
}

}  // namespace
}  // namespace MarvaneDesign
