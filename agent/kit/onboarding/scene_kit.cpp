/*
 * Fits a scene drawn at a fixed design size into the width it is given, and places narrated text
 * above the mascot of such a scene. The two parts share the idea of growth: the fit box reads its
 * limit from the environment, while the text layout is given its own and has to work out the same
 * scale.
 */
#include "agent/kit/onboarding/scene_kit.hpp"

#include <algorithm>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/ui/image_view.hpp"

namespace MarvaneDesign {

// The clear colour claims the space and the scene is drawn over it. With 320 by 222 and a growth
// of 1.3 the box takes at most 416 by 288.6.
ui::View MVFitBox::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  const double g = std::max(1.0, env.get<mvSceneGrow>());
  const double outer = env.get<mvFitScale>();
  const double w = width, h = height;
  ui::View inner = content;
  ui::View fitted = ui::GeometryReader([inner, w, h, outer](const ui::GeometryProxy& proxy) {
    const double s = w > 0 ? proxy.size.width / w : 1;
    return inner.frame(w, h, ui::Alignment::topLeading())
        .environment<mvSceneGrow>(1.0)
        .environment<mvFitScale>(outer * s)
        .scaleEffect(s, s, ui::UnitPoint::topLeading())
        .frame({.maxWidth = ui::infinity,
                .maxHeight = ui::infinity,
                .alignment = ui::Alignment::topLeading()});
  });
  return ui::View(ui::Color::clear())
      .modifier(ui::aspectRatio(h > 0 ? w / h : 1, ui::ContentMode::fit))
      .frame({.maxWidth = g * w, .maxHeight = g * h})
      .overlay(fitted, ui::Alignment::top());
}

ui::Size MVSaidOverLayout::sizeThatFits(ui::ProposedSize proposal,
                                        const ui::LayoutSubviews&) const {
  return {proposal.width.value_or(10), proposal.height.value_or(10)};
}

// With a design width of 390 and a growth of 1.3, a width of 468 gives 1.2, 600 gives 1.3 and 300
// gives 1.
double MVSaidOverLayout::scale(double boundsWidth) const {
  if (!(designWidth > 0)) return 1;
  const double r = boundsWidth / designWidth;
  return r > 1 && grow > 1 ? std::min(r, grow) : 1;
}

void MVSaidOverLayout::placeSubviews(ui::Rect bounds, ui::ProposedSize,
                                     const ui::LayoutSubviews& subviews) const {
  const double e = scale(bounds.width);
  const double room = bounds.height - (kipFromBottom + 20) * e;
  for (const auto& sub : subviews) {
    const double h = sub.sizeThatFits({bounds.width, std::max(1.0, room)}).height;
    double y = 4;
    if (!atTop) {
      y = std::min(room - h, (bounds.height - h) * 0.5);
      // Text taller than the room starts at the top and runs on downwards.
      if (!(y > 0)) y = 0;
    }
    sub.place({bounds.x + bounds.width / 2, bounds.y + y}, ui::UnitPoint::top(), {bounds.width, h});
  }
}

}  // namespace MarvaneDesign
