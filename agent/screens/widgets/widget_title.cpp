/*
 * Lays out a headline in the display font of the app language, read from the environment, within a
 * bounded width.
 */
#include "agent/screens/widgets/widget_title.hpp"

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/widgets/internal/widget_measures.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneWidgets {

namespace {
constexpr double kTitleLineSpacing = -2;
constexpr int kTitleLines = 3;
// The smallest scale allowed: a 28-point title can go down to 22.4.
constexpr double kTitleShrink = 0.8;
}  // namespace

ui::View MVWidgetTitle::body(ui::Context& ctx) const {
  const auto& language = ctx.environment().get<MarvaneDesign::appLanguage>();
  return ui::Text(text)
      .font(internal::fixedDisplayFont(language, internal::nonNegative(size)))
      .foregroundStyle(color)
      .lineSpacing(kTitleLineSpacing)
      .lineLimit(kTitleLines)
      .modifier(ui::minimumScaleFactor(kTitleShrink))
      .frame({.maxWidth = internal::nonNegative(maxWidth), .alignment = ui::Alignment::leading()})
      .fixedSize({.horizontal = false, .vertical = true});
}

}  // namespace MarvaneWidgets
