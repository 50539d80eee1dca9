/*
 * Draws a capsule face from a glyph and optional text, with on choosing ink, ground and border
 * together. The presence of text also decides the side padding and the sideways tap reach, and a
 * change of text drives the animation.
 */
#include "agent/screens/threads/thread_capsule.hpp"

#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/threads/reach_shape.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kCapsuleGlyph = 18;
constexpr double kCapsuleSpacing = 6;
constexpr double kCapsuleLead = 10;
constexpr double kCapsuleTrail = 12;
constexpr double kCapsuleTopBottom = 6;
// Without text, an 18-point glyph with 6 above and below is 30 high, so this minimum makes the
// face 36 by 36. The reach of 4 on each side then gives a 44-point target.
constexpr double kCapsuleSide = 36;
constexpr double kCapsuleReach = 4;

}  // namespace

ui::View MVThreadCapsule::body(ui::Context&) const {
  const ui::Color& ink = on ? MVColor::ink : MVColor::text2;
  ui::View mark = ui::View(MVThreadGlyph{icon, kCapsuleGlyph, 1.8, ink});
  // An empty function means no replacement; calling it untested would throw.
  std::vector<ui::View> parts{glyph ? glyph(mark) : mark};
  if (text)
    parts.push_back(threadType(ui::Text(*text), MVThreadType::chip)
                        .monospacedDigit()
                        .foregroundStyle(ink)
                        .lineLimit(1)
                        .modifier(ui::numericTextTransition()));
  const bool worded = text.has_value();
  const ui::Shape capsule = ui::Capsule();
  return ui::HStack({.spacing = kCapsuleSpacing}, std::move(parts))
      .padding({.top = kCapsuleTopBottom,
                .leading = worded ? kCapsuleLead : 0,
                .bottom = kCapsuleTopBottom,
                .trailing = worded ? kCapsuleTrail : 0})
      .frame({.minWidth = kCapsuleSide, .minHeight = kCapsuleSide})
      .background(ui::fill(capsule, on ? MVColor::brandTint : ui::Color::clear()))
      .overlay(ui::strokeBorder(capsule, on ? MVColor::brandTint : MVColor::line, 1))
      .fixedSize()
      .contentShape(MVReachShape{
          .top = kCapsuleReach, .bottom = kCapsuleReach, .horizontal = worded ? 0 : kCapsuleReach}
                        .shape())
      .animation(MVMotion::snapSpring, text);
}

}  // namespace MarvaneThreads
