/*
 * Lays out the page's small texts: notes, rule lists, the found line, the failure line and the
 * foot line. Nearly all of them pair a stroked icon with a line-boxed text in a horizontal stack,
 * and the two shared helpers draw the icon and let the text wrap. Those pairs are combined into
 * one accessibility element; as the glyph hides itself, only the words are left to be read.
 * Nothing here keeps state or takes presses.
 */
#include "agent/kit/challenge/parts/challenge_notes.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/wide_line_box.hpp"

namespace MarvaneDesign {

namespace {

constexpr double kNoteStroke = 2.4;
constexpr double kRuleGlyph = 18;
constexpr double kFoundGlyph = 16;
constexpr double kFoundStroke = 3;
constexpr double kFootGlyph = 16;

// Keeps the offered width and takes the full height the text needs, so long or translated words
// wrap instead of being cut.
ui::View wrappedLine(ui::View text) {
  return text.fixedSize({.horizontal = false, .vertical = true});
}

ui::View lineGlyph(MVChallengeIcon icon, double size, double stroke, const ui::Color& colour) {
  return MVChallengeGlyph{.icon = icon, .size = size, .stroke = stroke, .color = colour};
}

// Top alignment keeps the icon beside the first line when the rule wraps, and the one point of
// padding lowers it slightly towards that line. The text fills the remaining width so that rows
// line up whatever their length.
ui::View ruleRow(const std::pair<MVChallengeIcon, std::string>& rule) {
  ui::View text =
      wrappedLine(mvLineBox(ui::Text(rule.second), MVLineBox::weighted(MVWeight::bold, 14, 1.45,
                                                                       ui::TextStyle::subheadline))
                      .foregroundStyle(MVColor::text2))
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 10},
                    {lineGlyph(rule.first, kRuleGlyph, kNoteStroke, MVColor::text3)
                         .padding(ui::Edges::only(ui::Edge::top), 1),
                     text})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace

// The icon, its size, the gap and the line height are the note's own fields; the 13-point size,
// weight and colour are fixed here.
ui::View MVChallengeNote::body(ui::Context&) const {
  ui::View words =
      wrappedLine(mvLineBox(ui::Text(text),
                            MVLineBox::weighted(MVWeight::bold, 13, line, ui::TextStyle::footnote))
                      .foregroundStyle(MVColor::text3))
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = gap},
                    {lineGlyph(icon, glyph, kNoteStroke, MVColor::text3), words})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

ui::View MVChallengeRules::body(ui::Context&) const {
  // No rules means no stack at all, rather than an empty one.
  if (rules.empty()) return ui::EmptyView();
  std::vector<ui::View> rows;
  rows.reserve(rules.size());
  // Stack children are told apart by their place, so equal rules keep rows of their own.
  for (const auto& rule : rules) rows.push_back(ruleRow(rule));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                    std::move(rows));
}

ui::View MVChallengeFound::body(ui::Context&) const {
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::center(), .spacing = 6},
             {lineGlyph(MVChallengeIcon::check, kFoundGlyph, kFoundStroke, MVColor::leafInk),
              mvLineBox(ui::Text(text), MVLineBox::weighted(MVWeight::black, 14, std::nullopt,
                                                            ui::TextStyle::subheadline))
                  .foregroundStyle(MVColor::leafInk)})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

// `centered` has to set two things: the text alignment places the wrapped lines against each
// other, and the frame alignment places the whole block in the full width. Changing one alone
// would leave short and wrapped messages aligned differently.
ui::View MVChallengeFailedLine::body(ui::Context&) const {
  return wrappedLine(mvLineBox(ui::Text(text), MVLineBox::weighted(MVWeight::extraBold, 13, 1.35,
                                                                   ui::TextStyle::footnote))
                         .foregroundStyle(MVColor::coralInk)
                         .multilineTextAlignment(centered ? ui::TextAlignment::center
                                                          : ui::TextAlignment::leading))
      .frame({.maxWidth = ui::infinity,
              .alignment = centered ? ui::Alignment::center() : ui::Alignment::leading()})
      .padding(ui::Edges::only(ui::Edge::top), 2);
}

ui::View MVChallengeFootLine::body(ui::Context&) const {
  // A warning changes the colour of both icon and words and makes the words heavier; the icon
  // itself stays the one the caller gave.
  const ui::Color colour = warning ? MVColor::coralInk : MVColor::text3;
  const MVWeight weight = warning ? MVWeight::extraBold : MVWeight::bold;
  // The line height is a multiple of the font size, so 18.0 / 13 asks for 18-point lines at size
  // 13. The decimal point matters: 18 / 13 in integers would be 1. The frame wraps the whole
  // stack, so icon and words are centred together.
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::center(), .spacing = 6},
             {lineGlyph(icon, kFootGlyph, kNoteStroke, colour),
              wrappedLine(mvLineBox(ui::Text(text), MVLineBox::weighted(weight, 13, 18.0 / 13,
                                                                        ui::TextStyle::footnote))
                              .foregroundStyle(colour)
                              .multilineTextAlignment(ui::TextAlignment::center))})
      .frame({.maxWidth = ui::infinity})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneDesign
