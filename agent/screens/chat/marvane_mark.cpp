/*
 * Builds the mark from three closed paths in fixed design units and fills them on a canvas through
 * one transform. marvaneMarkPlacement turns the offered size into a scale and an offset, and
 * mvMarvaneMark applies these to each path before drawing. The order of drawing makes the
 * crossing: leaf and arm first, then the band's outline, then the band itself.
 */
#include "agent/screens/chat/marvane_mark.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneChat {

namespace {

// The drawing box in design units, x to the right and y down.
constexpr double kMarkLeft = 15.9;
constexpr double kMarkTop = 14.2;
constexpr double kMarkWidth = 88.2;
constexpr double kMarkHeight = 86.8;
// The middle of the box, which has to follow any change to it: 15.9 + 88.2 / 2 = 60 and 14.2 +
// 86.8 / 2 = 57.6.
constexpr double kMarkCentreX = 60;
constexpr double kMarkCentreY = 57.6;
constexpr double kMarkOutline = 6.8;
// How far a stroke's ends reach along the box's edges from its corner.
constexpr double kMarkStroke = 13;

// The upper stroke, from the top left corner to the bottom right: (15.9, 27.2), (28.9, 14.2),
// (104.1, 88), (91.1, 101).
ui::Path markBand() {
  const double right = kMarkLeft + kMarkWidth;
  const double bottom = kMarkTop + kMarkHeight;
  ui::Path band;
  band.addLines({{kMarkLeft, kMarkTop + kMarkStroke},
                 {kMarkLeft + kMarkStroke, kMarkTop},
                 {right, bottom - kMarkStroke},
                 {right - kMarkStroke, bottom}});
  band.close();
  return band;
}

// The lower stroke stops at the centre. Its end runs along the band's middle line, so the band
// covers it.
ui::Path markArm() {
  const double bottom = kMarkTop + kMarkHeight;
  const double half = kMarkStroke / 2;
  ui::Path arm;
  arm.addLines({{kMarkLeft, bottom - kMarkStroke},
                {kMarkCentreX - half, kMarkCentreY - half},
                {kMarkCentreX + half, kMarkCentreY + half},
                {kMarkLeft + kMarkStroke, bottom}});
  arm.close();
  return arm;
}

ui::Path markLeaf() {
  const ui::Point base{kMarkCentreX + 6, kMarkCentreY - 6};
  const ui::Point tip{kMarkLeft + kMarkWidth, kMarkTop};
  const ui::Point upper{kMarkCentreX + 12, kMarkTop + 10};
  const ui::Point lower{kMarkLeft + kMarkWidth - 8, kMarkCentreY - 12};
  ui::Path leaf;
  leaf.moveTo(base);
  leaf.cubicTo({base.x - 2, base.y - 14}, {upper.x - 6, upper.y + 6}, upper);
  leaf.cubicTo({upper.x + 8, upper.y - 6}, {tip.x - 14, tip.y + 2}, tip);
  leaf.cubicTo({tip.x - 2, tip.y + 14}, {lower.x + 4, lower.y - 8}, lower);
  leaf.cubicTo({lower.x - 6, lower.y + 6}, {base.x + 14, base.y + 2}, base);
  leaf.close();
  return leaf;
}

}  // namespace

MVMarvaneMarkColors marvaneMarkColors() {
  using namespace MarvaneDesign;
  return {
      .mark = MVChatColor::onAccent, .leaf = MVChatColor::markLeaf, .ground = MVChatColor::accent};
}

ui::Transform marvaneMarkPlacement(ui::Size size) {
  const double w = std::max(0.0, size.width);
  const double h = std::max(0.0, size.height);
  // The tighter side decides: in 20 × 20, 20 / 88.2 ≈ 0.227 beats 20 / 86.8 ≈ 0.230, so the width
  // is filled.
  const double s = std::min(w / kMarkWidth, h / kMarkHeight);
  return ui::Transform::scale(s, s).concatenating(
      ui::Transform::translation(w / 2 - kMarkCentreX * s, h / 2 - kMarkCentreY * s));
}

ui::View mvMarvaneMark(MVMarvaneMarkColors colors) {
  return ui::Canvas([colors](ui::GraphicsContext& ctx, ui::Size size) {
           const ui::Transform place = marvaneMarkPlacement(size);
           const double s = place.a;
           // An empty canvas gives scale 0 and an unbounded one infinity; neither has a mark to
           // draw.
           if (!std::isfinite(s) || !(s > 0)) return;
           ctx.fill(markLeaf().transformed(place), colors.leaf);
           ctx.fill(markArm().transformed(place), colors.mark);
           const ui::Path band = markBand().transformed(place);
           ui::StrokeStyle outline;
           outline.lineWidth = kMarkOutline * s;
           outline.lineJoin = ui::LineJoin::round;
           // The stroke straddles the band's edge, so the fill after it hides the inner half and
           // 3.4 units stay visible outside.
           ctx.stroke(band, colors.ground, outline);
           ctx.fill(band, colors.mark);
         })
      .accessibilityHidden();
}

}  // namespace MarvaneChat
