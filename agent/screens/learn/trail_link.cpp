/*
 * Draws two small vector marks for the trail, each measured from the rectangle it is handed when
 * it is drawn.
 */
#include "agent/screens/learn/trail_link.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/learn/internal/strokes.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneLearn {

using namespace MarvaneDesign;

ui::View MVTrailLink::body(ui::Context&) const {
  const bool isSolid = solid;
  const double w = width;
  return ui::Canvas([isSolid, w](ui::GraphicsContext& g, ui::Size size) {
           ui::Path line;
           // Pulled in by half the width at both ends, which the round caps then paint back.
           line.moveTo({w / 2, size.height / 2});
           line.lineTo({size.width - w / 2, size.height / 2});
           ui::StrokeStyle style = internal::strokeOf(w, ui::LineCap::round);
           // A dash of 0.1 with round caps paints a dot about `w` across; at width 4 the gap is
           // 10.4, so dots start 10.5 apart.
           if (!isSolid) style.dash = {0.1, 2.6 * w};
           g.stroke(line, isSolid ? MVColor::brand : MVColor::line, style);
         })
      .frame(std::nullopt, w + 2)
      .accessibilityHidden();
}

ui::Shape MVDiamond() {
  return ui::PathShape("diamond", [](const ui::Rect& r) {
    ui::Path p;
    p.moveTo({r.midX(), r.y});
    p.lineTo({r.maxX(), r.midY()});
    p.lineTo({r.midX(), r.maxY()});
    p.lineTo({r.x, r.midY()});
    p.close();
    return p;
  });
}

}  // namespace MarvaneLearn
