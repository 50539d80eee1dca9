/*
 * Builds view trees from plain value structs; nothing here keeps state, so a body's result follows
 * from its fields and, for the two larger views, one environment value. The side-by-side page asks
 * the environment for the page width to choose between stacking and columns, and the dialog asks
 * it for the language to choose its title face. The dialog assembles its words first, sets them
 * beside the stage, then hands that body and a separate footer to the wide sheet. The tick row and
 * the change line stand alone and are meant to be passed in as content.
 */
#include "agent/kit/wide/wide_side_dialog.hpp"

#include "agent/kit/design/sheet/wide_sheet.hpp"
#include "agent/kit/design/sheet/wide_sheet_scroll.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneDesign {

namespace {

ui::View leadingColumn(std::vector<ui::View> views, double spacing) {
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = spacing},
                    std::move(views));
}

// Takes the full height the text needs at the offered width, so long words run onto further lines
// instead of being cut when height is short.
ui::View wrap(ui::View v) { return v.fixedSize({.horizontal = false, .vertical = true}); }

}  // namespace

ui::View MVWideSideBySide::body(ui::Context& ctx) const {
  ui::View arranged;
  // On a compact page the side views come first, then the main ones, in a single column. The
  // fields are copied because body is const and may run again.
  if (ctx.environment().get<mvPageWidth>() == MVPageWidth::compact) {
    std::vector<ui::View> all = side;
    all.insert(all.end(), main.begin(), main.end());
    // The inner frame caps the column at 720 points and the outer one claims the full width around
    // it; one frame could not do both.
    arranged = leadingColumn(std::move(all), 16)
                   .frame({.maxWidth = 720})
                   .frame({.maxWidth = ui::infinity});
  } else {
    // The side column keeps its width and the main one takes what is left: on a 1000-point page
    // with a 320 side, 1000 − 56 padding − 320 − 20 gap leaves 604.
    arranged = ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 20},
                          {leadingColumn(side, 12).frame(sideWidth, std::nullopt),
                           leadingColumn(main, 12).frame(
                               {.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})});
  }
  return arranged.padding({.top = top, .leading = 28, .bottom = 24, .trailing = 28});
}

ui::View MVWideSideDialog::body(ui::Context& ctx) const {
  const std::string face = MVFonts::display(ctx.environment().get<appLanguage>());
  std::vector<ui::View> words{
      wrap(mvLineBox(ui::Text(title),
                     {.face = face, .size = 31, .relativeTo = ui::TextStyle::title}))
          .foregroundStyle(MVColor::text)
          .accessibilityAddTraits(ui::AccessibilityTrait::header)};
  // The 8 points above the line belong to the line itself, and the column's own spacing is 0, so a
  // dialog without a line has no stray gap under its title.
  if (line)
    words.push_back(wrap(mvLineBox(ui::Text(*line), {.face = faceName(MVFace::nunitoBold),
                                                     .size = 17.5,
                                                     .relativeTo = ui::TextStyle::body,
                                                     .line = 1.4}))
                        .foregroundStyle(MVColor::text2)
                        .padding(ui::Edges::only(ui::Edge::top), 8));
  words.push_back(leadingColumn(content, 0).padding(ui::Edges::only(ui::Edge::top), 24));
  // The words get what the stage leaves: in a 720 sheet with a 220 stage, 720 − 84 padding − 34
  // gap − 220 is 382 points.
  ui::View body =
      ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 34},
                 {ui::VStack({.spacing = 0}, stage).frame(stageWidth, std::nullopt),
                  leadingColumn(std::move(words), 0)
                      .padding(ui::Edges::only(ui::Edge::top), 6)
                      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
          .padding({.top = 40, .leading = 42, .bottom = 34, .trailing = 42});
  // The leading spacer pushes the buttons to the trailing edge, in the caller's order.
  std::vector<ui::View> row{ui::Spacer(0)};
  row.insert(row.end(), buttons.begin(), buttons.end());
  // The hairline is an overlay, so it adds no height to the footer.
  ui::View footer =
      ui::HStack({.spacing = 12}, std::move(row))
          .padding({.top = 20, .leading = 28, .bottom = 20, .trailing = 28})
          .background(ui::View(MVColor::sunken))
          .overlay(ui::fill(ui::Rectangle(), MVColor::hairline)
                       .frame({.maxWidth = ui::infinity, .minHeight = 1, .maxHeight = 1})
                       .accessibilityIdentifier("footerLine"),
                   ui::Alignment::top());
  // Just the body goes inside the scroll; the footer is its sibling, so the buttons stay in place
  // while long content moves.
  return mvWideSheet(ui::VStack({.spacing = 0}, {ui::View(MVWideSheetScroll{body}), footer}), width,
                     0, false);
}

ui::View MVWideTickRow::body(ui::Context&) const {
  // The guide puts the symbol's baseline 6 points below its middle: a 24-point symbol reports 18.
  // Its centre then sits 6 above the first line's baseline, however many lines the sentence wraps
  // to.
  ui::View tick =
      ui::Symbol("checkmark.circle")
          .font(mvSystemFont(21, ui::FontWeight::semibold))
          .foregroundStyle(MVColor::leafInk)
          .alignmentGuide(ui::VerticalAlignment::firstTextBaseline(),
                          [](const ui::ViewDimensions& d) { return d.height() / 2 + 6; })
          .accessibilityHidden();
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = 11},
             {tick, wrap(mvLineBox(ui::Text(text), {.face = faceName(MVFace::nunitoExtraBold),
                                                    .size = 17,
                                                    .relativeTo = ui::TextStyle::body}))
                        .foregroundStyle(MVColor::text)})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

ui::View MVWideChangeLine::body(ui::Context&) const {
  std::vector<ui::View> parts;
  // Without an old value the arrow goes too, leaving the new value alone.
  if (from) {
    parts.push_back(ui::Text(*from).foregroundStyle(MVColor::text3));
    parts.push_back(ui::Symbol("arrow.right")
                        .font(mvSystemFont(13, ui::FontWeight::heavy))
                        .foregroundStyle(MVColor::text3)
                        .accessibilityHidden());
  }
  parts.push_back(ui::Text(to).foregroundStyle(MVColor::ink));
  return mvLineBox(ui::HStack({.spacing = 8}, std::move(parts)),
                   {.face = faceName(MVFace::nunitoBlack),
                    .size = 16,
                    .relativeTo = ui::TextStyle::subheadline})
      .lineLimit(1)
      .modifier(ui::minimumScaleFactor(0.8))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneDesign
