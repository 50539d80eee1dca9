#pragma once

// The update prompts' pictures, drawn in code: the parcel (the new version), the parachute
// canopy, the small traffic cone, and the opened box with its light rays. Each routine paints
// in its own art units; the caller scales the context so the art box fills its space.
//
//   ui::Canvas([](ui::GraphicsContext& g, ui::Size s) {
//     g.scaleBy(s.width / 120, s.height / 100);
//     MVUpdateArt::drawLightRays(g);
//     MVUpdateArt::drawOpenBox(g);
//   })

#include "agent/ui/canvas.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

namespace MVUpdateArt {

// An opaque colour of components 0…1, the same in both appearances.
ui::Color color(double red, double green, double blue);

// The canopy spans x 6…270 and y −184…−64; its bottom centre, where the strings meet the
// hem, is (138, −64).
void drawCanopy(ui::GraphicsContext& context);
void drawCone(ui::GraphicsContext& context);       // art box 40 × 50
void drawParcel(ui::GraphicsContext& context);     // art box 68 × 66
void drawOpenBox(ui::GraphicsContext& context);    // art box 120 × 100
void drawLightRays(ui::GraphicsContext& context);  // the same box, feet behind the box's rim

}  // namespace MVUpdateArt

// The closed parcel `size` points wide (and 66/68 of that tall), hidden from VoiceOver.
struct MVUpdateParcel {
  double size = 68;
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
