/*
 * Shows one centred text across the full width; the flag changes only its colour, so a caller has
 * to put the difference into the words too.
 */
#include "agent/screens/garden/garden_caption.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneGarden {

ui::View MVGardenCaption::body(ui::Context&) const {
  using namespace MarvaneDesign;
  return ui::Text(text)
      .font(mvFont(MVFace::nunitoExtraBold, 14, ui::TextStyle::subheadline))
      .foregroundStyle(ahead ? MVColor::ink : MVColor::leafInk)
      .multilineTextAlignment(ui::TextAlignment::center)
      .frame({.maxWidth = ui::infinity});
}

}  // namespace MarvaneGarden
