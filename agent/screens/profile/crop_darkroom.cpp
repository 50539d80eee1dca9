/*
 * Shows a photo behind a round window and turns drags and pinches into new placements. Both
 * gestures report totals since they began, so each callback works out the change since the value
 * kept in state, passes it to CropMath and writes the result through the binding. The canvas draws
 * the placement read when body ran, while the callbacks read the binding afresh at every event.
 */
#include "agent/screens/profile/crop_darkroom.hpp"

#include <cmath>

#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/profile_colors.hpp"
#include "agent/screens/profile/internal/crop_drawing.hpp"
#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/pointer_input.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {

constexpr double kDarkroomHintSize = 13;
constexpr double kDarkroomHintBottom = 14;
constexpr double kDarkroomHintSides = 16;
constexpr double kDarkroomRingWidth = 2;

// The square around the window, centred in the stage and widened by `grow` on each side: a circle
// of 280 grown by 1 gives a 282-point square with the same centre.
ui::Rect darkroomWindow(ui::Size s, double circle, double grow) {
  return {s.width / 2 - circle / 2 - grow, s.height / 2 - circle / 2 - grow, circle + 2 * grow,
          circle + 2 * grow};
}

void drawDarkroom(ui::GraphicsContext& g, ui::Size s, const MarvaneMedia::SharedBitmap& image,
                  const Placement& p, double circle) {
  internal::drawPlaced(g, image, p, {s.width / 2, s.height / 2}, circle);
  ui::Path shade;
  shade.addRect({0, 0, s.width, s.height});
  shade.addEllipse(darkroomWindow(s, circle, 0));
  // Even-odd filling leaves the ellipse open, since points inside it lie within both shapes;
  // otherwise the shade could cover the window too.
  shade.evenOdd = true;
  g.fill(shade, MVCropColor::shade);
  ui::Path ring;
  // Grown by 1, the 2-point line is centred on radius 141 for a 280-point window and covers 140 to
  // 142, so the ring stays outside the visible picture.
  ring.addEllipse(darkroomWindow(s, circle, 1));
  ui::StrokeStyle line;
  line.lineWidth = kDarkroomRingWidth;
  g.stroke(ring, MVCropColor::ring, line);
}

}  // namespace

ui::View MVCropDarkroom::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<ui::Size> kDragLast{"darkroom-drag"};
  static constexpr ui::StateKey<double> kPinchLast{"darkroom-pinch"};
  static constexpr ui::StateKey<ui::Size> kViewSize{"darkroom-size"};
  auto dragLast = ctx.state(kDragLast, ui::Size{0, 0});
  auto pinchLast = ctx.state(kPinchLast, 1.0);
  // Zero until the geometry callback below reports a size; until then a pinch anchor works out to
  // the window's centre.
  auto viewSize = ctx.state(kViewSize, ui::Size{0, 0});
  const Placement shown = placement.get();
  const ui::Size picture = internal::pictureSize(image);
  const double side = circle;
  const ui::Binding<Placement> bound = placement;

  ui::DragGesture drag{.minimumDistance = 1, .onChanged = {}, .onEnded = {}};
  drag.onChanged = [=](const ui::DragValue& v) {
    // Movement is measured in window diameters: 28 more points on a 280-point window is a step of
    // 0.1.
    const double dx = (v.translation.x - dragLast.get().width) / side;
    const double dy = (v.translation.y - dragLast.get().height) / side;
    // Remembers the total already applied. Without it, totals of 10 and then 25 points would move
    // the picture by 35.
    dragLast.set({v.translation.x, v.translation.y});
    bound.set(CropMath::drag(bound.get(), dx, dy, picture));
  };
  // The next drag counts from zero again, so an old total left here would make its first step
  // jump. Cancelling needs the same reset.
  drag.onEnded = [dragLast](const ui::DragValue&) { dragLast.set({0, 0}); };
  drag.onCancelled = [dragLast] { dragLast.set({0, 0}); };

  ui::MagnifyGesture pinch;
  pinch.onChanged = [=](const ui::MagnifyValue& v) {
    const Placement p = bound.get();
    // Only the change in scale is applied: going from 1.2 to 1.5 multiplies the zoom by 1.25.
    const double ratio = v.magnification / pinchLast.get();
    pinchLast.set(v.magnification);
    // The anchor comes as a fraction of the view and is turned into window diameters from the
    // centre. In a 400-point-wide view with a 280-point window, 0.85 becomes 0.35 × 400 / 280 =
    // 0.5, the window's right edge.
    const ui::Point anchor{(v.startAnchor.x - 0.5) * viewSize.get().width / side,
                           (v.startAnchor.y - 0.5) * viewSize.get().height / side};
    bound.set(CropMath::zoomAbout(p, p.zoom * ratio, anchor, picture));
  };
  pinch.onEnded = [pinchLast](const ui::MagnifyValue&) { pinchLast.set(1); };

  return ui::Canvas([image = image, shown, side](ui::GraphicsContext& g, ui::Size s) {
           drawDarkroom(g, s, image, shown, side);
         })
      .background(ui::View(MVCropColor::backdrop))
      .overlay(
          ui::Text(hint)
              .font(mvFont(MVFace::nunitoExtraBold, kDarkroomHintSize, ui::TextStyle::footnote))
              .foregroundStyle(MVCropColor::hint)
              .lineLimit(1)
              .padding(ui::Edges::only(ui::Edge::bottom), kDarkroomHintBottom)
              .padding(ui::Edges::horizontal(), kDarkroomHintSides)
              .accessibilityHidden(),
          ui::Alignment::bottom())
      .clipped()
      .contentShape(ui::Rectangle())
      .modifier(ui::onGeometryChange<ui::Size>([](const ui::GeometryProxy& g) { return g.size; },
                                               [viewSize](const ui::Size& s) { viewSize.set(s); }))
      .gesture(std::move(drag))
      .modifier(ui::magnifyGesture(std::move(pinch)))
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(hint)
      .accessibilityIdentifier("darkroom");
}

}  // namespace MarvaneProfile
