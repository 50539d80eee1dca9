/*
 * Builds the card by nesting: body stacks head over barBlock, pads and tints the stack, then wraps
 * it in one button that runs the caller's action. The helpers only read the card. The one piece of
 * state is the hover flag, which the button's hover handler writes and body reads for the fill,
 * the border and the animation between them.
 */
#include "agent/screens/calendar/schedule_card.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/controls/pill.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneCalendar {

using namespace MarvaneDesign;

namespace {

namespace Metrics = MVWideScheduleCardMetrics;

// The tag keeps its full width, so a long name is cut to one line before the tag shrinks. The
// spacer pushes the mark to the far edge and keeps at least 8 points in front of it.
ui::View titleRow(const MVWideScheduleCard& c) {
  std::vector<ui::View> items{
      mvText(ui::Text(c.name), MVTextStyle::subtitle).foregroundStyle(MVColor::text).lineLimit(1)};
  if (c.tag)
    items.push_back(ui::View(MVPill{.text = *c.tag, .hue = MVPill::Hue::neutral}).fixedSize());
  items.push_back(ui::Spacer(8));
  if (c.mark) items.push_back(ui::View(MVWideMarkView{.mark = *c.mark, .compact = true}));
  return ui::HStack({.spacing = 8}, std::move(items));
}

// The line wraps at the width it is offered but keeps the full height of its text, up to two
// lines, when vertical space is tight.
ui::View head(const MVWideScheduleCard& c) {
  return ui::HStack(
      {.spacing = 14},
      {c.icon.frame(Metrics::iconSize, Metrics::iconSize).opacity(c.fades ? 0.45 : 1),
       ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 3},
                  {titleRow(c), mvText(ui::Text(c.line), MVTextStyle::body)
                                    .foregroundStyle(MVColor::text2)
                                    .lineLimit(2)
                                    .fixedSize({.horizontal = false, .vertical = true})})});
}

ui::View barBlock(const MVWideScheduleCard& c) {
  ui::View foot = mvText(ui::HStack({ui::Text(c.footLeading).lineLimit(1), ui::Spacer(8),
                                     ui::Text(c.footTrailing).lineLimit(1)}),
                         MVTextStyle::caption)
                      .foregroundStyle(MVColor::text3);
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                    {ui::View(c.bar), std::move(foot)});
}

}  // namespace

ui::View MVWideScheduleCard::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kHovering{"hovering"};
  auto hovering = ctx.state(kHovering, false);
  const bool over = hovering.get();
  const ui::Shape shape = ui::RoundedRectangle(Metrics::cornerRadius);
  // The frame takes the full width before the background is added, so the tint covers the whole
  // card. The content shape makes the padding and gaps respond to the pointer too.
  ui::View face =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = Metrics::spacing},
                 {head(*this), barBlock(*this)})
          .padding({.top = 18, .leading = 20, .bottom = 18, .trailing = 20})
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
          .background(ui::fill(shape, over ? MVColor::wash : MVColor::surface))
          .overlay(ui::strokeBorder(shape, over ? MVColor::brand.opacity(0.45) : MVColor::line, 1))
          .contentShape(shape)
          .animation(MVMotion::snap, over);
  // The style returns the label untouched, which leaves the card's own fill and border as the
  // button's look. Combining the children makes the card one spoken element.
  return ui::Button(std::move(face), action)
      .buttonStyle([](const ui::ButtonConfiguration& c) { return c.label; })
      .onHover([hovering](bool in) { hovering.set(in); })
      .accessibilityElement(ui::AccessibilityChildBehavior::combine)
      .accessibilityAddTraits(ui::AccessibilityTrait::button);
}

}  // namespace MarvaneCalendar
