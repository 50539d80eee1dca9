/*
 * Builds the block as a row of a symbol and a column of words, with a hairline laid over its top
 * and bottom edges. The layout read from the environment decides where the one button goes:
 * `words` appends it on a phone, `body` adds it to the row on a wide page. Both test `action`
 * first, because `tryButton` reads it unchecked.
 */
#include "agent/screens/learn/try_this.hpp"

#include <vector>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneLearn {

using namespace MarvaneDesign;

namespace {

constexpr double kTryThisGap = 16;
constexpr double kTryThisIconSize = 20;
constexpr double kTryThisIconWidth = 24;
constexpr double kTryThisTextGap = 6;
constexpr double kTryThisTextSize = 16;
constexpr double kTryThisLineSpacing = 5;
constexpr double kTryThisButtonGap = 6;
constexpr double kTryThisInset = 18;

// Dereferences `action`, so call it only when a title is set.
ui::View tryButton(const MVTryThis& block) {
  return ui::Button(*block.action, block.onAction)
      .buttonStyle(mv(MVButtonVariant::secondary, MVButtonStyle::Size::medium, false));
}

ui::View words(const MVTryThis& block, MVLayout layout) {
  std::vector<ui::View> lines{
      mvTextStyle(ui::Text(block.eyebrow), MVTextStyle::overline)
          .foregroundStyle(MVColor::ink)
          .accessibilityAddTraits(ui::AccessibilityTrait::header),
      ui::Text(block.text)
          .font(mvFont(MVFace::nunitoExtraBold, kTryThisTextSize, ui::TextStyle::body))
          .foregroundStyle(MVColor::text)
          .lineSpacing(kTryThisLineSpacing)
          .fixedSize({.horizontal = false, .vertical = true})};
  // This padding adds to the column's own spacing, so the button sits 6 + 6 = 12 below the text.
  if (layout == MVLayout::phone && block.action)
    lines.push_back(tryButton(block).padding(ui::Edges::only(ui::Edge::top), kTryThisButtonGap));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = kTryThisTextGap},
                    std::move(lines))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

// The width is left open so that the line spans whatever it is laid over.
ui::View hairline() {
  return ui::View(MVColor::hairline).frame(std::nullopt, 1).accessibilityHidden();
}

}  // namespace

ui::View MVTryThis::body(ui::Context& ctx) const {
  const MVLayout layout = ctx.environment().get<mvLayout>();
  std::vector<ui::View> parts{ui::Symbol(systemImage)
                                  .font(mvSystemFont(kTryThisIconSize, ui::FontWeight::semibold))
                                  .foregroundStyle(MVColor::ink)
                                  .frame(kTryThisIconWidth, std::nullopt)
                                  .accessibilityHidden(),
                              words(*this, layout)};
  if (layout == MVLayout::wide && action) parts.push_back(tryButton(*this));
  // On a phone the column can grow tall with wrapped text and the button, so the symbol stays at
  // the top beside the heading.
  const auto across =
      layout == MVLayout::phone ? ui::VerticalAlignment::top() : ui::VerticalAlignment::center();
  // The overlays follow the padding, which puts the lines on the outer edge of the inset and not
  // against the words.
  return ui::HStack({.alignment = across, .spacing = kTryThisGap}, std::move(parts))
      .padding(ui::Edges::vertical(), kTryThisInset)
      .overlay(hairline(), ui::Alignment::top())
      .overlay(hairline(), ui::Alignment::bottom());
}

}  // namespace MarvaneLearn
