/*
 * Builds one row from a caption: the text is styled by its kind, and a price or a locked piece
 * gets a mark in front of it.
 */
#include "agent/screens/garden/mirror_caption.hpp"

#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/garden/coin.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneGarden {

using namespace MarvaneDesign;

ui::View MVMirrorCaptionLabel::body(ui::Context&) const {
  using Kind = MVMirrorCaption::Kind;
  // Plain, price and locked share one text colour, so the mark is what tells them apart.
  ui::View text = ui::Text(caption.text)
                      .font(mvFont(MVFace::nunitoExtraBold, 12, ui::TextStyle::caption))
                      .foregroundStyle(caption.kind == Kind::on ? MVColor::leafInk : MVColor::text3)
                      .lineLimit(1)
                      .modifier(ui::minimumScaleFactor(0.8));
  std::vector<ui::View> parts;
  if (caption.kind == Kind::price) {
    parts.push_back(MVCoin{.size = 12});
    // Digits of equal width keep prices from shifting as their numbers change.
    text = text.monospacedDigit();
  } else if (caption.kind == Kind::locked) {
    parts.push_back(ui::Symbol("lock.fill")
                        .font(mvSystemFont(9, ui::FontWeight::bold))
                        .foregroundStyle(MVColor::text3));
  }
  // Pushed after the branches, so that the mark leads and the price's digit style is already
  // applied.
  parts.push_back(text);
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 4}, std::move(parts));
}

}  // namespace MarvaneGarden
