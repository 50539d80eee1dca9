/*
 * Collects the card's lines from top to bottom, adding the optional ones only when given, then
 * wraps them in a selected card and limits its width by the page layout.
 */
#include "agent/screens/learn/path_next_card.hpp"

#include <vector>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneLearn {

using namespace MarvaneDesign;

namespace {
constexpr double kNextCardRadius = 20;
constexpr double kNextCardPadding = 16;
constexpr double kNextCardGap = 6;
constexpr double kNextCardWidest = 360;
}  // namespace

ui::View MVPathNextCard::body(ui::Context& ctx) const {
  // Fixing the vertical size lets a long title wrap to its full height instead of being cut when
  // the container offers little room.
  std::vector<ui::View> lines{
      mvTextStyle(ui::Text(eyebrow), MVTextStyle::overline).foregroundStyle(MVColor::ink),
      mvTextStyle(ui::Text(title), MVTextStyle::title)
          .foregroundStyle(MVColor::text)
          .fixedSize({.horizontal = false, .vertical = true})
          .accessibilityAddTraits(ui::AccessibilityTrait::header)};
  if (line && !line->empty())
    lines.push_back(mvTextStyle(ui::Text(*line), MVTextStyle::body)
                        .foregroundStyle(MVColor::text2)
                        .lineLimit(3)
                        .fixedSize({.horizontal = false, .vertical = true}));
  // Only absence drops the button; an empty caption still makes one. Its top padding adds to the
  // stack's spacing, so it stands 12 below the line above.
  if (action)
    lines.push_back(
        ui::Button(*action, onAction)
            .buttonStyle(mv(MVButtonVariant::primary, MVButtonStyle::Size::medium, false))
            .padding(ui::Edges::only(ui::Edge::top), kNextCardGap));
  ui::View card = MVCard{.look = MVCard::Look::selected,
                         .radius = kNextCardRadius,
                         .padding = kNextCardPadding,
                         .content = ui::VStack({.alignment = ui::HorizontalAlignment::leading(),
                                                .spacing = kNextCardGap},
                                               std::move(lines))};
  const bool wide = ctx.environment().get<mvLayout>() == MVLayout::wide;
  // Two frames do separate work: the inner one caps the card, at 360 on a wide page, and the outer
  // one fills the container and keeps the capped card at its leading edge.
  return card
      .frame({.maxWidth = wide ? std::optional<double>(kNextCardWidest) : ui::infinity,
              .alignment = ui::Alignment::leading()})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

}  // namespace MarvaneLearn
