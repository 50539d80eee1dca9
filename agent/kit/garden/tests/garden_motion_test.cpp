// The garden's easing curves at their ends and middles, and its colours in both appearances.

#include "agent/kit/garden/garden_motion.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "agent/kit/design/tokens/garden_colors.hpp"

namespace MarvaneDesign {
namespace {

TEST(GardenMotionTest, CurvesAtTheirEndsAndMiddles) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double (*curve)(double);
    const char* name;
    double t, value;
  };
  // The values fit simple formulas. easeOut at 0.5 is 1 − 0.5³ = 0.875; smooth at 0.25 is 3 ×
  // 0.0625 − 2 × 0.015625 = 0.15625. pop starts at 0.6, overshoots to 1.22 at 0.4 and settles at
  // 1; 0.7 is halfway through the settling, and 1.11 is halfway between 1.22 and 1. Times outside
  // 0…1 give the value at the nearer end, and NaN gives easeOut's start.
  const Case cases[] = {
      {MVGardenMotion::easeOut, "easeOut", 0.5, 0.875},
      {MVGardenMotion::easeOut, "easeOut", -2, 0},
      {MVGardenMotion::easeOut, "easeOut", 3, 1},
      {MVGardenMotion::easeOut, "easeOut", nan, 0},
      {MVGardenMotion::smooth, "smooth", 0.5, 0.5},
      {MVGardenMotion::smooth, "smooth", 0.25, 0.15625},
      {MVGardenMotion::pop, "pop", 0, 0.6},
      {MVGardenMotion::pop, "pop", 0.4, 1.22},
      {MVGardenMotion::pop, "pop", 1, 1.0},
      {MVGardenMotion::pop, "pop", -1, 0.6},
      {MVGardenMotion::pop, "pop", 7, 1.0},
      {MVGardenMotion::pop, "pop", 0.7, 1.11},
  };
  // Compared with a tolerance because values such as 1.22 and 1.11 have no exact binary form.
  for (const Case& c : cases) EXPECT_NEAR(c.curve(c.t), c.value, 1e-12) << c.name << " " << c.t;
}

TEST(GardenMotionTest, GardenColoursInBothAppearances) {
  struct Case {
    const char* name;
    const ui::Color& color;
    const char *light, *dark;
  };
  // The three plot kinds share one face and one edge in the dark appearance, so there their glow
  // alone tells them apart. gardenShadow is the one entry with eight digits, the last two being
  // its alpha, and it is the same in both appearances.
  const Case cases[] = {
      {"gardenCardFill", MVGardenColor::gardenCardFill, "#F3FAE6", "#262529"},
      {"gardenCardEdge", MVGardenColor::gardenCardEdge, "#E4F4C8", "#37363C"},
      {"gardenWaitBar", MVGardenColor::gardenWaitBar, "#E4F4C8", "#37363C"},
      {"gardenCloud", MVGardenColor::gardenCloud, "#DBD8E6", "#33297A"},
      {"gardenThumb", MVGardenColor::gardenThumb, "#FCFCFE", "#302A4B"},
      {"gardenShadow", MVGardenColor::gardenShadow, "#6B4A2E38", "#6B4A2E38"},
      {"plotNowFace", MVGardenColor::plotNowFace, "#F3F0FF", "#202023"},
      {"plotNowEdge", MVGardenColor::plotNowEdge, "#E7E1FD", "#37363C"},
      {"plotNowGlow", MVGardenColor::plotNowGlow, "#C8BBFF", "#A08CF3"},
      {"plotBestFace", MVGardenColor::plotBestFace, "#FFF9E6", "#202023"},
      {"plotBestEdge", MVGardenColor::plotBestEdge, "#FFF0C2", "#37363C"},
      {"plotBestGlow", MVGardenColor::plotBestGlow, "#FFDC7A", "#E0A21A"},
      {"plotNewFace", MVGardenColor::plotNewFace, "#F3FAE6", "#202023"},
      {"plotNewEdge", MVGardenColor::plotNewEdge, "#E4F4C8", "#37363C"},
      {"plotNewGlow", MVGardenColor::plotNewGlow, "#C4F28C", "#6A9E25"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.color.resolve(ui::ColorScheme::light).hex(), c.light) << c.name;
    EXPECT_EQ(c.color.resolve(ui::ColorScheme::dark).hex(), c.dark) << c.name;
  }
}

}  // namespace
}  // namespace MarvaneDesign
