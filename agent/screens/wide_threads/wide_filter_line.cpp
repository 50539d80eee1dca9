/*
 * Lays out a line of filter chips with the caller's trailing view at its end. The chips sit in one
 * row, choices first, then links, then the plus button, and that row either scrolls or, when the
 * environment asks for still drawing, is clipped. Hover is state held by each chip, but selection
 * is the caller's: a press only runs the action, and a chip looks picked once the line is built
 * again with its choice selected.
 */
#include "agent/screens/wide_threads/wide_filter_line.hpp"

#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/screens/wide_threads/internal/wide_parts.hpp"
#include "agent/ui/presentation.hpp"
#include "agent/ui/scrolling.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;
namespace FilterMetrics = MVWideFilterMetrics;

namespace {

constexpr double kFilterLineSpacing = 12;
constexpr double kFilterChipSpacing = 6;
constexpr double kFilterChipGlyph = 15;
constexpr double kFilterChipSide = 12;
constexpr double kFilterHoverWash = 0.7;
constexpr double kFilterDividerHeight = 18;
constexpr double kFilterDividerSide = 6;
constexpr double kFilterPlusGlyph = 16;
constexpr double kFilterPlusStroke = 2.2;

// Serves both choices and links. A link is a chip with an icon that is never picked.
struct WideFilterChip {
  std::string title;
  std::optional<MVThreadIcon> icon{};
  bool picked = false;
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kFilterChipHovering{"filterChipHovering"};
    auto hovering = ctx.state(kFilterChipHovering, false);
    const bool lit = hovering.get();
    // Picked is tested before hover, here and for the ground below, so a picked chip looks the
    // same with the pointer over it.
    const ui::Color ink = picked ? MVColor::ink : lit ? MVColor::text : MVColor::text2;
    std::vector<ui::View> parts;
    if (icon)
      parts.push_back(ui::View(
          MVThreadGlyph{*icon, kFilterChipGlyph, MVThreadMetrics::glyphStroke, MVColor::text3}));
    // The fixed size keeps the title at its full width, so a crowded row overflows and scrolls
    // instead of cutting words short.
    parts.push_back(threadType(ui::Text(title), MVThreadType::chip)
                        .foregroundStyle(ink)
                        .lineLimit(1)
                        .fixedSize());
    const ui::Color ground = picked ? MVColor::brandTint
                             : lit  ? MVColor::surface2.opacity(kFilterHoverWash)
                                    : ui::Color::clear();
    // The spring is tied to picked, so a change of hover alone does not set it off.
    const ui::View face =
        ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = kFilterChipSpacing},
                   std::move(parts))
            .padding(ui::Edges::horizontal(), kFilterChipSide)
            .frame(std::nullopt, FilterMetrics::height)
            .background(ui::fill(ui::Capsule(), ground))
            .overlay(
                ui::strokeBorder(ui::Capsule(), picked ? MVColor::brandTint : MVColor::line, 1))
            .animation(MVMotion::snapSpring, picked);
    return ui::Button(internal::clickableAcross(face, ui::Capsule()), action)
        .buttonStyle(internal::plainButtonStyle())
        .onHover([hovering](bool inside) { hovering.set(inside); })
        .accessibilityAddTraits(picked ? ui::AccessibilityTrait::selected
                                       : ui::AccessibilityTrait::none);
  }
};

// Shows a glyph without any words, so the caller's label has to serve as both tooltip and
// accessibility name. Equal sides make the face a circle as tall as the chips.
struct WideFilterPlus {
  MVWideFilterMore more;

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kFilterPlusHovering{"filterPlusHovering"};
    auto hovering = ctx.state(kFilterPlusHovering, false);
    const bool lit = hovering.get();
    const ui::View face =
        ui::View(MVThreadGlyph{MVThreadIcon::plus, kFilterPlusGlyph, kFilterPlusStroke,
                               lit ? MVColor::text : MVColor::text2})
            .frame(FilterMetrics::height, FilterMetrics::height)
            .background(ui::fill(ui::Circle(), lit ? MVColor::surface2.opacity(kFilterHoverWash)
                                                   : ui::Color::clear()))
            .overlay(ui::strokeBorder(ui::Circle(), MVColor::line, 1));
    return ui::Button(internal::clickableAcross(face, ui::Circle()), more.action)
        .buttonStyle(internal::plainButtonStyle())
        .onHover([hovering](bool inside) { hovering.set(inside); })
        .modifier(ui::help(more.label))
        .accessibilityLabel(more.label);
  }
};

ui::View chipRow(const MVWideFilterLine& line) {
  std::vector<ui::View> row;
  // Choices and links become siblings in one row under the ids given, so an id used in both lists
  // would name two chips.
  for (const MVWideFilterChoice& choice : line.choices)
    row.push_back(
        ui::View(WideFilterChip{choice.title, std::nullopt, choice.selected, choice.action})
            .id(choice.id));
  // The divider is added only with links after it, so a line without links does not end in a stray
  // rule.
  if (!line.links.empty()) {
    row.push_back(ui::fill(ui::Rectangle(), MVColor::line)
                      .frame(1, kFilterDividerHeight)
                      .padding(ui::Edges::horizontal(), kFilterDividerSide)
                      .accessibilityHidden());
    for (const MVWideFilterLink& link : line.links)
      row.push_back(ui::View(WideFilterChip{link.title, link.icon, false, link.action})
                        .accessibilityLabel(link.label)
                        .id(link.id));
  }
  // This padding comes on top of the row's own spacing, which puts the plus button two gaps from
  // the chip before it.
  if (line.more)
    row.push_back(ui::View(WideFilterPlus{*line.more})
                      .padding(ui::Edges::only(ui::Edge::leading), FilterMetrics::gap));
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = FilterMetrics::gap},
                    std::move(row))
      .padding(ui::Edges::vertical(), 1);
}

// Both branches let the row be wider than the space it gets. The still one keeps the chips at
// their natural size, lets the frame shrink below that through its zero minimum, and clips what
// sticks out at the end; without the zero minimum a long row could push the trailing view away.
ui::View chipArea(const MVWideFilterLine& line, bool still) {
  const ui::View row = chipRow(line);
  const ui::View placed =
      still ? row.fixedSize()
                  .frame({.minWidth = 0,
                          .maxWidth = ui::infinity,
                          .alignment = ui::Alignment::leading()})
                  .clipped()
            : ui::ScrollView(row, ui::Axis::horizontal)
                  .modifier(ui::scrollIndicators(ui::ScrollIndicatorVisibility::hidden))
                  .fixedSize({.horizontal = false, .vertical = true});
  return placed.frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

}  // namespace

// The chip area stretches without limit, which moves the trailing view to the far end. Text size
// is capped for the whole line, trailing view included, and the height is a minimum, so a taller
// trailing view can still grow it.
ui::View MVWideFilterLine::body(ui::Context& ctx) const {
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = kFilterLineSpacing},
                    {chipArea(*this, ctx.environment().get<mvDrawsStill>()), trailing})
      .frame({.minHeight = FilterMetrics::height})
      .modifier(ui::dynamicTypeSizeUpTo(ui::DynamicTypeSize::accessibility2))
      .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

}  // namespace MarvaneWideThreads
