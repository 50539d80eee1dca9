#pragma once

// The title and wrapping line the profile editor's cards and rows share: Nunito Black 16 over
// Nunito Bold 13, leading, taking the width left over.

#include <optional>
#include <string>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneProfile::internal {

// Without a line, the title alone.
inline ui::View titleAndLine(const std::string& title, const std::optional<std::string>& line) {
  using namespace MarvaneDesign;
  std::vector<ui::View> words{ui::Text(title)
                                  .font(mvFont(MVFace::nunitoBlack, 16, ui::TextStyle::headline))
                                  .foregroundStyle(MVColor::text)};
  if (line)
    words.push_back(ui::Text(*line)
                        .font(mvFont(MVFace::nunitoBold, 13, ui::TextStyle::footnote))
                        .lineSpacing(2)
                        .foregroundStyle(MVColor::text3)
                        .fixedSize({.horizontal = false, .vertical = true}));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                    std::move(words))
      .multilineTextAlignment(ui::TextAlignment::leading)
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

}  // namespace MarvaneProfile::internal
