/*
 * Builds a horizontal line of chips in a fixed order: the filter, the choices, then a separator
 * and the links. The body puts that line in a sideways scroll view, or in a clipped still frame
 * when swipes are turned off, then gives it a ground and moves it up when folded. Selection,
 * raising and folding are all inputs, so a tap just runs the caller's action and the look changes
 * when new values arrive.
 */
#include "agent/screens/threads/thread_chip_row.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "agent/kit/chat/chat_pane.hpp"
#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/threads/large_content.hpp"
#include "agent/kit/threads/reach_shape.hpp"
#include "agent/kit/threads/thread_icon.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/ui/scrolling.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kChipGap = 8;
constexpr double kChipRowSide = 16;
// Matches a 32-point chip with 8 of padding above and below: 32 + 16 = 48.
constexpr double kChipRowHeight = 48;
constexpr double kChipHeight = 32;
// Extends a 32-point chip to a 44-point target: 32 + 6 + 6.
constexpr double kChipReach = 6;

// The capsule every choice and link chip wears, its taps reaching 6 above and below.
ui::View chipFace(ui::View content, bool on) {
  const ui::Shape capsule = ui::Capsule();
  return content.padding(ui::Edges::vertical(), 6)
      .frame({.minHeight = kChipHeight})
      .background(ui::fill(capsule, on ? MVColor::brandTint : ui::Color::clear()))
      .overlay(ui::strokeBorder(capsule, on ? MVColor::brandTint : MVColor::line, 1))
      .contentShape(MVReachShape{.top = kChipReach, .bottom = kChipReach}.shape());
}

// The fixed size keeps a title at its full width, so a crowded row scrolls instead of cutting its
// words short.
ui::View chipWords(const std::string& title, const ui::Color& ink) {
  return threadType(ui::Text(title), MVThreadType::chip)
      .foregroundStyle(ink)
      .lineLimit(1)
      .fixedSize();
}

ui::View choiceChip(const MVThreadChipRow::Choice& c) {
  const ui::Color& ink = c.selected ? MVColor::ink : MVColor::text2;
  std::vector<ui::View> parts;
  // The check exists only while the choice is selected, so it grows and fades in or out through
  // its transition.
  if (c.selected)
    parts.push_back(
        ui::View(MVThreadGlyph{MVThreadIcon::check, 16, 2.2, ink})
            .transition(ui::Transition::scaled(0.5).combined(ui::Transition::opacity())));
  parts.push_back(chipWords(c.title, ink));
  // The leading side tightens from 12 to 9 when the check stands there; the link chip does the
  // same on its trailing side for the chevron.
  const auto content =
      ui::HStack({.spacing = 4}, std::move(parts))
          .padding({.top = 0, .leading = c.selected ? 9.0 : 12.0, .bottom = 0, .trailing = 12});
  auto chip = ui::Button(chipFace(content, c.selected), c.action)
                  .buttonStyle(MVIconButtonStyle{})
                  .animation(MVMotion::snapSpring, c.selected)
                  .accessibilityLabel(c.title)
                  .modifier(mvLargeContent({.title = c.title}));
  // The trait is always applied (none when not chosen): a modifier that comes and goes would
  // change the view's structure, and the state of what is inside (a bounce, a mark's
  // animation) would start afresh.
  chip = chip.accessibilityAddTraits(c.selected ? ui::AccessibilityTrait::selected
                                                : ui::AccessibilityTrait::none);
  // Keyed by the caller's id and not by position, so a choice keeps its identity when the list is
  // reordered. Ids therefore need to be distinct within the row.
  return chip.id(c.id);
}

ui::View linkChip(const MVThreadChipRow::Link& l) {
  const auto content =
      ui::HStack({.spacing = 4},
                 {chipWords(l.title, MVColor::text2),
                  ui::View(MVThreadGlyph{MVThreadIcon::chevronForward, 12, 2.4, MVColor::text3})})
          .padding({.top = 0, .leading = 12, .bottom = 0, .trailing = 9});
  return ui::Button(chipFace(content, false), l.action)
      .buttonStyle(MVIconButtonStyle{})
      .accessibilityLabel(l.label)
      .modifier(mvLargeContent({.title = l.title}))
      .id(l.id);
}

// A round 32-point button with no visible words, so its label also serves as the large-content
// title. Unlike the other chips it reaches 6 points sideways as well, giving 44 by 44. The
// large-content glyph is a function of the side, so it can be drawn at the size asked for.
ui::View filterChip(const MVThreadChipRow::Filter& f) {
  return ui::Button(ui::View(MVThreadGlyph{MVThreadIcon::sliders, 18, 1.8, MVColor::text})
                        .frame(kChipHeight, kChipHeight)
                        .overlay(ui::strokeBorder(ui::Circle(), MVColor::line, 1))
                        .contentShape(MVReachShape{
                            .top = kChipReach, .bottom = kChipReach, .horizontal = kChipReach}
                                          .shape()),
                    f.action)
      .buttonStyle(MVIconButtonStyle{})
      .accessibilityLabel(f.label)
      .accessibilityValue(f.value.value_or(""))
      .modifier(mvLargeContent(
          {[](double side) {
             return ui::View(MVThreadGlyph{MVThreadIcon::sliders, side, 1.8, MVColor::text});
           },
           f.label}));
}

ui::View chipLine(const MVThreadChipRow& row) {
  std::vector<ui::View> chips;
  if (row.filter) chips.push_back(filterChip(*row.filter));
  for (const auto& c : row.choices) chips.push_back(choiceChip(c));
  if (!row.links.empty()) {
    // The separator is decoration, so it is hidden from assistive technology; it is added only
    // when there are links to set apart.
    chips.push_back(ui::fill(ui::Rectangle(), MVColor::line).frame(1, 20).accessibilityHidden());
    for (const auto& l : row.links) chips.push_back(linkChip(l));
  }
  return ui::HStack({.spacing = kChipGap}, std::move(chips))
      .padding(ui::Edges::horizontal(), kChipRowSide)
      .padding(ui::Edges::vertical(), 8)
      .frame({.minHeight = kChipRowHeight});
}

}  // namespace

// Both heights have a floor, so the shift does not shrink at small text. At the standard size 26
// and 22 give 48 - 36 = 12; at double size 52 and 44 give 74 - 58 = 16.
double MVThreadChipRow::foldShift(double restSide, double foldedSide) {
  const double rest = std::max(restSide + 22, 48.0);
  const double folded = std::max(foldedSide + 14, 36.0);
  return rest - folded;
}

ui::View MVThreadChipRow::body(ui::Context& ctx) const {
  if (empty()) return ui::EmptyView();
  const ui::EnvironmentValues& env = ctx.environment();
  // The row grows with the reader's size up to the second accessibility size, not further.
  const double largest = ui::textScale(ui::DynamicTypeSize::accessibility2);
  // A scale that is not finite or not above zero counts as 1, so it cannot spoil the fold distance
  // worked out below. The cap matches the type-size limit set on the row, so shift and text grow
  // together.
  const double scale =
      std::isfinite(env.textScale) && env.textScale > 0 ? std::min(env.textScale, largest) : 1;
  const ui::View line = chipLine(*this);
  // The still version keeps the chips at natural width, lets the frame be narrower than they are,
  // and clips what runs past the trailing edge.
  ui::View shown = env.get<mvThreadSwipesStill>()
                       ? line.fixedSize()
                             .frame({.minWidth = 0,
                                     .maxWidth = ui::infinity,
                                     .alignment = ui::Alignment::leading()})
                             .clipped()
                       : ui::ScrollView(line, ui::Axis::horizontal)
                             .modifier(ui::scrollIndicators(ui::ScrollIndicatorVisibility::hidden));
  // Raised, the row sits on the pane with a 1-point line along its bottom that takes no taps.
  // Otherwise it gets the plain page colour.
  shown = raised
              ? shown.modifier(chatPane(ui::Rectangle(), MVChatEdge::bottom, MVChatPaneRim::off))
                    .overlay(ui::fill(ui::Rectangle(), MVColor::line)
                                 .frame({.maxWidth = ui::infinity, .minHeight = 1, .maxHeight = 1})
                                 .allowsHitTesting(false)
                                 .accessibilityHidden(),
                             ui::Alignment::bottom())
              : shown.background(ui::fill(ui::Rectangle(), MVColor::page));
  const double shift = folded ? foldShift(26 * scale, 22 * scale) : 0;
  // Folding and raising are animated under separate keys, so each keeps its own curve. Reduced
  // motion replaces the fold's spring with a short ease; the raise uses the same curve either way.
  return shown.offset(0, -shift)
      .modifier(ui::dynamicTypeSizeUpTo(ui::DynamicTypeSize::accessibility2))
      .animation(env.reduceMotion ? ui::Animation::easeInOut(0.2) : ui::Animation::spring(0.34, 1),
                 folded)
      .animation(ui::Animation::timingCurve(0.2, 0, 0, 1, 0.2), raised)
      .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

}  // namespace MarvaneThreads
