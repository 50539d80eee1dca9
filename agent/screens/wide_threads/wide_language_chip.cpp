/*
 * Dresses the caller's words in one capsule face and makes the whole face a button, so the look,
 * the click and the spoken name meet in a single expression. It keeps no state, so another
 * language shows once the caller builds the chip again.
 */
#include "agent/screens/wide_threads/wide_language_chip.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/wide_threads/internal/wide_parts.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kChipSpacing = 6;
constexpr double kChipGlobe = 13;
constexpr double kChipWords = 13;
constexpr double kChipChevron = 9;
constexpr double kChipSide = 12;
constexpr double kChipHeight = 30;
constexpr double kChipEdge = 1.5;

}  // namespace

ui::View MVWideLanguageChip::body(ui::Context&) const {
  const ui::View face =
      ui::HStack(
          {.alignment = ui::VerticalAlignment::center(), .spacing = kChipSpacing},
          {ui::Symbol("globe").font(mvSystemFont(kChipGlobe, ui::FontWeight::bold)),
           ui::Text(language).font(mvFont(MVFace::nunitoBlack, kChipWords, ui::TextStyle::callout)),
           ui::Symbol("chevron.down").font(mvSystemFont(kChipChevron, ui::FontWeight::black))})
          .foregroundStyle(MVColor::text2)
          .padding(ui::Edges::horizontal(), kChipSide)
          .frame(std::nullopt, kChipHeight)
          .background(ui::fill(ui::Capsule(), MVColor::surface))
          .overlay(ui::strokeBorder(ui::Capsule(), MVColor::line, kChipEdge));
  // The wrapper gets the same capsule that shapes the fill and the edge, so the three must change
  // together. The label given here stands in for the face's own words, so `spoken` has to name the
  // language itself.
  return ui::Button(internal::clickableAcross(face, ui::Capsule()), action)
      .buttonStyle(MVIconButtonStyle{})
      .accessibilityLabel(spoken);
}

}  // namespace MarvaneWideThreads
