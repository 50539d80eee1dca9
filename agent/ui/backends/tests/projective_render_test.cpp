// A group turned in depth: drawn flat into a layer, then warped by pixman onto the canvas.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/projective.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace ui::backends::projective_probes {
namespace {

const RGBA kTurnRed{1, 0, 0, 1};
const RGBA kTurnWhite{1, 1, 1, 1};

DisplayItem turnItem(decltype(DisplayItem::content) content) {
  return {std::move(content), {}, nullptr};
}

class ProjectiveRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { fonts_ = std::make_unique<FontLibrary>(); }
  static void TearDownTestSuite() { fonts_.reset(); }

  // A red square of 40 at (30, 30), carried by `map`, on white at one pixel a point (or two).
  RenderedImage square(const ProjectiveTransform& map, double scale = 1) {
    Path p;
    p.addRect({30, 30, 40, 40});
    BeginGroup g;
    g.projection = map;
    return renderer_.render({turnItem(g), turnItem(FillItem{p, kTurnRed}), turnItem(EndGroup{})},
                            {.size = {100, 100}, .scale = scale, .background = kTurnWhite});
  }

  static std::unique_ptr<FontLibrary> fonts_;
  CairoRenderer renderer_{
      *fonts_, platform::Logger(std::make_shared<platform::MemorySink>(), "test", "render")};
};
std::unique_ptr<FontLibrary> ProjectiveRenderTest::fonts_;

TEST_F(ProjectiveRenderTest, AMovedGroupLandsWhereItsMapTakesIt) {
  for (double scale : {1.0, 2.0}) {
    const auto image = square(ProjectiveTransform::of(Transform::translation(20, -10)), scale);
    const auto px = [&](double x, double y) {
      return image.pixel(static_cast<int>(x * scale), static_cast<int>(y * scale)).hex();
    };
    EXPECT_EQ(px(35, 50), "#FFFFFF") << scale;  // where it was
    EXPECT_EQ(px(52, 22), "#FF0000") << scale;  // where it went
    EXPECT_EQ(px(88, 58), "#FF0000") << scale;
    EXPECT_EQ(px(92, 50), "#FFFFFF") << scale;  // past its new edge
  }
}

TEST_F(ProjectiveRenderTest, ATurnedSquareIsNarrowerAndItsNearEdgeTaller) {
  // 60 degrees about the vertical axis through the square's centre, perspective 1.
  const ProjectiveTransform turn =
      rotation3D(std::numbers::pi / 3, {0, 1, 0}, {50, 50}, 0, 1, {40, 40});
  const auto image = square(turn);
  // Where the edges land: the leading one nearer (wider apart), the trailing one further.
  const Point nearTop = *turn.apply({30, 30}), farTop = *turn.apply({70, 30});
  const Point nearBottom = *turn.apply({30, 70});
  ASSERT_LT(nearTop.y, farTop.y);  // the near edge is taller
  ASSERT_GT(nearTop.x, 30);        // and the square narrower than flat
  const auto hex = [&](double x, double y) {
    return image.pixel(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))).hex();
  };
  EXPECT_EQ(hex(50, 50), "#FF0000");
  EXPECT_EQ(hex(nearTop.x + 2, 50), "#FF0000");
  EXPECT_EQ(hex(nearTop.x - 2, 50), "#FFFFFF");
  EXPECT_EQ(hex(farTop.x - 2, 50), "#FF0000");
  EXPECT_EQ(hex(farTop.x + 2, 50), "#FFFFFF");
  // Tall by the near edge, short by the far one (a few pixels clear of the slanted edges).
  EXPECT_EQ(hex(nearTop.x + 1, 20), "#FF0000");
  EXPECT_EQ(hex(nearTop.x + 1, 80), "#FF0000");
  EXPECT_EQ(hex(nearTop.x + 1, 11), "#FFFFFF");
  EXPECT_EQ(hex(farTop.x - 1, 40), "#FF0000");
  EXPECT_EQ(hex(farTop.x - 1, 30), "#FFFFFF");
  EXPECT_EQ(hex(farTop.x - 1, 70), "#FFFFFF");
  EXPECT_GT(nearBottom.y - nearTop.y, 60);
}

// Pixman carries each row's first point in 16.16 numbers: a tall layer must still reach its
// bottom rows, rather than repeat the last row it could reach.
TEST_F(ProjectiveRenderTest, ATallGroupNoddedSlightlyKeepsItsLowerHalf) {
  const RGBA blue{0, 0, 1, 1};
  Path top, bottom;
  top.addRect({10, 10, 80, 290});
  bottom.addRect({10, 300, 80, 290});
  BeginGroup g;
  g.projection = rotation3D(0.02, {1, 0, 0}, {50, 300}, 0, 0.5, {80, 580});
  for (double scale : {1.0, 2.0}) {
    const auto image =
        renderer_.render({turnItem(g), turnItem(FillItem{top, kTurnRed}),
                          turnItem(FillItem{bottom, blue}), turnItem(EndGroup{})},
                         {.size = {100, 600}, .scale = scale, .background = kTurnWhite});
    const auto px = [&](double x, double y) {
      return image.pixel(static_cast<int>(x * scale), static_cast<int>(y * scale)).hex();
    };
    EXPECT_EQ(px(50, 100), "#FF0000") << scale;
    EXPECT_EQ(px(50, 400), "#0000FF") << scale;
    EXPECT_EQ(px(50, 570), "#0000FF") << scale;
  }
}

}  // namespace
}  // namespace ui::backends::projective_probes
