#include "agent/kit/design/tokens/palette.hpp"

namespace MarvaneDesign::MVPalette {

namespace {

ui::Color blend(const ui::Color& base, const ui::Color& second, double amount,
                ui::ColorScheme scheme) {
  const ui::RGBA a = base.resolve(scheme);
  const ui::RGBA b = second.resolve(scheme);
  auto channel = [amount](double from, double to) { return from + (to - from) * amount; };
  return ui::Color::rgb(channel(a.red, b.red), channel(a.green, b.green), channel(a.blue, b.blue),
                        1);
}

}  // namespace

// Colours here hold their value per appearance, so the blend of each appearance can be
// made once instead of at every draw.
ui::Color mix(const ui::Color& base, const ui::Color& second, double light, double dark) {
  return ui::Color::dynamic(blend(base, second, light, ui::ColorScheme::light),
                            blend(base, second, dark, ui::ColorScheme::dark));
}

}  // namespace MarvaneDesign::MVPalette
