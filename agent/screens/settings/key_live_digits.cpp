/*
 * Draws the code as a single run of text, and nothing when the code is null.
 */
#include "agent/screens/settings/key_live_digits.hpp"

#include <vector>

#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/live_art.hpp"
#include "agent/screens/settings/internal/key_text.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

ui::View MVKeyLiveDigits::body(ui::Context&) const {
  const std::vector<std::string> shown = internal::characters(code);
  // Shown without gaps but labelled with spaces, so "4821" is read as "4 8 2 1". The tracking
  // grows with the size: 5.4 at size 30.
  return ui::Text(internal::joined(shown, ""))
      .font(mvSystemFont(size, ui::FontWeight::bold))
      .monospacedDigit()
      .tracking(0.18 * size)
      .foregroundStyle(MVLiveArt::gold)
      .lineLimit(1)
      .modifier(ui::minimumScaleFactor(0.7))
      .accessibilityLabel(internal::joined(shown, " "));
}

}  // namespace MarvaneSettings
