/*
 * Turns one time into the poses of the pot sheet's picture and texts. The timed functions pass it
 * through clock and measure their progress from their own start, then work out sizes, angles and
 * opacities from that. Nothing is kept between calls, so moments may be asked for in any order;
 * ring, plantPose and burst give nullopt when there is nothing to draw.
 */
#include "agent/screens/garden/pot_sheet_motion.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "agent/kit/garden/garden_motion.hpp"

namespace MarvaneGarden {

namespace {

using MarvaneDesign::MVGardenMotion::easeOut;
using MarvaneDesign::MVGardenMotion::smooth;

double sheetClock(double time) { return MVPotSheetMotion::clock(time); }

double within01(double x) { return std::clamp(x, 0.0, 1.0); }

constexpr double kSheetPlotTop = 34;
constexpr double kSheetPlotBottom = 12;
constexpr double kSheetPlotMaxScale = 1.06;
constexpr double kSheetDegree = std::numbers::pi / 180;

}  // namespace

namespace MVPotSheetTimes {
double stepTime(std::size_t index) { return stepsStart + stepGap * static_cast<double>(index); }
}  // namespace MVPotSheetTimes

namespace MVPotSheetMotion {

// Without this, sin of an endless time would be NaN and spread through the pose.
double clock(double time) {
  if (std::isnan(time)) return MVPotSheetTimes::settled;
  return std::isinf(time) ? std::copysign(MVPotSheetTimes::settled, time) : time;
}

PlotGeometry plotGeometry(ui::Size size, MarvaneDesign::MVPlantStage stage) {
  const double rise = MarvaneDesign::rise(stage);
  // Only the height limits the scale; a card under 46 points high gets 0, never a negative scale.
  // With height 200 and a rise of 60, s is 154 / 200 = 0.77.
  const double s =
      std::max(0.0, std::min((size.height - kSheetPlotTop - kSheetPlotBottom) / (140 + rise),
                             kSheetPlotMaxScale));
  const ui::Point foot{size.width / 2, size.height - kSheetPlotBottom - 44 * s};
  return {.scale = s, .foot = foot, .heart = {foot.x, foot.y - (0.6 * rise + 44) * s}};
}

double glowOpacity(double time, bool dark) {
  const double t = sheetClock(time);
  const double appear = within01(t / 420);
  const double wave = std::sin(t * 2 * std::numbers::pi / 3400);
  return (dark ? 0.42 : 0.62) * appear * (0.86 + 0.14 * wave);
}

std::optional<Ring> ring(double time) {
  const double r = (sheetClock(time) - MVPotSheetTimes::burstStart) / 640;
  if (!(r > 0 && r < 1)) return std::nullopt;
  const double e = 1 - (1 - r) * (1 - r) * (1 - r);
  return Ring{.radius = 86 * e + 20, .lineWidth = 6 - 5 * e, .opacity = 0.5 * (1 - r)};
}

std::optional<PlantPose> plantPose(double time) {
  const double t = sheetClock(time);
  const double g0 = (t - MVPotSheetTimes::growStart) / MVPotSheetTimes::growLength;
  if (!(g0 > 0)) return std::nullopt;
  const double g = std::min(g0, 1.0);
  PlantPose pose;
  // Height overshoots to 1.12, dips to 0.96 and ends at 1, each branch starting from the factors
  // the last one reached. The peak falls at 180 + 0.55 × 660 = 543 ms, which is burstStart, so
  // change these together.
  if (g < 0.55) {
    pose.height = 1.12 * easeOut(g / 0.55);
    pose.width = 0.7 + 0.3 * easeOut(g / 0.55);
  } else if (g < 0.8) {
    pose.height = 1.12 - 0.16 * smooth((g - 0.55) * 4);
    pose.width = 1 + 0.05 * smooth((g - 0.55) * 4);
  } else {
    pose.height = 0.96 + 0.04 * smooth((g - 0.8) / 0.2);
    pose.width = 1.05 - 0.05 * smooth((g - 0.8) / 0.2);
  }
  const double u = t - (MVPotSheetTimes::growStart + MVPotSheetTimes::growLength);
  // The sway swells over 700 ms and dies away over the last 2400: at 12800 ms the factor is 1200 /
  // 2400, so 1.1 degrees.
  const double amplitude =
      u <= 0 ? 0 : 2.2 * within01(u / 700) * within01((MVPotSheetTimes::swayEnd - t) / 2400);
  pose.swayDegrees = amplitude * std::sin(std::max(u, 0.0) * 2 * std::numbers::pi / 3600);
  return pose;
}

std::optional<std::array<BurstPiece, kBurstPieces>> burst(double time, ui::Point origin) {
  const double b = sheetClock(time) - MVPotSheetTimes::burstStart;
  if (!(b > 0 && b < 1100)) return std::nullopt;
  const double f = b / 1100;
  const double fade = f < 0.55 ? 1 : 1 - (f - 0.55) / 0.45;
  const double k = 1 - 0.35 * f;
  const double t = b / 1000;
  const double drop = 260 * t * t;
  std::array<BurstPiece, kBurstPieces> pieces;
  for (std::size_t i = 0; i < kBurstPieces; ++i) {
    const int a = 37 * static_cast<int>(i);
    const int q = 53 * static_cast<int>(i);
    // The base angles fan from -161.5 to -18.5 degrees around straight up (-90, as y grows
    // downward). The remainders shift each by at most 4.5 degrees, so the scatter looks uneven yet
    // repeats exactly.
    const double theta =
        ((static_cast<double>(i) - 5.5) * 13 - 90 + ((a % 11) / 10.0 - 0.5) * 9) * kSheetDegree;
    const double v = (q % 13) / 12.0 * 70 + 170;
    const double turn = (i % 2 == 1 ? -1.0 : 1.0) * (40.0 * static_cast<double>(i) + 200) * t;
    pieces[i] = {
        .at = {origin.x + std::cos(theta) * v * t, origin.y + std::sin(theta) * v * t + drop},
        .spinDegrees = 37.0 * static_cast<double>(i) + turn,
        .fade = fade,
        .size = k};
  }
  return pieces;
}

MVPotMotion::Stamp chipStamp(double time) {
  return MVPotMotion::stamp((sheetClock(time) - MVPotSheetTimes::burstStart - 80) / 360);
}

Rise rise(double time, double start) {
  const double p = smooth((sheetClock(time) - start) / 380);
  return {.opacity = p, .drop = (1 - p) * 8};
}

double stepProgress(double time, std::size_t index) {
  return within01((sheetClock(time) - MVPotSheetTimes::stepTime(index)) / 380);
}

}  // namespace MVPotSheetMotion

}  // namespace MarvaneGarden
