/*
 * Draws the leading icons of wide rows, each ending in a fixed square frame and hidden from
 * accessibility. The app icon settles its letter in the constructor, so its body only chooses
 * between the bitmap and a letter tile. The glyph icon and the challenge tile draw a single face
 * from their fields, the latter sizing glyph and corners through its two static helpers.
 */
#include "agent/kit/wide/wide_row_icons.hpp"

#include <cmath>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/image_view.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneDesign {

namespace {

// The trophy and medal ink: the sun's lip colour in light, its ink in dark.
const ui::Color& tileSun() {
  // Built once, on the first call, so the returned reference stays valid for later callers.
  static const ui::Color sun = ui::Color::dynamic(MVColor::sunLip, MVColor::sunInk);
  return sun;
}

ui::View letterTile(const std::string& letter, ui::Font font, const ui::Color& ink,
                    const ui::Color& ground, double radius) {
  // The frame is flexible and has no side of its own: the ground fills whatever space is offered,
  // and the caller sets the final size.
  return ui::Text(letter)
      .font(std::move(font))
      .foregroundStyle(ink)
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .background(ui::fill(ui::RoundedRectangle(radius), ground));
}

}  // namespace

MVWideAppIcon::MVWideAppIcon(MarvaneMedia::SharedBitmap image, std::string_view name, double size,
                             Letter tone)
    : image(std::move(image)), letter(letterOf(name)), size(size), tone(tone) {}

std::string MVWideAppIcon::letterOf(std::string_view name) {
  return platform::text::uppercased(platform::text::prefix(name, 1));
}

ui::View MVWideAppIcon::body(ui::Context& ctx) const {
  ui::View drawn;
  if (image) {
    drawn = ui::BitmapImage(image, {.resizable = true, .interpolation = ui::Interpolation::high})
                .modifier(ui::scaledToFit());
  } else if (tone == Letter::brand) {
    // The brand tile keeps a 15-point letter and radius 9 at any size, while the quiet tile below
    // scales both: side 36 gives a 16.2-point letter and radius 10.8.
    drawn = letterTile(letter, mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::body), MVColor::ink,
                       MVColor::brandTint, 9);
  } else {
    const std::string face = displayFontName(ctx.environment().get<appLanguage>());
    drawn = letterTile(letter, mvFont(face, 0.45 * size, ui::TextStyle::headline), MVColor::text2,
                       MVColor::sunken, 0.3 * size);
  }
  return drawn.frame(size, size).accessibilityHidden();
}

ui::View MVWideGlyphIcon::body(ui::Context&) const {
  return ui::Symbol(systemName)
      .font(mvSystemFont(15, ui::FontWeight::bold))
      .foregroundStyle(night ? MVColor::nightInk : MVColor::text2)
      .frame(32, 32)
      .background(ui::fill(ui::RoundedRectangle(9), night ? MVColor::nightTint : MVColor::sunken))
      .accessibilityHidden();
}

// For side 34 the glyph is 0.56 × 34 = 19.04, so 19, and the radius 0.29 × 34 = 9.86, so 10.
double MVWideTile::glyphSide(double size) { return std::round(0.56 * size); }
double MVWideTile::cornerRadius(double size) { return std::round(0.29 * size); }

MVWideTile MVWideTile::trophy() {
  return {MVChallengeIcon::trophy, MVColor::sunTint, tileSun(), 34};
}
MVWideTile MVWideTile::medal() { return {MVChallengeIcon::medal, MVColor::sunTint, tileSun(), 34}; }
MVWideTile MVWideTile::add() {
  return {MVChallengeIcon::plus, MVColor::brandTint, MVColor::ink, 34};
}

ui::View MVWideTile::body(ui::Context&) const {
  return ui::View(
             MVChallengeGlyph{.icon = icon, .size = glyphSide(size), .stroke = 2.4, .color = ink})
      .frame(size, size)
      .background(ui::fill(ui::RoundedRectangle(cornerRadius(size)), fill))
      .accessibilityHidden();
}

}  // namespace MarvaneDesign
