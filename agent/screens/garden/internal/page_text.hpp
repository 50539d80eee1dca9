#pragma once

// The garden page's recurring text styles: the body line, the small line and the detail.

#include <string>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneGarden::internal {

inline ui::View bodyLine(const std::string& text) {
  using namespace MarvaneDesign;
  return ui::Text(text)
      .font(mvFont(MVFace::nunitoBold, 15, ui::TextStyle::subheadline))
      .foregroundStyle(MVColor::text2)
      .lineSpacing(3.75);
}

inline ui::View smallLine(const std::string& text) {
  using namespace MarvaneDesign;
  return ui::Text(text)
      .font(mvFont(MVFace::nunitoBold, 14, ui::TextStyle::subheadline))
      .foregroundStyle(MVColor::text2);
}

inline ui::View detailLine(const std::string& text) {
  using namespace MarvaneDesign;
  return ui::Text(text)
      .font(mvFont(MVFace::nunitoExtraBold, 15, ui::TextStyle::subheadline))
      .foregroundStyle(MVColor::text3);
}

// Wraps to as many lines as it needs: the text keeps its ideal height and follows the width.
inline ui::View wrapping(ui::View text) {
  return text.fixedSize({.horizontal = false, .vertical = true});
}

}  // namespace MarvaneGarden::internal
