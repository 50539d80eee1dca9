/*
 * Builds a tappable row in two steps: the words and the parts are collected in vectors, with the
 * optional ones pushed when present, and the finished row then becomes the label of a button that
 * runs the caller's action.
 */
#include "agent/screens/challenge_page/wide_panel_link.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/controls/pill.hpp"
#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/wide/wide_hover.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

ui::View MVWidePanelLink::body(ui::Context&) const {
  std::vector<ui::View> words{ui::Text(title)
                                  .font(mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::callout))
                                  .foregroundStyle(MVColor::text)};
  // Fixing the vertical size alone lets the line wrap within the row's width and grow downward
  // instead of being cut.
  if (line)
    words.push_back(mvTextStyle(ui::Text(*line), MVTextStyle::caption)
                        .foregroundStyle(MVColor::text3)
                        .fixedSize({.horizontal = false, .vertical = true}));
  // The words stretch to the free width, which pushes whatever follows them to the trailing edge
  // without a spacer.
  std::vector<ui::View> parts{
      ui::Symbol(glyph)
          .font(mvSystemFont(17))
          .foregroundStyle(MVColor::text)
          .frame(22, std::nullopt)
          .accessibilityHidden(),
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 1}, std::move(words))
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})};
  // Pushed before the chevron, so the chevron stays last with or without a badge.
  if (badge) parts.push_back(MVPill{.text = *badge, .hue = MVPill::Hue::brand});
  parts.push_back(MVChevron());
  // The hover wash sits in the label, under the row's whole hit rectangle.
  ui::View row =
      ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12}, std::move(parts))
          .padding(ui::Edges::vertical(), 10);
  // The rectangular content shape makes the gaps between the parts clickable too.
  return ui::Button(mvWideHover(row, 10, 6, MVWideHoverWash::quiet).contentShape(ui::Rectangle()),
                    action)
      .buttonStyle(MVRowButtonStyle{.ticks = true})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneChallengePage
