#pragma once

// Small text helpers the set-up views share: a text that wraps onto as many lines as it
// needs, and a kit-styled text in a colour that does.

#include <string>

#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign::setup_internal {

// Wraps across the width offered and is never cut off in height.
inline const ui::FixedAxes kWraps{.horizontal = false, .vertical = true};

inline ui::View wrapping(const ui::View& text) { return text.fixedSize(kWraps); }

inline ui::View styledText(const std::string& text, MVTextStyle style, ui::Color color) {
  return wrapping(mvTextStyle(ui::Text(text), style).foregroundStyle(color));
}

}  // namespace MarvaneDesign::setup_internal
