/*
 * Stacks a title, an explaining line and a retry button in a centred, full-width column. The
 * title's typeface follows the app language read from the environment, while the line keeps a
 * fixed face. The title carries the header trait for accessibility.
 */
#include "agent/screens/profile/profile_problem.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {
constexpr double kProblemTitle = 24;
constexpr double kProblemLine = 15;
// Used three times: between the members, above the button and above the column. The button
// therefore stands 16 below the line, 8 from the spacing and 8 from its own padding.
constexpr double kProblemGap = 8;
}  // namespace

ui::View MVProfileProblem::body(ui::Context& ctx) const {
  return ui::VStack(
             {.spacing = kProblemGap},
             {ui::Text(title)
                  .font(mvFont(displayFace(ctx.environment().get<appLanguage>()), kProblemTitle,
                               ui::TextStyle::title2))
                  .foregroundStyle(MVColor::text)
                  .accessibilityAddTraits(ui::AccessibilityTrait::header),
              ui::Text(line)
                  .font(mvFont(MVFace::nunitoBold, kProblemLine, ui::TextStyle::subheadline))
                  .foregroundStyle(MVColor::text2)
                  .lineSpacing(4),
              ui::Button(retry, onRetry)
                  .buttonStyle(mv(MVButtonVariant::secondary, MVButtonStyle::Size::large, false))
                  .padding(ui::Edges::only(ui::Edge::top), kProblemGap)})
      .multilineTextAlignment(ui::TextAlignment::center)
      .frame({.maxWidth = ui::infinity})
      .padding(ui::Edges::only(ui::Edge::top), kProblemGap);
}

}  // namespace MarvaneProfile
