/*
 * Turns one progress value into a scale and an opacity and applies both to a tinted capsule.
 */
#include "agent/screens/garden/garden_note.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneGarden {

MVGardenNote::Stamp MVGardenNote::stampAt(std::optional<double> stamp) {
  const double p = !stamp || std::isnan(*stamp) ? 1 : std::clamp(*stamp, 0.0, 1.0);
  // The two straight pieces meet at 0.7, where both give 1.08; 0.35 gives 0.94 and 0.85 gives
  // 1.04.
  const double scale = p < 0.7 ? 0.8 + 0.28 * (p / 0.7) : 1.08 - 0.08 * ((p - 0.7) / 0.3);
  // Full opacity comes early, at 0.4, so the overshoot is seen at full strength.
  return {.scale = scale, .opacity = std::min(p / 0.4, 1.0)};
}

ui::View MVGardenNote::body(ui::Context&) const {
  using namespace MarvaneDesign;
  const bool leaf = tone == Tone::leaf;
  const Stamp s = stampAt(stamp);
  // The capsule is scaled before the wide frame is put around it, so this anchor is its own
  // leading edge and not the row's.
  const ui::UnitPoint leadingMiddle{0, 0.5};
  return ui::Text(text)
      .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
      .foregroundStyle(leaf ? MVColor::leafInk : MVColor::text2)
      .padding({.top = 6, .leading = 12, .bottom = 6, .trailing = 12})
      .background(ui::fill(ui::Capsule(), leaf ? MVColor::leafTint : MVColor::sunk))
      .scaleEffect(s.scale, s.scale, leadingMiddle)
      .opacity(s.opacity)
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

}  // namespace MarvaneGarden
