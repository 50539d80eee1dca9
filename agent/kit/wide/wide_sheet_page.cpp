/*
 * Composes the contents of a wide sheet and the smaller pieces that go inside it. The page first
 * builds an optional head row, then takes one of two paths: with a height it fills a fixed sheet
 * with head and content, without one it stacks head, scrolling content and an optional foot in a
 * sheet sized to them. The text, row, well and card are independent of the page and keep no state.
 * The card relies on the measures of the action row for its divider inset, so those two change
 * together.
 */
#include "agent/kit/wide/wide_sheet_page.hpp"

#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/sheet/wide_sheet.hpp"
#include "agent/kit/design/sheet/wide_sheet_scroll.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/wide/wide_hover.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/kit/wide/wide_round_key.hpp"
#include "agent/kit/wide/wide_surface.hpp"

namespace MarvaneDesign {

namespace {

// Claims the full width offered and keeps the view at the leading edge, where a bare view would
// take just its own width.
ui::View leadingFull(ui::View v) {
  return v.frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

}  // namespace

ui::View MVWideSheetPage::body(ui::Context& ctx) const {
  std::optional<ui::View> head;
  // A label without its callback creates no key, and if title and both callbacks are absent there
  // is no head at all, so its padding disappears too.
  if (title || onBack || onClose) {
    std::vector<ui::View> row;
    if (onBack)
      row.push_back(MVWideRoundKey{.glyph = "chevron.left", .label = backLabel, .action = onBack});
    if (title) {
      const std::string face = MVFonts::display(ctx.environment().get<appLanguage>());
      row.push_back(leadingFull(
          mvLineBox(ui::Text(*title),
                    {.face = face, .size = titleSize, .relativeTo = ui::TextStyle::title2})
              .foregroundStyle(MVColor::text)
              .fixedSize({.horizontal = false, .vertical = true})
              .accessibilityAddTraits(ui::AccessibilityTrait::header)));
    } else {
      // Takes the title's place as the stretching part, so a close key stays at the trailing edge
      // and a back key at the leading one.
      row.push_back(ui::Spacer(0));
    }
    if (onClose)
      row.push_back(MVWideRoundKey{.glyph = "xmark", .label = closeLabel, .action = onClose});
    head = ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 10}, std::move(row))
               .padding(ui::Edges::horizontal(), 24);
  }
  std::vector<ui::View> stack;
  // In this form the head brings its own 22 points above and 10 below, and the content takes all
  // remaining room. The content gets no side padding or scrolling here, so it must bring its own;
  // the leading and trailing foot views are not used.
  if (height) {
    if (head) stack.push_back(head->padding({.top = 22, .bottom = 10}));
    stack.push_back(content.environment<mvWideHeadedSheet>(true).frame(
        {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()}));
    return mvWideSheet(ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                                  std::move(stack)),
                       width, width, *height, 320, MVColor::page);
  }
  if (head) stack.push_back(*head);
  // Just the content goes into the scroll, so head and foot stay in place while it moves. The
  // 24-point side padding is inside the scroll, which lets the scrolling area itself reach the
  // sheet's edges.
  stack.push_back(
      ui::View(MVWideSheetScroll{leadingFull(content.padding(ui::Edges::horizontal(), 24))}));
  // One foot view is enough to make the row. An empty view stands in for the missing one, and the
  // spacer keeps the other at its own side.
  if (leading || trailing)
    stack.push_back(ui::HStack({.spacing = 8}, {leading.value_or(ui::EmptyView()), ui::Spacer(8),
                                                trailing.value_or(ui::EmptyView())})
                        .padding(ui::Edges::horizontal(), 24)
                        .padding(ui::Edges::only(ui::Edge::top), 22));
  // The 22 and 20 points surround the whole stack, which is why the head was added without
  // vertical padding on this path.
  return mvWideSheet(
      leadingFull(ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                             std::move(stack))
                      .padding({.top = 22, .bottom = 20})),
      width, 0, false);
}

// Centring needs both settings: the text alignment arranges wrapped lines against each other, the
// frame alignment places the block in the full width. The vertical fixed size lets a long
// paragraph grow in height instead of being cut.
ui::View MVWideSheetText::body(ui::Context&) const {
  return mvLineBox(ui::Text(text), {.face = faceName(MVFace::nunitoExtraBold),
                                    .size = quiet ? 13.0 : 15.0,
                                    .relativeTo = ui::TextStyle::body,
                                    .line = 1.45,
                                    .natural = 1.364})
      .foregroundStyle(quiet ? MVColor::text3 : MVColor::text2)
      .multilineTextAlignment(centred ? ui::TextAlignment::center : ui::TextAlignment::leading)
      .fixedSize({.horizontal = false, .vertical = true})
      .frame({.maxWidth = ui::infinity,
              .alignment = centred ? ui::Alignment::center() : ui::Alignment::leading()});
}

// Draws the row and its hover wash but handles no press; a caller that wants an action wraps it in
// a button.
ui::View MVWideActionRow::body(ui::Context&) const {
  // The tone colours the tile and its symbol. Danger also recolours the title further down, while
  // brand leaves the title in the ordinary text colour.
  const ui::Color& tile = tone == Tone::danger  ? MVColor::coralTint
                          : tone == Tone::brand ? MVColor::brandTint
                                                : MVColor::sunken;
  const ui::Color& ink = tone == Tone::danger  ? MVColor::coralInk
                         : tone == Tone::brand ? MVColor::ink
                                               : MVColor::text2;
  ui::View texts =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 1},
                 {mvLineBox(ui::Text(title), {.face = faceName(MVFace::nunitoBlack),
                                              .size = 15.5,
                                              .relativeTo = ui::TextStyle::callout})
                      .foregroundStyle(tone == Tone::danger ? MVColor::coralInk : MVColor::text),
                  mvLineBox(ui::Text(line), {.face = faceName(MVFace::nunitoExtraBold),
                                             .size = 13,
                                             .relativeTo = ui::TextStyle::footnote})
                      .foregroundStyle(MVColor::text3)
                      .fixedSize({.horizontal = false, .vertical = true})});
  // The rectangular content shape makes the gaps between tile, texts and chevron part of the row,
  // so pointing there counts as pointing at it.
  ui::View row =
      ui::HStack({.spacing = 14}, {ui::Symbol(glyph)
                                       .font(mvSystemFont(18, ui::FontWeight::semibold))
                                       .foregroundStyle(ink)
                                       .frame(40, 40)
                                       .background(ui::fill(ui::RoundedRectangle(12), tile)),
                                   leadingFull(texts), MVChevron()})
          .padding(ui::Edges::vertical(), 11)
          .contentShape(ui::Rectangle());
  return mvWideHover(row, 12, 8, MVWideHoverWash::quiet)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

ui::View MVWideWell::body(ui::Context&) const {
  // Fill and border share the shape so that their corners meet. The border is drawn above the
  // content and lets presses pass to it.
  const auto shape = ui::RoundedRectangle(16);
  return leadingFull(content.padding(ui::Edges::horizontal(), 16))
      .background(ui::fill(shape, MVColor::sunken))
      .overlay(ui::strokeBorder(shape, MVColor::hairline, 1).allowsHitTesting(false));
}

ui::View MVWideActionCard::body(ui::Context&) const {
  std::vector<ui::View> stack;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // A divider goes before every row but the first, so three rows get two. The inset of 54 is the
    // action row's 40-point tile plus its 14-point gap; rows with another layout will not line up
    // with it.
    if (i > 0)
      stack.push_back(ui::fill(ui::Rectangle(), MVColor::hairline)
                          .frame({.maxWidth = ui::infinity, .minHeight = 1, .maxHeight = 1})
                          .accessibilityIdentifier("cardDivider")
                          .padding(ui::Edges::only(ui::Edge::leading), 54)
                          .accessibilityHidden());
    stack.push_back(rows[i]);
  }
  // The card's 4 points add to an action row's own 11, leaving 15 above the first row and below
  // the last.
  return mvWideSurface(
      leadingFull(ui::VStack({.spacing = 0}, std::move(stack))
                      .padding({.top = 4, .leading = 18, .bottom = 4, .trailing = 18})),
      20);
}

}  // namespace MarvaneDesign
