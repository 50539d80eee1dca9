/*
 * Draws the button's face from a hover flag kept in the view's state. The pointer handler sets the
 * flag and the next build of the face reads it to choose the edge colour; nothing else about the
 * face changes.
 */
#include "agent/screens/wide_threads/wide_community_share.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/thread_icon.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/screens/wide_threads/internal/wide_parts.hpp"
#include "agent/ui/presentation.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kShareGlyph = 18;
constexpr double kShareSide = 36;
constexpr double kShareHoverEdge = 0.4;

}  // namespace

ui::View MVWideCommunityShare::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kShareHovering{"shareHovering"};
  auto hovering = ctx.state(kShareHovering, false);
  const ui::View face =
      ui::View(MVThreadGlyph{MVThreadIcon::share, kShareGlyph, MVThreadMetrics::glyphStroke,
                             MVColor::text2})
          .frame(kShareSide, kShareSide)
          .background(ui::fill(ui::Circle(), MVColor::surface))
          .overlay(ui::strokeBorder(
              ui::Circle(),
              hovering.get() ? MVColor::brand.opacity(kShareHoverEdge) : MVColor::line2, 1))
          .contentShape(ui::Circle());
  // The handler runs after body has returned, so it captures the state handle by value. A
  // reference to the local would dangle.
  return ui::Button(face, action)
      .buttonStyle(internal::plainButtonStyle())
      .onHover([hovering](bool inside) { hovering.set(inside); })
      .modifier(ui::help(label))
      .accessibilityLabel(label);
}

}  // namespace MarvaneWideThreads
