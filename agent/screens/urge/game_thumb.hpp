#pragma once

// The drawn picture of a mini game: each art is a fixed reference drawing of paths, scaled to
// fit the canvas whole and centred in it. Silent to assistive technologies: the card speaks.
//
//   MVGameThumb{.art = MVGameArt::sandGarden}.frame(maxWidth: infinity, height: 96)

#include <array>

#include "agent/ui/geometry.hpp"
#include "agent/ui/view.hpp"

namespace ui {
class GraphicsContext;
}

namespace MarvaneUrge {

enum class MVGameArt { radialFit, trafficRide, sandGarden };
inline constexpr std::array<MVGameArt, 3> kGameArts{MVGameArt::radialFit, MVGameArt::trafficRide,
                                                    MVGameArt::sandGarden};

struct MVGameThumb {
  // Where the reference drawing lands in a canvas: its scale and its top-left corner.
  struct Fit {
    double scale = 0;
    ui::Point origin{};
  };

  MVGameArt art = MVGameArt::radialFit;

  // The reference size of an art's drawing, in its own units.
  static ui::Size referenceSize(MVGameArt art);
  // The art fitted whole into `canvas`, centred; a canvas of no area draws at scale 0.
  static Fit fit(MVGameArt art, ui::Size canvas);
  // Draws the art into `ctx` for a canvas of `canvas`.
  static void draw(ui::GraphicsContext& ctx, MVGameArt art, ui::Size canvas);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
