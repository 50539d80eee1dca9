/*
 * Builds two blocks of wide pages from plain value structs. Each body gathers its parts in a
 * vector, so an absent optional part leaves neither a view nor a gap behind. In the callout one
 * flag, whether there is an action, then settles the alignment, padding and accessibility grouping
 * of the whole strip. The group puts its rows on a card between the heading and the footnote.
 */
#include "agent/kit/wide/wide_callout.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneDesign {

ui::View MVWideCallout::body(ui::Context&) const {
  std::vector<ui::View> row;
  if (systemImage)
    row.push_back(ui::Symbol(*systemImage)
                      .font(mvSystemFont(13, ui::FontWeight::bold))
                      .accessibilityHidden());
  // Fixed in height but not in width: a long remark wraps to the width offered and keeps its full
  // height.
  row.push_back(mvTextStyle(ui::Text(text), MVTextStyle::caption)
                    .fixedSize({.horizontal = false, .vertical = true}));
  if (action) {
    // The spacer takes the free width, which puts the button at the trailing edge. With the
    // stack's spacing of 8 on both sides of it, text and button stay at least 24 points apart.
    row.push_back(ui::Spacer(8));
    row.push_back(
        ui::Button(ui::Text(action->title), action->run)
            .buttonStyle(mv(MVButtonVariant::secondary, MVButtonStyle::Size::small, false)));
  }
  const bool acts = action.has_value();
  ui::View v = ui::HStack({.alignment = acts ? ui::VerticalAlignment::center()
                                             : ui::VerticalAlignment::firstTextBaseline(),
                           .spacing = 8},
                          std::move(row))
                   .foregroundStyle(hueInk(hue))
                   .padding({.top = acts ? 8.0 : 12.0,
                             .leading = 16,
                             .bottom = acts ? 8.0 : 12.0,
                             .trailing = acts ? 8.0 : 16.0})
                   .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
                   .background(ui::fill(ui::RoundedRectangle(16), hueWash(hue)));
  // With a button the children stay separate elements, so the button can be reached by itself;
  // without one, the strip is read as a single element.
  return v.accessibilityElement(acts ? ui::AccessibilityChildBehavior::contain
                                     : ui::AccessibilityChildBehavior::combine);
}

ui::View MVWideGroup::body(ui::Context&) const {
  std::vector<ui::View> parts;
  // The header trait lets assistive technology jump to the group by its heading.
  if (title)
    parts.push_back(mvTextStyle(ui::Text(*title), MVTextStyle::overline)
                        .foregroundStyle(MVColor::text3)
                        .accessibilityAddTraits(ui::AccessibilityTrait::header)
                        .padding(ui::Edges::horizontal(), 4));
  parts.push_back(MVCard{.look = MVCard::Look::standard,
                         .radius = 24,
                         .padding = 0,
                         .content = mvRowBleedInset(ui::VStack({.spacing = 0}, {rows}), 14)
                                        .padding(ui::Edges::vertical(), 2)});
  if (footnote)
    parts.push_back(mvTextStyle(ui::Text(*footnote), MVTextStyle::caption)
                        .foregroundStyle(MVColor::text3)
                        .fixedSize({.horizontal = false, .vertical = true})
                        .padding(ui::Edges::horizontal(), 4));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                    std::move(parts));
}

}  // namespace MarvaneDesign
