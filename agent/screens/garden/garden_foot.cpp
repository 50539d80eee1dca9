/*
 * Sets a 13-point note in the quiet text colour; the text alignment centres wrapped lines among
 * themselves, while the unbounded frame takes the width offered.
 */
#include "agent/screens/garden/garden_foot.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneGarden {

ui::View MVGardenFoot::body(ui::Context&) const {
  using namespace MarvaneDesign;
  return ui::Text(text)
      .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
      .foregroundStyle(MVColor::text3)
      .multilineTextAlignment(ui::TextAlignment::center)
      .frame({.maxWidth = ui::infinity});
}

}  // namespace MarvaneGarden
