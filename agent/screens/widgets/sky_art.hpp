#pragma once

// The painted landscapes behind the scene faces: a card's proportions (MVSceneSpec), the inks
// that read on each sky, and the painting of a card's sky, sun or moon, hills and the tufts and
// flowers that grow with the streak (MVSkyArt). Everything is painted into a canvas in points,
// y down; nothing keeps state.
//
//   const MVSceneSpec spec = MVSceneSpec::ember(size);
//   MVSkyArt::paintCard(g, SkySlot::night, EmberStage::flame, spec, size);

#include <array>
#include <optional>

#include "agent/core/widget_model.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/color.hpp"
#include "agent/ui/geometry.hpp"

namespace MarvaneWidgets {

struct MVSceneSpec {
  double far = 0.6;                // the far hill's line, a fraction of the height
  double near = 0.74;              // the near hill's line
  double emberCenter = 0.66;       // the mascot's centre, a fraction of the width
  double emberWidth = 0;           // points
  std::optional<ui::Point> sun{};  // fractions of the size; none: no sun, moon or stars

  static MVSceneSpec ember(ui::Size size);
  static MVSceneSpec today(ui::Size size);
  // The top-left corner of the mascot's box, which stands on the ground line and keeps 4 points
  // from the top; on a card too short for that the box has no height (never a negative one).
  ui::Point emberOrigin(ui::Size size) const;
  // The box's height there.
  double emberHeight(ui::Size size) const;
  // The whole box: emberWidth wide (never negative), emberHeight high, at emberOrigin.
  ui::Rect emberBox(ui::Size size) const;

  bool operator==(const MVSceneSpec&) const = default;
};

namespace MVSkyArt {

std::array<ui::Color, 3> skyColors(MarvaneCore::SkySlot slot);
std::array<ui::Color, 3> hillColors(MarvaneCore::SkySlot slot);  // far, near, front

ui::Color ink(MarvaneCore::SkySlot slot);
ui::Color alert(MarvaneCore::SkySlot slot);
ui::Color soft(MarvaneCore::SkySlot slot);
ui::Color worldInk(MarvaneCore::SkySlot slot);
ui::Color chipFill(MarvaneCore::SkySlot slot);

void paintSky(ui::GraphicsContext& g, MarvaneCore::SkySlot slot, ui::Size size);
void paintSun(ui::GraphicsContext& g, MarvaneCore::SkySlot slot, ui::Size size, bool hideStars,
              ui::Point center, double radius);
void paintCard(ui::GraphicsContext& g, MarvaneCore::SkySlot slot,
               std::optional<MarvaneCore::EmberStage> grown, const MVSceneSpec& spec,
               ui::Size size);

// How the world's tree grows: fruit from the sun stage, a star at starfire, night leaves.
struct MVTreeLook {
  bool fruit = false;
  bool star = false;
  bool night = false;
};
// The tree of the world, its foot at `at` and `scale` times its design size; the context is left
// as it was.
void paintTree(ui::GraphicsContext& g, const MVTreeLook& look, ui::Point at, double scale);
// The world scene: the sky over the whole size, then the 350 by 280 design on the bottom edge.
void paintWorld(ui::GraphicsContext& g, MarvaneCore::SkySlot slot,
                std::optional<MarvaneCore::EmberStage> grown, ui::Size size);
// The world design's scale for a size: the width's, unless the height needs more.
double worldScale(ui::Size size);

// The x of each decoration a card of this width paints for the stage, left out the ones that
// would grow in front of the mascot (an anchor on an end of its span counts as in front).
std::vector<double> decorationAnchors(std::optional<MarvaneCore::EmberStage> grown,
                                      const MVSceneSpec& spec, ui::Size size);

}  // namespace MVSkyArt

}  // namespace MarvaneWidgets
