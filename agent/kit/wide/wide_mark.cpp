/*
 * Draws a status mark by switching on its kind and filling one view, drawn, which then gets its
 * fixed size and spoken label in a single place. Action and resting share the pill helper, and
 * text in every kind goes through word, which holds it to one line. The compact flag only selects
 * sizes, except for on and off, where it also removes the text.
 */
#include "agent/kit/wide/wide_mark.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneDesign {

namespace {

// Holds references, not copies, so it may be bound only to colours that outlive it, as the tokens
// do.
struct Pill {
  const ui::Color& ink;
  const ui::Color& fill;
};

Pill toneColours(MVWideMark::Tone tone) {
  switch (tone) {
    case MVWideMark::Tone::sun:
      return {MVColor::sunInk, MVColor::sunTint};
    case MVWideMark::Tone::coral:
      return {MVColor::coralInk, MVColor::coralTint};
    case MVWideMark::Tone::neutral:
      return {MVColor::text2, MVColor::hairline};
    case MVWideMark::Tone::brand:
      break;
  }
  return {MVColor::ink, MVColor::brandTint};
}

ui::View word(const std::string& text, MVFace face, double size, ui::TextStyle style,
              const ui::Color& colour) {
  return ui::Text(text).font(mvFont(face, size, style)).foregroundStyle(colour).lineLimit(1);
}

// Only the height is fixed; the width follows the parts plus the side padding, and the capsule
// rounds the ends to suit.
ui::View pill(std::vector<ui::View> parts, double spacing, double side, double height,
              const ui::Color& fill) {
  return ui::HStack({.spacing = spacing}, std::move(parts))
      .padding({.leading = side, .trailing = side})
      .frame(std::nullopt, height)
      .background(ui::fill(ui::Capsule(), fill));
}

}  // namespace

ui::View MVWideMarkView::body(ui::Context&) const {
  // The dot is the one measure that grows when compact, 9 against 8, while pill text and height
  // shrink.
  const double dot = compact ? 9 : 8;
  const double pillText = compact ? 12 : 13;
  const double pillHeight = compact ? 22 : 26;
  ui::View drawn;
  switch (mark.kind) {
    case MVWideMark::Kind::on:
    // On and off share a branch and differ in shape as well as colour, a filled disc against a
    // ring, so a compact mark can be told apart without its hue.
    case MVWideMark::Kind::off: {
      const bool on = mark.kind == MVWideMark::Kind::on;
      std::vector<ui::View> parts{(on ? ui::fill(ui::Circle(), MVColor::leaf)
                                      : ui::strokeBorder(ui::Circle(), MVColor::muted, 1.5))
                                      .frame(dot, dot)};
      if (!compact)
        parts.push_back(word(mark.text, MVFace::nunitoBlack, 14, ui::TextStyle::footnote,
                             on ? MVColor::leafInk : MVColor::text3));
      drawn = ui::HStack({.spacing = 6}, std::move(parts));
      break;
    }
    case MVWideMark::Kind::action: {
      const Pill c = toneColours(mark.tone);
      std::vector<ui::View> parts;
      // The glyph is optional; without it the pill holds the text alone, and the spacing of 4 has
      // nothing to separate.
      if (mark.glyph)
        parts.push_back(ui::Symbol(*mark.glyph)
                            .font(mvSystemFont(compact ? 10 : 11, ui::FontWeight::bold))
                            .foregroundStyle(c.ink));
      parts.push_back(
          word(mark.text, MVFace::nunitoBlack, pillText, ui::TextStyle::caption, c.ink));
      drawn = pill(std::move(parts), 4, compact ? 9 : 11, pillHeight, c.fill);
      break;
    }
    case MVWideMark::Kind::value:
      drawn = word(mark.text, MVFace::nunitoBlack, compact ? 13 : 14, ui::TextStyle::footnote,
                   MVColor::text3);
      break;
    case MVWideMark::Kind::note:
      drawn = word(mark.text, MVFace::nunitoExtraBold, compact ? 12 : 13, ui::TextStyle::caption,
                   MVColor::text3);
      break;
    // Uses fixed night colours and its own moon, so the mark's tone and glyph are not consulted.
    case MVWideMark::Kind::resting: {
      std::vector<ui::View> parts{ui::Symbol("moon.fill")
                                      .font(mvSystemFont(compact ? 9 : 10, ui::FontWeight::bold))
                                      .foregroundStyle(MVColor::moon),
                                  word(mark.text, MVFace::nunitoBlack, pillText,
                                       ui::TextStyle::caption, ui::Color::white())};
      drawn = pill(std::move(parts), 5, compact ? 9 : 10, pillHeight, MVColor::nightDeep);
      break;
    }
  }
  // The fixed size stops a narrow title row from squeezing the mark. The children are ignored and
  // the mark's text becomes the label, so a compact dot still speaks and the symbols inside pills
  // add nothing. A new kind must set drawn before reaching this point.
  return drawn.fixedSize()
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(mark.text);
}

}  // namespace MarvaneDesign
