/*
 * Draws a capsule button whose colours follow two inputs: `open`, which the caller owns, and
 * hovering, which the view keeps in its own state. The parts are gathered first, then framed,
 * filled, edged and wrapped in a button that calls `action`. A click leaves `open` as it was until
 * the caller passes a new value.
 */
#include "agent/screens/wide_threads/wide_threads_pop_up.hpp"

#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/screens/wide_threads/internal/wide_parts.hpp"
#include "agent/screens/wide_threads/wide_filter_line.hpp"
#include "agent/ui/presentation.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kPopUpSpacing = 7;
constexpr double kPopUpGlyph = 15;
constexpr double kPopUpChevron = 14;
constexpr double kPopUpChevronStroke = 2.2;
constexpr double kPopUpSide = 12;
constexpr double kPopUpHoverEdge = 0.4;

}  // namespace

ui::View MVWideThreadsPopUp::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kPopUpHovering{"popUpHovering"};
  auto hovering = ctx.state(kPopUpHovering, false);
  const bool compact = look == Look::compact;
  const double height = MVWideFilterMetrics::height;
  std::vector<ui::View> parts{ui::View(MVThreadGlyph{
      icon, kPopUpGlyph, MVThreadMetrics::glyphStroke, open ? MVColor::ink : MVColor::text2})};
  if (!compact) {
    parts.push_back(threadType(ui::Text(title), MVThreadType::action)
                        .foregroundStyle(open ? MVColor::ink : MVColor::text)
                        .lineLimit(1)
                        .fixedSize());
    parts.push_back(
        ui::View(MVThreadGlyph{MVThreadIcon::chevronDown, kPopUpChevron, kPopUpChevronStroke,
                               open ? MVColor::ink : MVColor::text3}));
  }
  // Open outranks hovering: an open capsule keeps the tint edge, the same colour as its fill, even
  // with the pointer over it.
  const ui::Color edge = open             ? MVColor::brandTint
                         : hovering.get() ? MVColor::brand.opacity(kPopUpHoverEdge)
                                          : MVColor::line2;
  ui::View face =
      ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = kPopUpSpacing},
                 std::move(parts))
          .padding(ui::Edges::horizontal(), compact ? 0 : kPopUpSide);
  // Compact fixes both sides, so the capsule becomes a circle and needs no side padding; the full
  // look fixes the height alone and lets the title set the width.
  face = compact ? face.frame(height, height) : face.frame(std::nullopt, height);
  // The spring is keyed to `open`, so a hover change alone does not start it.
  face = face.background(ui::fill(ui::Capsule(), open ? MVColor::brandTint : MVColor::surface))
             .overlay(ui::strokeBorder(ui::Capsule(), edge, 1))
             .animation(MVMotion::snapSpring, open);
  // The help tells what the face leaves out: the choice when compact, the purpose when the title
  // is already shown. Assistive readers get both, as label and value.
  return ui::Button(internal::clickableAcross(face, ui::Capsule()), action)
      .buttonStyle(internal::plainButtonStyle())
      .fixedSize()
      .onHover([hovering](bool inside) { hovering.set(inside); })
      .modifier(ui::help(compact ? title : label))
      .accessibilityLabel(label)
      .accessibilityValue(title);
}

}  // namespace MarvaneWideThreads
