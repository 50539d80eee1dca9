/*
 * Maps each hue to colour tokens, returned by reference; brand leaves each switch by break and
 * gets the colour after it.
 */
#include "agent/kit/wide/wide_hue.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneDesign {

const ui::Color& hueInk(MVWideHue hue) {
  switch (hue) {
    case MVWideHue::sun:
      return MVColor::sunInk;
    case MVWideHue::coral:
      return MVColor::coralInk;
    case MVWideHue::leaf:
      return MVColor::leafInk;
    case MVWideHue::brand:
      break;
  }
  return MVColor::ink;
}

const ui::Color& hueWash(MVWideHue hue) {
  switch (hue) {
    case MVWideHue::sun:
      return MVColor::sunTint;
    case MVWideHue::coral:
      return MVColor::coralTint;
    case MVWideHue::leaf:
      return MVColor::leafTint;
    case MVWideHue::brand:
      break;
  }
  return MVColor::wash;
}

const ui::Color& hueTint(MVWideHue hue) {
  // Only brand has a separate tint. The other hues share their wash, so changing hueWash for sun,
  // coral or leaf changes chips too.
  return hue == MVWideHue::brand ? MVColor::brandTint : hueWash(hue);
}

}  // namespace MarvaneDesign
