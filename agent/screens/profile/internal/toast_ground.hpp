#pragma once

// What the note and door toasts share: the sun symbol, the white sentence, and the dark
// rounded ground with its shadow.

#include <string>

#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/design/tokens/profile_colors.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneProfile::internal {

inline constexpr double kToastTextSize = 15;

inline ui::View toastSymbol(const std::string& name) {
  return ui::Symbol(name)
      .font(MarvaneDesign::mvSystemFont(18, ui::FontWeight::bold))
      .foregroundStyle(MarvaneDesign::MVPalette::sun)
      .accessibilityHidden();
}

inline ui::View toastSentence(const std::string& text) {
  using namespace MarvaneDesign;
  return ui::Text(text)
      .font(mvFont(MVFace::nunitoBlack, kToastTextSize, ui::TextStyle::callout))
      .foregroundStyle(MVProfileColor::toastText)
      .fixedSize({.horizontal = false, .vertical = true});
}

inline ui::View onToastGround(ui::View content) {
  using namespace MarvaneDesign;
  return content
      .background(ui::fill(ui::RoundedRectangle(18), MVPalette::coal)
                      .accessibilityIdentifier("toast-ground"))
      .shadow(MVProfileColor::toastShadow, 14, 0, 10);
}

}  // namespace MarvaneProfile::internal
