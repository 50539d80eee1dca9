/*
 * Builds list rows and the headings above them. A row's look comes from rowContent whether or not
 * it can be pressed; body then returns it as it is or wraps it in a button. The button takes its
 * state fill from MVWideRowPress, which in turn adds the hover wash through mvWideHover.
 */
#include "agent/kit/wide/wide_list_row.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/wide/wide_hover.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/kit/wide/wide_plain_style.hpp"

namespace MarvaneDesign {

namespace {

ui::View rowContent(const MVWideListRow& row) {
  std::vector<ui::View> words{mvLineBox(ui::Text(row.title), {.face = faceName(MVFace::nunitoBlack),
                                                              .size = 14,
                                                              .relativeTo = ui::TextStyle::body,
                                                              .line = 1.25})
                                  .foregroundStyle(MVColor::text)
                                  .lineLimit(2)
                                  .fixedSize({.horizontal = false, .vertical = true})};
  // An empty string counts as no line, so it adds neither a blank line nor the gap of 1.
  if (row.line && !row.line->empty())
    words.push_back(mvLineBox(ui::Text(*row.line), {.face = faceName(MVFace::nunitoBold),
                                                    .size = 12,
                                                    .relativeTo = ui::TextStyle::footnote,
                                                    .line = 1.35})
                        .foregroundStyle(MVColor::text3)
                        .lineLimit(2)
                        .fixedSize({.horizontal = false, .vertical = true}));
  // The column takes the spare width, which pushes the trailing slot to the row's end.
  ui::View column =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 1}, std::move(words))
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
  ui::View card = row.pinned
                      ? ui::fill(ui::RoundedRectangle(12), MVColor::surface)
                            .overlay(ui::strokeBorder(ui::RoundedRectangle(12), MVColor::line, 1))
                      : ui::View();
  // With empty slots and default text size, a one-line title needs about 17.5 + 18 = 35.5 points,
  // so the minimum of 44 decides. A second line adds 1 + 16.2, and the row grows to about 52.7.
  // The content shape makes the gaps between the parts pressable too.
  return ui::HStack({.spacing = 10}, {row.lead, column, row.trail})
      .padding({.top = 9, .leading = 10, .bottom = 9, .trailing = 10})
      .frame({.minHeight = 44})
      .background(card)
      .contentShape(ui::Rectangle());
}

}  // namespace

ui::View MVWideRowPress::operator()(const ui::ButtonConfiguration& configuration) const {
  // Selected outranks pressed, so pressing the current row does not change its fill. The radius of
  // 12 here must match the one given to the hover wash, or the two shapes would show different
  // corners.
  const ui::Color colour = selected                  ? MVColor::brandTint
                           : configuration.isPressed ? MVColor::sunken
                                                     : ui::Color::clear();
  return mvWideHover(configuration.label.background(ui::fill(ui::RoundedRectangle(12), colour)), 12,
                     0, MVWideHoverWash::brand);
}

ui::View MVWideListRow::body(ui::Context&) const {
  ui::View content = rowContent(*this);
  // Without an action the style is never applied, so selected then has no effect on the look or on
  // the spoken traits.
  if (!action) return content.accessibilityElement(ui::AccessibilityChildBehavior::combine);
  // The traits are gathered first because selected is added to button, not put in its place.
  ui::AccessibilityTrait traits = ui::AccessibilityTrait::button;
  if (selected) traits = traits | ui::AccessibilityTrait::selected;
  return ui::Button(content, action)
      .buttonStyle(MVWideRowPress{.selected = selected})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine)
      .accessibilityAddTraits(traits);
}

ui::View MVWideListHeader::body(ui::Context&) const {
  std::vector<ui::View> parts{mvTextStyle(ui::Text(title), MVTextStyle::overline)
                                  .foregroundStyle(MVColor::text3)
                                  .accessibilityAddTraits(ui::AccessibilityTrait::header),
                              ui::Spacer(8)};
  // A link needs both its text and its handler. If either is absent the note is shown instead,
  // when there is one; with both a working link and a note, the note is dropped.
  if (link && onLink) {
    // Neither this box nor the note's sets a line, so mvLineBox applies just the font.
    parts.push_back(
        ui::Button(mvLineBox(ui::Text(*link), {.face = faceName(MVFace::nunitoBlack),
                                               .size = 13,
                                               .relativeTo = ui::TextStyle::subheadline})
                       .foregroundStyle(MVColor::ink),
                   onLink)
            .buttonStyle(mvWidePlain));
  } else if (note) {
    parts.push_back(mvLineBox(ui::Text(*note), {.face = faceName(MVFace::nunitoExtraBold),
                                                .size = 13,
                                                .relativeTo = ui::TextStyle::footnote})
                        .foregroundStyle(MVColor::text3)
                        .lineLimit(1));
  }
  // Title and link differ in size, so they are aligned on their baselines rather than their
  // centres.
  return ui::HStack({.alignment = ui::VerticalAlignment::firstTextBaseline()}, std::move(parts))
      .padding({.top = 8, .leading = 4, .trailing = 4})
      .frame({.minHeight = 24});
}

}  // namespace MarvaneDesign
