/*
 * Sets a symbol beside text that may wrap to any number of lines, with the text taking the width
 * the symbol leaves.
 */
#include "agent/screens/urge/note_line.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

ui::View MVNoteLine::body(ui::Context&) const {
  // Top alignment keeps the symbol at the first line when the text wraps, and its 2 points of top
  // padding lower it towards the middle of that line. The symbol is hidden from assistive
  // technologies, so just the text is read.
  return ui::HStack(
      {.alignment = ui::VerticalAlignment::top(), .spacing = 8},
      {ui::Symbol(glyph)
           .font(mvSystemFont(14, ui::FontWeight::semibold))
           .foregroundStyle(MVColor::text3)
           .padding(ui::Edges::only(ui::Edge::top), 2)
           .accessibilityHidden(),
       ui::Text(text)
           .font(mvFont(MVFace::nunitoBold, 14, ui::TextStyle::subheadline))
           .lineSpacing(3)
           .foregroundStyle(MVColor::text2)
           .lineLimit(std::nullopt)
           .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})});
}

}  // namespace MarvaneUrge
