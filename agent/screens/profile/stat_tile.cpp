/*
 * Composes one card from an icon tile and a column of two texts, the value over its label. The
 * value arrives as finished text and is shown as given, with no formatting here.
 */
#include "agent/screens/profile/stat_tile.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {
constexpr double kStatCardRadius = 24;
constexpr double kStatCardPadding = 12;
constexpr double kStatCardGap = 12;
constexpr double kStatCardValue = 26;
}  // namespace

ui::View MVStatTile::body(ui::Context&) const {
  // Combining the children makes value and label read as one element. Digits of equal width keep
  // the figure from shifting as it changes, a long label shrinks to 80 % before it is cut, and the
  // closing spacer takes the spare width so the content stays at the leading side.
  return MVCard{
      .look = MVCard::Look::standard,
      .radius = kStatCardRadius,
      .padding = kStatCardPadding,
      .content =
          ui::HStack(
              {.spacing = kStatCardGap},
              {MVIconTile{.systemName = systemImage, .hue = hue, .look = MVIconTile::Look::tint},
               ui::VStack(
                   {.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                   {ui::Text(value)
                        .font(mvFont(MVFace::fredokaSemiBold, kStatCardValue, ui::TextStyle::title))
                        .monospacedDigit()
                        .foregroundStyle(MVColor::text),
                    mvTextStyle(ui::Text(label), MVTextStyle::body)
                        .foregroundStyle(MVColor::text2)
                        .lineLimit(1)
                        .modifier(ui::minimumScaleFactor(0.8))}),
               ui::Spacer(0)})
              .accessibilityElement(ui::AccessibilityChildBehavior::combine)};
}

}  // namespace MarvaneProfile
