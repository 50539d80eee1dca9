/*
 * Draws the whole chip as the label of one button: symbol and word side by side, padded, set on a
 * capsule and widened into the hit area. A single tone test picks the text colour and the capsule
 * fill together, so the two cannot drift apart.
 */
#include "agent/screens/profile/photo_chip.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {
constexpr double kPhotoChipSize = 14;
constexpr double kPhotoChipGap = 6;
constexpr double kPhotoChipLeading = 10;
constexpr double kPhotoChipTrailing = 14;
constexpr double kPhotoChipHeight = 32;
// The capsule is drawn on the 32-high frame before this minimum height is applied, so it stays 32
// high and the other 12 points are clear space. The rectangular content shape makes that space
// take presses too.
constexpr double kPhotoChipHit = 44;
}  // namespace

ui::View MVPhotoChip::body(ui::Context&) const {
  const bool brand = tone == Tone::brand;
  ui::View label_ =
      ui::HStack({.spacing = kPhotoChipGap},
                 {ui::Symbol(systemImage)
                      .font(mvSystemFont(kPhotoChipSize, ui::FontWeight::bold))
                      .accessibilityHidden(),
                  ui::Text(label)
                      .font(mvFont(MVFace::nunitoBlack, kPhotoChipSize, ui::TextStyle::subheadline))
                      .lineLimit(1)})
          .foregroundStyle(brand ? MVColor::ink : MVColor::text2)
          .padding(ui::Edges::only(ui::Edge::leading), kPhotoChipLeading)
          .padding(ui::Edges::only(ui::Edge::trailing), kPhotoChipTrailing)
          .frame(std::nullopt, kPhotoChipHeight)
          .background(ui::fill(ui::Capsule(), brand ? MVColor::brandTint : MVColor::well)
                          .accessibilityIdentifier("photo-chip"))
          .frame({.minHeight = kPhotoChipHit})
          .contentShape(ui::Rectangle());
  return ui::Button(label_, action).buttonStyle(MVIconButtonStyle{});
}

}  // namespace MarvaneProfile
