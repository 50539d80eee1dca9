/*
 * Sets one text in a heavy 12-point caption face, leaving the colour to the caller so that
 * differently tinted cards can share it.
 */
#include "agent/screens/garden/garden_eyebrow.hpp"

#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneGarden {

ui::View MVGardenEyebrow::body(ui::Context&) const {
  return ui::Text(text)
      .font(MarvaneDesign::mvFont(MarvaneDesign::MVFace::nunitoBlack, 12, ui::TextStyle::caption))
      .tracking(0.96)
      .textCase(ui::TextCase::uppercase)
      .foregroundStyle(color)
      .lineLimit(2);
}

}  // namespace MarvaneGarden
