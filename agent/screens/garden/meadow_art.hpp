#pragma once

// The meadow's drawing and its entrance, as pure functions of the card's width and the
// caller's clock (milliseconds since the entrance began; none is the settled picture): the
// three hills, the plants popping up one after another and swaying, and where the tag over
// the viewer's own plant stands. The meadow view draws through these; a field that draws a
// meadow inside its own canvas may too.
//
//   MVMeadowArt::drawHills(ctx, size, dim);
//   MVMeadowArt::drawPlants(ctx, width, plants, time, pictures);   // pictures kept by the owner
//
// Every plant and its shadow is a stamp of a picture drawn once, turned as the plant sways, so
// that a frame of hundreds of swaying plants is hundreds of stamps rather than thousands of
// outlines; the renderer keeps the pictures' pixels from frame to frame.
//
// One meadow unit is width ÷ 320 points; the landscape is 214 units high.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "agent/kit/garden/plant_pictures.hpp"
#include "agent/screens/garden/meadow_plant.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneGarden::MVMeadowArt {

inline constexpr double kDesignWidth = 320;
inline constexpr double kLandscapeHeight = 214;
inline constexpr double kLandscapeTop = 24;  // points below the card's top
inline constexpr double kStillAt = 12000;    // no sway from here on

// A row's ground line (units from the landscape's top) and its plants' scale.
struct Row {
  double ground = 0;
  double plantScale = 0;
};
Row row(int index);  // held within 0…2

// When the picture is final for `count` plants: max(12000, 640 + 30 × (count − 1)).
double finalFrom(std::size_t count);

// Plant `index`'s growth 0…1, or none while it has not started (it is not drawn at all).
std::optional<double> growth(std::optional<double> time, std::size_t index);
// The plant's height and width factors at growth g.
double heightFactor(double g);
double widthFactor(double g);
// The sway's amplitude in degrees, and a plant's angle in radians at `time`.
double swayAmplitude(double time);
double swayAngle(float x, double time);

// The hills at `dim` of their opacity (0.4 in the dark appearance).
void drawHills(ui::GraphicsContext& g, ui::Size size, double dim);
// The pictures a meadow stamps: the nine stages and the plants' shadow, made on the first
// frame and kept by the meadow's owner while it draws.
struct Pictures {
  MarvaneDesign::MVPlantPictures stages;
  std::shared_ptr<const std::vector<ui::Picture>> shadow;
};

// The plants of a landscape `width` wide, in the order given, with their shadows, each a stamp
// of its stage's picture from `pictures`.
void drawPlants(ui::GraphicsContext& g, double width, const std::vector<MVMeadowPlant>& plants,
                std::optional<double> time, Pictures& pictures);

// Where the tag over plant `youIndex` stands in the card: its centre, how far above it the
// tag still is as it drops in, and its opacity. None for an index outside the plants.
struct TagPlace {
  ui::Point centre;
  double lift = 0;
  double opacity = 1;
};
std::optional<TagPlace> tagPlace(const std::vector<MVMeadowPlant>& plants,
                                 std::optional<std::int64_t> youIndex, double width,
                                 std::optional<double> time);

}  // namespace MarvaneGarden::MVMeadowArt
