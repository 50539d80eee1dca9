/*
 * Draws two small pieces: an initial centred on a coloured disc, and a tinted note that stacks
 * words over an action. Both turn a hue into a pair of colours, the face through a wrapped index
 * into a table, the note through the icon tile's colours. Neither keeps state.
 */
#include "agent/kit/design/controls/person_face.hpp"

#include <cmath>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/face_colors.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneDesign {

namespace {

// A caller's size that is NaN, infinite or negative draws nothing rather than a frame the
// layout cannot hold.
double usableFaceSize(double size) { return std::isfinite(size) && size > 0 ? size : 0; }

}  // namespace

// In C++ the remainder keeps the sign of the number, so -1 % 6 is -1 and would index before the
// table. Adding 6 after the first remainder, not before, also avoids overflow for very large hues.
int MVPersonFace::discIndex(int hue) { return ((hue % 6) + 6) % 6; }

// The default disc of 44 gives 18.48, rounded to 18. An unusable size gives 0.
double MVPersonFace::letterSize(double size) { return std::round(0.42 * usableFaceSize(size)); }

ui::View MVPersonFace::body(ui::Context& ctx) const {
  const double side = usableFaceSize(size);
  const MVFaceColor::Disc& disc = MVFaceColor::discs[static_cast<std::size_t>(discIndex(hue))];
  const std::string face = MVFonts::display(ctx.environment().get<appLanguage>());
  // The letter sits in a square frame of the disc's size, so the circle behind it has exactly that
  // diameter.
  return ui::Text(letter)
      .font(mvFont(face, letterSize(side), ui::TextStyle::title3))
      .foregroundStyle(disc.letter)
      .frame(side, side)
      .background(ui::fill(ui::Circle(), disc.disc))
      .accessibilityHidden();
}

ui::View MVCallout::body(ui::Context&) const {
  const MVIconTile::Colors colors = MVIconTile::colors(hue);
  // The fixed width of 22 keeps the text's left edge in place whichever symbol is shown.
  const ui::View symbol = ui::Symbol(glyph)
                              .font(mvSystemFont(18, ui::FontWeight::semibold))
                              .foregroundStyle(colors.ink)
                              .frame(22, std::nullopt)
                              .padding(ui::Edges::only(ui::Edge::top), 1)
                              .accessibilityHidden();
  // Title and line are combined into one spoken element. The action stays outside this group, so
  // it can still be reached and activated by itself.
  const ui::View words =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                 {mvTextStyle(ui::Text(title), MVTextStyle::label),
                  mvTextStyle(ui::Text(line), MVTextStyle::body).foregroundStyle(MVColor::text2)})
          .accessibilityElement(ui::AccessibilityChildBehavior::combine);
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 12},
                    {symbol,
                     ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 4},
                                {words, action})
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
      .padding(16)
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .background(ui::fill(ui::RoundedRectangle(20), colors.tint));
}

}  // namespace MarvaneDesign
