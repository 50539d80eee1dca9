/*
 * Stacks an optional text over a button that is there in either case, inside fixed padding.
 */
#include "agent/screens/garden/mirror_foot.hpp"

#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneGarden {

ui::View MVMirrorFoot::body(ui::Context&) const {
  using namespace MarvaneDesign;
  std::vector<ui::View> parts;
  // Without a line nothing is pushed, so no spacing is left above the button; an empty string
  // still counts as a line.
  if (line) {
    parts.push_back(ui::Text(*line)
                        .font(mvFont(MVFace::nunitoBold, 13, ui::TextStyle::footnote))
                        .foregroundStyle(MVColor::text3)
                        .multilineTextAlignment(ui::TextAlignment::center)
                        .frame({.maxWidth = ui::infinity}));
  }
  parts.push_back(button);
  return ui::VStack({.spacing = 8}, std::move(parts))
      .padding({.top = 10, .leading = 16, .bottom = 14, .trailing = 16});
}

}  // namespace MarvaneGarden
