/*
 * Pairs a light and a dark colour into one that resolves by appearance, and lists the tokens the
 * block page's style sheet carries under its own property names.
 */
#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneDesign {

ui::Color adaptiveColor(std::uint32_t light, std::uint32_t dark, double lightAlpha,
                        double darkAlpha) {
  return ui::Color::dynamic(ui::Color::hex(light, lightAlpha), ui::Color::hex(dark, darkAlpha));
}

const std::array<BlockPageProperty, 16>& blockPageProperties() {
  // Built on the first call and shared afterwards, so the returned reference stays valid. The
  // array size is fixed: a seventeenth row needs the size changed here and in the header.
  static const std::array<BlockPageProperty, 16> properties{{
      {"--page", MVColor::page},
      {"--surface", MVColor::surface},
      {"--line", MVColor::line},
      {"--text", MVColor::text},
      {"--text2", MVColor::text2},
      {"--text3", MVColor::text3},
      {"--brand", MVColor::brand},
      {"--brand-lip", MVColor::brandLip},
      {"--ink", MVColor::brandInk},
      {"--wash", MVColor::brandWash},
      {"--on-brand", MVColor::onBrand},
      {"--leaf", MVColor::leaf},
      {"--leaf-ink", MVColor::leafInk},
      {"--leaf-tint", MVColor::leafTint},
      {"--sun-ink", MVColor::sunInk},
      {"--sun-tint", MVColor::sunTint},
  }};
  return properties;
}

}  // namespace MarvaneDesign
