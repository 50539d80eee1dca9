/*
 * Builds both rows with one function, called with true and then false, and sets them around a
 * one-point line on a shared rounded face. `audienceRow` derives the choice, the glyph, the mark
 * and the reported value from that one argument, and `words` settles how the title and line are
 * laid out. Both rows compare themselves with the same flag, so exactly one is on, and the mark
 * moves only when the caller passes a new `isPublic`.
 */
#include "agent/screens/wide_threads/wide_thread_audience.hpp"

#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/thread_icon.hpp"
#include "agent/kit/threads/thread_list.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/screens/wide_threads/internal/wide_parts.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kAudienceSpacing = 12;
constexpr double kAudienceGlyph = 16;
constexpr double kAudienceWordsBeside = 8;
constexpr double kAudienceWordsUnder = 1;
constexpr double kAudienceSide = 14;
constexpr double kAudienceTopBottom = 8;
constexpr double kAudienceRowHeight = 46;
constexpr double kAudienceRadius = 12;

ui::View words(const MVWideThreadAudience::Choice& choice, bool on) {
  // The title and the line are made by lambdas because each is needed twice, once in either layout
  // offered below.
  const auto title = [&] {
    return threadType(ui::Text(choice.title), MVThreadType::option)
        .foregroundStyle(on ? MVColor::text : MVColor::text2)
        .lineLimit(1)
        .fixedSize();
  };
  // The width may shrink but the height may not, so a long line wraps under the title instead of
  // being cut.
  const auto line = [&] {
    return threadType(ui::Text(choice.line), MVThreadType::meta)
        .foregroundStyle(MVColor::text3)
        .fixedSize({.horizontal = false, .vertical = true});
  };
  // The first layout that fits is taken, judged by width alone, so the side-by-side one has to
  // come first. Its line is fixed in both directions to claim its full unwrapped width; if it
  // could wrap, it would squeeze in beside the title and the stacked layout would not get its
  // turn.
  return ui::ViewThatFits({ui::HStack({.alignment = ui::VerticalAlignment::firstTextBaseline(),
                                       .spacing = kAudienceWordsBeside},
                                      {title(), line().fixedSize()}),
                           ui::VStack({.alignment = ui::HorizontalAlignment::leading(),
                                       .spacing = kAudienceWordsUnder},
                                      {title(), line()})},
                          {.horizontal = true, .vertical = false})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

// `value` is what the row stands for: true for `open`, false for `members`. With `isPublic` false,
// the row for true is off and the row for false is on.
ui::View audienceRow(const MVWideThreadAudience& audience, bool value) {
  const bool on = audience.isPublic == value;
  const MVWideThreadAudience::Choice& choice = value ? audience.open : audience.members;
  // The padding and the frame go on before the click wrapper, so it receives the whole row and not
  // just the words. The height is a minimum, which lets a row with stacked words grow past 46.
  const ui::View face = internal::clickableAcross(
      ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = kAudienceSpacing},
                 {ui::View(MVThreadRadioMark{on}),
                  ui::View(MVThreadGlyph{value ? MVThreadIcon::globe : MVThreadIcon::lock,
                                         kAudienceGlyph, MVThreadMetrics::glyphStroke,
                                         on ? MVColor::text : MVColor::text2}),
                  words(choice, on)})
          .padding({.top = kAudienceTopBottom,
                    .leading = kAudienceSide,
                    .bottom = kAudienceTopBottom,
                    .trailing = kAudienceSide})
          .frame({.maxWidth = ui::infinity,
                  .minHeight = kAudienceRowHeight,
                  .alignment = ui::Alignment::leading()}),
      ui::Rectangle());
  // The row reports its value even when it is already on, so `choose` must cope with being told
  // what it holds. An empty `choose` makes the click do nothing.
  return ui::Button(face,
                    [choose = audience.choose, value] {
                      if (choose) choose(value);
                    })
      .buttonStyle(MVRowButtonStyle{.ticks = true})
      .accessibilityLabel(choice.title)
      .accessibilityHint(choice.line)
      .accessibilityAddTraits(on ? ui::AccessibilityTrait::selected : ui::AccessibilityTrait::none);
}

}  // namespace

ui::View MVWideThreadAudience::body(ui::Context&) const {
  const ui::Shape shape = ui::RoundedRectangle(kAudienceRadius);
  // The clip follows the background so that the square corners of the rows are cut to the shape.
  // The edge comes after the clip to lie over the rows, and it lets clicks through to them.
  return ui::VStack({.spacing = 0},
                    {audienceRow(*this, true),
                     ui::fill(ui::Rectangle(), MVColor::line2)
                         .frame({.maxWidth = ui::infinity, .minHeight = 1, .maxHeight = 1})
                         .accessibilityHidden(),
                     audienceRow(*this, false)})
      .background(ui::fill(shape, MVColor::surface2))
      .clipShape(shape)
      .overlay(ui::strokeBorder(shape, MVColor::line2, 1).allowsHitTesting(false))
      .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

}  // namespace MarvaneWideThreads
