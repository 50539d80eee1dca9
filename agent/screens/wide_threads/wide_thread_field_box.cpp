/*
 * Wraps the caller's field in padding, then either puts it in a scroller of a computed height or
 * lets it grow freely, and draws the box around the result. In the scrolling case the padded
 * field's measured height is kept in view state, which sizes the scroller on the next pass and
 * decides whether a change of `follow` scrolls. Focus only alters the edge and the halo, so it
 * never changes the layout.
 */
#include "agent/screens/wide_threads/wide_thread_field_box.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/scrolling.hpp"
#include "agent/ui/text_field.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kFieldBoxSide = 14;
constexpr double kFieldBoxTopBottom = 12;
constexpr double kFieldBoxRadius = 12;
constexpr double kFieldBoxHalo = 8;
constexpr double kFieldBoxHaloOpacity = 0.16;
constexpr double kFieldBoxFocusedEdge = 1.5;
// Names the whole padded field, not a marker after it; scrolling to it with a bottom anchor is
// what shows its end. The target and the scroll call must use the same name.
constexpr const char* kFieldBoxEnd = "mv.thread.field.end";

// Centred on the outline: half of it shows outside the box.
ui::StrokeStyle halo() {
  ui::StrokeStyle style;
  style.lineWidth = kFieldBoxHalo;
  return style;
}

ui::View padded(const MVWideThreadFieldBox& box) {
  return box.field.modifier(ui::textFieldStyle(ui::TextFieldStyle::plain))
      .padding({.top = kFieldBoxTopBottom,
                .leading = kFieldBoxSide,
                .bottom = kFieldBoxTopBottom,
                .trailing = kFieldBoxSide})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::topLeading()});
}

}  // namespace

// `maxHeight` is applied last, so it wins over a larger `minHeight`. With 80 and 200, a measured 0
// gives 80, 130 gives 130 and 260 gives 200; a minimum of 240 would still give 200.
double MVWideThreadFieldBox::scrollerHeight(double measured, std::optional<double> minHeight,
                                            double maxHeight) {
  // A NaN or infinite measurement counts as not measured yet and falls back to the minimum.
  const double known = std::isfinite(measured) ? measured : 0;
  return std::min(maxHeight, std::max(known, minHeight.value_or(0)));
}

ui::View MVWideThreadFieldBox::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<double> kFieldBoxHeight{"fieldBoxHeight"};
  static constexpr ui::StateKey<std::shared_ptr<ui::ScrollPosition>> kFieldBoxScroll{
      "fieldBoxScroll"};
  // Zero until the first measurement arrives, so the box opens at `minHeight`, or at no height
  // without one. The measured value includes the padding: a field 40 tall counts as 64.
  auto height = ctx.state(kFieldBoxHeight, 0.0);
  auto position = ctx.state(kFieldBoxScroll, std::make_shared<ui::ScrollPosition>());
  const bool scrolls = maxHeight && !ctx.environment().get<mvThreadPaperStill>();
  ui::View content = padded(*this);
  if (scrolls) {
    const double most = *maxHeight;
    const std::shared_ptr<ui::ScrollPosition> scroller = position.get();
    content =
        ui::ScrollView(content.modifier(ui::scrollTarget(std::string(kFieldBoxEnd)))
                           .modifier(ui::onGeometryChange<double>(
                               [](const ui::GeometryProxy& g) { return g.size.height; },
                               [height](const double& h) { height.set(h); })))
            .modifier(ui::scrollPosition(scroller))
            .frame(std::nullopt, scrollerHeight(height.get(), minHeight, most))
            .modifier(ui::onChange(follow, [scroller, height, most](const auto&, const auto&) {
              // While everything fits there is nothing to bring into view, so the scroller is left
              // alone.
              if (height.get() > most)
                scroller->scrollTo(std::string(kFieldBoxEnd), ui::UnitPoint::bottom());
            }));
  } else {
    // The minimum still holds here, but `maxHeight` is ignored, as in a still paper.
    content = content.frame({.minHeight = minHeight, .alignment = ui::Alignment::topLeading()});
  }
  const ui::Shape shape = ui::RoundedRectangle(kFieldBoxRadius);
  // The halo is added after the clip, which would otherwise cut off the 4 points of its 8-point
  // line that show outside the box. Its inner half lies behind the fill.
  return content.frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::topLeading()})
      .background(ui::fill(shape, MVColor::surface2))
      .clipShape(shape)
      .background(ui::stroke(shape, MVColor::brand.opacity(kFieldBoxHaloOpacity), halo())
                      .opacity(focused ? 1 : 0)
                      .accessibilityHidden())
      .overlay(ui::strokeBorder(shape, focused ? MVColor::brand : MVColor::line2,
                                focused ? kFieldBoxFocusedEdge : 1)
                   .allowsHitTesting(false))
      .contentShape(shape)
      .onTapGesture([tap = onTap] {
        // `onTap` may be empty, and calling an empty std::function throws.
        if (tap) tap();
      })
      .animation(MVMotion::snapSpring, focused);
}

}  // namespace MarvaneWideThreads
