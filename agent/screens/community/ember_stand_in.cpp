/*
 * Paints the flame outline, then the eyes, then the pupils, so each fill lies over the one before.
 */
#include "agent/screens/community/ember_stand_in.hpp"

#include <algorithm>

#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/threads/alias_mark.hpp"
#include "agent/kit/threads/thread_icon.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;

ui::View MVEmberStandIn::body(ui::Context&) const {
  return ui::Canvas([](ui::GraphicsContext& g, ui::Size canvas) {
           const double m = std::min(canvas.width, canvas.height);
           if (!(m > 0)) return;
           g.translateBy((canvas.width - m) / 2, (canvas.height - m) / 2);
           // One unit is a 24th of the shorter side: on a 48 by 30 canvas m is 30, so the origin
           // moves 9 points right and a unit becomes 1.25 points.
           g.scaleBy(m / 24, m / 24);
           g.fill(threadIconOutlines(MVThreadIcon::flame).stroke, MVPalette::brand500);
           g.fill(aliasMarkFace().eyes, ui::Color::white());
           g.fill(aliasMarkFace().pupils, MVPalette::ink900);
         })
      .accessibilityHidden();
}

}  // namespace MarvaneCommunity
