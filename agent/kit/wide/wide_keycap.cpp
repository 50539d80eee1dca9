/*
 * Draws key symbols side by side on one small rounded key. Each string becomes a word, a capital
 * or a named symbol, and the ground then picks the text colour, the fill and whether there is a
 * border.
 */
#include "agent/kit/wide/wide_keycap.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/key_names.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneDesign {

ui::View MVWideKeycap::body(ui::Context&) const {
  std::vector<ui::View> glyphs;
  glyphs.reserve(symbols.size());
  for (const auto& symbol : symbols) {
    // Command and return read as this keyboard's words; one character is the key's own
    // letter or sign; a longer name is a symbol's.
    const std::string named = mvKeyName(symbol);
    // The order of tests matters: a name that mvKeyName changes wins even when it is one character
    // long. Otherwise "k" has one character and shows as "K", while "return", if left unchanged,
    // would be looked up as a symbol.
    glyphs.push_back(named != symbol ? ui::Text(named)
                     : platform::text::characterCount(symbol) == 1
                         ? ui::Text(platform::text::uppercased(symbol))
                         : ui::Symbol(symbol));
  }
  const bool page = ground == Ground::page;
  const auto key = ui::RoundedRectangle(5);
  ui::View v =
      ui::HStack({.spacing = 2}, std::move(glyphs))
          .font(mvSystemFont(10, ui::FontWeight::black))
          .foregroundStyle(page ? MVColor::text2 : MVColor::onBrand)
          .padding(ui::Edges::horizontal(), 5)
          .frame({.minWidth = 22, .minHeight = 20})
          .background(ui::fill(key, page ? MVColor::surface : MVColor::onBrand.opacity(0.13)));
  if (page) v = v.overlay(ui::strokeBorder(key, MVColor::line, 1));
  return v.environment(&ui::EnvironmentValues::layoutDirection, ui::LayoutDirection::leftToRight)
      .accessibilityHidden();
}

}  // namespace MarvaneDesign
