/*
 * Draws a meadow's hills and plants in a design space scaled by width / kDesignWidth, and works
 * out where a tag over one plant belongs. Each plant starts a little after the one before it,
 * grows past its full height, settles, and sways until kStillAt; without a time the settled
 * picture is drawn. The Pictures passed in keep the shadow recorded on the first draw for reuse.
 * Tag and plants use the same row and position formulas, so they agree on where a plant stands.
 */
#include "agent/screens/garden/meadow_art.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "agent/kit/design/tokens/garden_colors.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/garden/plant_art.hpp"

namespace MarvaneGarden::MVMeadowArt {

namespace {

constexpr std::array<Row, 3> kMeadowRows{{{128, 0.24}, {160, 0.31}, {198, 0.40}}};
constexpr double kStripStart = 18;
constexpr double kStripLength = 284;
constexpr double kNudgeUnits = 8;

// A clock that is no number shows the settled picture, as no clock does.
std::optional<double> meadowClock(std::optional<double> time) {
  if (time && std::isnan(*time)) return std::nullopt;
  return time;
}

// Maps x from 0…1 onto the strip: 0 lands at 18, 0.5 at 160 and 1 at 302 design units, before
// scaling.
double plantCentreX(float x, double s) {
  return (static_cast<double>(x) * kStripLength + kStripStart) * s;
}

// A hill's outline from its top edge (in points), closed along the landscape's bottom.
ui::Path closedHill(ui::Path top, ui::Size size) {
  top.lineTo({size.width, size.height});
  top.lineTo({0, size.height});
  top.close();
  return top;
}

void fillHill(ui::GraphicsContext& g, const ui::Path& path, const ui::Color& colour,
              double opacity) {
  g.save();
  // Multiplied into the current opacity, so a faded context fades the hill too; the save and
  // restore keep it from reaching later drawing.
  g.setOpacity(g.opacity() * opacity);
  g.fill(path, colour);
  g.restore();
}

// The shadow under a plant, an ellipse filling the picture's box.
constexpr ui::Size kShadowPictureSize{96, 24};

std::shared_ptr<const std::vector<ui::Picture>> shadowPicture(const ui::GraphicsContext& g) {
  return std::make_shared<const std::vector<ui::Picture>>(
      1, g.picture(kShadowPictureSize, [](ui::GraphicsContext& p) {
        ui::Path shadow;
        shadow.addEllipse({0, 0, kShadowPictureSize.width, kShadowPictureSize.height});
        p.fill(shadow, MarvaneDesign::MVGardenColor::gardenShadow);
      }));
}

// The shadow stretched to `box`, faded by the plant's growth. The fade goes on the stamp, so
// that a faded meadow needs no layer for each shadow.
void stampShadow(ui::GraphicsContext& g, const Pictures& pictures, const ui::Rect& box,
                 double opacity) {
  g.save();
  const double faded = g.opacity() * opacity;
  // The context's opacity already went into the sprite's, so it is reset here or the fade would
  // count twice.
  g.setOpacity(1);
  g.drawSprites(pictures.shadow, std::make_shared<const std::vector<ui::Sprite>>(
                                     1, ui::Sprite{.x = static_cast<float>(box.x),
                                                   .y = static_cast<float>(box.y),
                                                   .width = static_cast<float>(box.width),
                                                   .height = static_cast<float>(box.height),
                                                   .opacity = static_cast<float>(faded)}));
  g.restore();
}

}  // namespace

Row row(int index) { return kMeadowRows[static_cast<std::size_t>(std::clamp(index, 0, 2))]; }

double finalFrom(std::size_t count) {
  if (count == 0) return kStillAt;
  // The last plant starts at 120 + 30 * (count - 1) and grows for 520, hence the 640; with 101
  // plants that is 3640, used only if it is past kStillAt.
  return std::max(kStillAt, 640 + 30 * static_cast<double>(count - 1));
}

// Progress of the plant at this index, or none before its turn. Index 3 starts at 120 + 90 = 210
// ms, reaches 0.5 at 470 and is full at 730.
std::optional<double> growth(std::optional<double> time, std::size_t index) {
  const auto t = meadowClock(time);
  if (!t) return 1.0;
  const double j = (*t - 120 - 30 * static_cast<double>(index)) / 520;
  if (j <= 0) return std::nullopt;
  return std::min(j, 1.0);
}

// Overshoots, then settles: 0 at g = 0, 1.14 at 0.6, back to 0.96 at 0.85 and 1 at the end. The
// pieces meet at those points, so the height does not jump.
double heightFactor(double g) {
  if (g < 0.6) return g / 0.6 * 1.14;
  if (g < 0.85) return 1.14 - (g - 0.6) * 4 * 0.18;
  return 0.96 + std::min(1.0, (g - 0.85) / 0.15) * 0.04;
}

double widthFactor(double g) { return g * 0.1 + 0.9; }

double swayAmplitude(double time) { return time < 9000 ? 5 : (kStillAt - time) / 3000 * 5; }

// The lean in radians, from an amplitude in degrees. The phase depends on x, so the sway crosses
// the meadow as a wave: a plant at 0.5 trails one at 0 by 0.4 of a turn, 1120 ms.
double swayAngle(float x, double time) {
  if (!(time < kStillAt)) return 0;
  return std::sin((static_cast<double>(x) * -0.8 + time / 2800) * 2 * std::numbers::pi) *
         swayAmplitude(time) * std::numbers::pi / 180;
}

void drawHills(ui::GraphicsContext& g, ui::Size size, double dim) {
  namespace P = MarvaneDesign::MVPalette;
  const double s = size.width / kDesignWidth;
  if (!(std::isfinite(s) && s > 0)) return;
  const auto at = [s](double x, double y) { return ui::Point{x * s, y * s}; };
  const double w = size.width;
  ui::Path back;
  back.moveTo(at(0, 128));
  back.cubicTo(at(50, 104), at(110, 108), at(170, 120));
  back.cubicTo(at(230, 132), at(280, 104), {w, 114 * s});
  ui::Path middle;
  middle.moveTo(at(0, 152));
  middle.cubicTo(at(70, 136), at(190, 140), at(320, 150));
  middle.lineTo({w, 150 * s});
  ui::Path front;
  front.moveTo(at(0, 186));
  front.cubicTo(at(100, 176), at(220, 180), at(320, 184));
  front.lineTo({w, 184 * s});
  fillHill(g, closedHill(back, size), P::leafLight, 0.55 * dim);
  fillHill(g, closedHill(middle, size), P::leafLight, dim);
  fillHill(g, closedHill(front, size), P::leaf, 0.5 * dim);
}

void drawPlants(ui::GraphicsContext& g, double width, const std::vector<MVMeadowPlant>& plants,
                std::optional<double> time, Pictures& pictures) {
  const double s = width / kDesignWidth;
  if (!(std::isfinite(s) && s > 0)) return;
  const auto t = meadowClock(time);
  if (!pictures.shadow) pictures.shadow = shadowPicture(g);
  // The index also sets the plant's delay, and later plants are drawn over earlier ones, so the
  // order of the list matters.
  for (std::size_t i = 0; i < plants.size(); ++i) {
    const auto grown = growth(t, i);
    if (!grown) continue;
    const double gr = *grown;
    const MVMeadowPlant& plant = plants[i];
    // A plant placed nowhere is left out rather than let spoil the whole canvas.
    if (!std::isfinite(plant.x) || !std::isfinite(plant.nudge)) continue;
    const Row r = row(plant.row);
    const double cx = plantCentreX(plant.x, s);
    const double gy = (static_cast<double>(plant.nudge) * kNudgeUnits + r.ground) * s;
    const double k = r.plantScale * s;
    // Stamped before the transform, so the shadow stays flat on the ground while the plant leans.
    // Its box is centred one design unit below the foot.
    stampShadow(g, pictures, {cx - 48 * k, gy + s - 12 * k, 96 * k, 24 * k}, gr);
    g.save();
    // Moving the origin to the foot first makes the plant turn and grow from the ground.
    g.translateBy(cx, gy);
    g.rotate(t ? swayAngle(plant.x, *t) : 0);
    if (gr < 1) {
      // A growing plant changes size every frame: drawn from its outlines.
      g.scaleBy(widthFactor(gr), heightFactor(gr));
      MarvaneDesign::MVPlantShapes::plantStageOps(plant.stage, g, k);
    } else {
      g.scaleBy(k, k);
      pictures.stages.stamp(g, plant.stage);
    }
    g.restore();
  }
}

std::optional<TagPlace> tagPlace(const std::vector<MVMeadowPlant>& plants,
                                 std::optional<std::int64_t> youIndex, double width,
                                 std::optional<double> time) {
  // The sign is tested before the unsigned cast, which would turn -1 into a huge index.
  if (!youIndex || *youIndex < 0 || static_cast<std::uint64_t>(*youIndex) >= plants.size()) {
    return std::nullopt;
  }
  const MVMeadowPlant& plant = plants[static_cast<std::size_t>(*youIndex)];
  const double s = width / kDesignWidth;
  if (!std::isfinite(plant.x) || !std::isfinite(plant.nudge) || !std::isfinite(s)) {
    return std::nullopt;
  }
  const Row r = row(plant.row);
  const double top = (r.ground + static_cast<double>(plant.nudge) * kNudgeUnits -
                      MarvaneDesign::tip(plant.stage) * r.plantScale) *
                         s +
                     kLandscapeTop;
  const auto t = meadowClock(time);
  // The tag comes in between 1050 and 1470 ms. At 1260 n is 0.5, which leaves a lift of 6.5 and
  // full opacity, since the fade ends at n = 0.4.
  const double n = t ? std::clamp((*t - 1050) / 420, 0.0, 1.0) : 1;
  return TagPlace{.centre = {plantCentreX(plant.x, s), top - 22 + 11.5},
                  .lift = 26 * (1 - n) * (1 - n),
                  .opacity = std::clamp(n / 0.4, 0.0, 1.0)};
}

}  // namespace MarvaneGarden::MVMeadowArt
