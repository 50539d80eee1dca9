/*
 * Shows a muted line that wraps, followed by a small secondary button when a retry is possible.
 */
#include "agent/screens/challenge_page/wide_panel_notice.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

ui::View MVWidePanelNotice::body(ui::Context&) const {
  // The spacer follows the text from the start, so a button pushed later lands at the trailing
  // edge.
  std::vector<ui::View> parts{mvTextStyle(ui::Text(line), MVTextStyle::caption)
                                  .foregroundStyle(MVColor::text3)
                                  .fixedSize({.horizontal = false, .vertical = true}),
                              ui::Spacer(0)};
  // An empty std::function tests false, so a title without an action never makes a dead button,
  // and an action without a title makes none either.
  if (retry && onRetry)
    parts.push_back(
        ui::Button(*retry, onRetry)
            .buttonStyle(mv(MVButtonVariant::secondary, MVButtonStyle::Size::small, false)));
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 8}, std::move(parts))
      .padding(ui::Edges::vertical(), 10);
}

}  // namespace MarvaneChallengePage
