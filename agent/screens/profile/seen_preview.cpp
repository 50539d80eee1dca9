/*
 * Sets the caller's face beside a column of words and draws a rounded ground behind both. The
 * column takes the width the face leaves, so the card fills what it is offered and the words keep
 * to the leading side.
 */
#include "agent/screens/profile/seen_preview.hpp"

#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {
constexpr double kPreviewFaceGap = 14;
constexpr double kPreviewName = 16;
constexpr double kPreviewLine = 13;
constexpr double kPreviewPadding = 12;
constexpr double kPreviewCardRadius = 18;
}  // namespace

ui::View MVSeenPreview::body(ui::Context&) const {
  std::vector<ui::View> words{
      ui::Text(name)
          .font(mvFont(MVFace::nunitoBlack, kPreviewName, ui::TextStyle::headline))
          .foregroundStyle(MVColor::text)
          .lineLimit(1)};
  // Without a line the column holds the name alone, so no blank text adds height.
  if (line)
    words.push_back(ui::Text(*line)
                        .font(mvFont(MVFace::nunitoBold, kPreviewLine, ui::TextStyle::footnote))
                        .foregroundStyle(MVColor::text3));
  // The padding comes before the background, so the fill covers the margin too; the identifier
  // names that fill and not the words.
  return ui::HStack(
             {.spacing = kPreviewFaceGap},
             {face, ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                               std::move(words))
                        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
      .padding(kPreviewPadding)
      .background(ui::fill(ui::RoundedRectangle(kPreviewCardRadius), MVColor::page)
                      .accessibilityIdentifier("seen-preview-card"));
}

}  // namespace MarvaneProfile
