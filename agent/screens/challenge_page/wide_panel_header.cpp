/*
 * Lays out one row: a round picture, then a title over an optional second line. The texts are
 * gathered in a vector first, so an absent line adds no view and no spacing to the column.
 */
#include "agent/screens/challenge_page/wide_panel_header.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

ui::View MVWidePanelHeader::body(ui::Context&) const {
  std::vector<ui::View> texts{
      mvTextStyle(ui::Text(title), MVTextStyle::label).foregroundStyle(MVColor::text).lineLimit(2)};
  // This asks whether a string was given, not whether it has words, so an empty string still adds
  // a second text.
  if (line)
    texts.push_back(mvTextStyle(ui::Text(*line), MVTextStyle::caption)
                        .foregroundStyle(MVColor::text3)
                        .lineLimit(2));
  // The picture takes its 44 by 44 frame before the tint and the clip, so both circles have that
  // size.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 10},
                    {picture.frame(44, 44)
                         .background(ui::fill(ui::Circle(), MVColor::brandTint))
                         .clipShape(ui::Circle())
                         .accessibilityHidden(),
                     ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 1},
                                std::move(texts)),
                     ui::Spacer(0)})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine)
      .accessibilityAddTraits(ui::AccessibilityTrait::header);
}

}  // namespace MarvaneChallengePage
