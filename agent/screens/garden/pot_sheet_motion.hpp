#pragma once

// The pot sheet's timing: the constants of its opening (MVPotSheetTimes) and every animation
// of its picture and growth line as a pure function of `time`, the milliseconds since the
// sheet appeared. A time after every animation (MVPotSheetTimes::settled) gives the still
// picture; a negative one the sheet before anything has appeared; one that is no number
// reads as settled.
//
//   const double ms = gardenMilliseconds(clock.now() - opened);
//   MVPotPlot{.stage = stage, .days = 34, ..., .time = ms}
//   title.modifier(mvSheetRise(ms, MVPotSheetTimes::stepsStart))

#include <array>
#include <cstddef>
#include <optional>

#include "agent/kit/garden/plant_stage.hpp"
#include "agent/screens/garden/pot_motion.hpp"
#include "agent/ui/geometry.hpp"

namespace MarvaneGarden {

namespace MVPotSheetTimes {
inline constexpr double growStart = 180;   // the plant starts to grow
inline constexpr double growLength = 660;  // and sways from its end, 840
inline constexpr double burstStart = 543;  // the ring and burst; the chip 80 later
inline constexpr double stepsStart = 820;  // the first growth step, and the track fills
inline constexpr double stepGap = 120;
inline constexpr double shortDelay = 70;  // for the caller's own pieces
inline constexpr double swayEnd = 14000;
inline constexpr double settled = 1000000;

// When step `index` comes in: 820 + 120 × index.
double stepTime(std::size_t index);
}  // namespace MVPotSheetTimes

namespace MVPotSheetMotion {

// The time every piece reads: a time that is no number as settled, an endless one as the far
// end it stands for (settled, or before anything).
double clock(double time);

// Where the plant stands in a card of `size`: its scale, its foot and the heart of its glow.
struct PlotGeometry {
  double scale = 1;
  ui::Point foot;
  ui::Point heart;
};
PlotGeometry plotGeometry(ui::Size size, MarvaneDesign::MVPlantStage stage);

// The glow's strength: it fades in over 420 ms and then breathes with a 3.4-second period.
double glowOpacity(double time, bool dark);

// The ring that flies off the plant as the burst starts, while it is in the air.
struct Ring {
  double radius = 0;
  double lineWidth = 0;
  double opacity = 0;
};
std::optional<Ring> ring(double time);

// The growing plant: its height and width factors and its sway; none before it starts.
struct PlantPose {
  double height = 1;
  double width = 1;
  double swayDegrees = 0;
};
std::optional<PlantPose> plantPose(double time);

// One of the burst's twelve pieces, from `origin`: where it is, its spin, its fade and its
// size factor. No pieces outside the burst's 1.1 seconds.
struct BurstPiece {
  ui::Point at;
  double spinDegrees = 0;
  double fade = 1;
  double size = 1;
};
inline constexpr std::size_t kBurstPieces = 12;
std::optional<std::array<BurstPiece, kBurstPieces>> burst(double time, ui::Point origin);

// The ribbon chip's stamp, from 623 ms to 983 ms.
MVPotMotion::Stamp chipStamp(double time);

// A text's fade and rise: at `start` it is clear and 8 points low, 380 ms later in place.
struct Rise {
  double opacity = 1;
  double drop = 0;
};
Rise rise(double time, double start);

// A growth step's appearance since its own time came (0…1, 0 before it).
double stepProgress(double time, std::size_t index);

}  // namespace MVPotSheetMotion

}  // namespace MarvaneGarden
