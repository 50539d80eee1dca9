/*
 * Stacks the name and up to two optional lines in a centred column, adding a line only when its
 * value is set, so an absent one leaves no gap. Only the name's typeface follows the app language.
 */
#include "agent/screens/profile/person_name.hpp"

#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {
constexpr double kPersonNameSize = 28;
constexpr double kPersonSinceSize = 14;
constexpr double kPersonYouSize = 13;
constexpr double kPersonNameInset = 8;
}  // namespace

ui::View MVPersonName::body(ui::Context& ctx) const {
  std::vector<ui::View> lines{ui::Text(name)
                                  .font(mvFont(displayFace(ctx.environment().get<appLanguage>()),
                                               kPersonNameSize, ui::TextStyle::title))
                                  .foregroundStyle(MVColor::text)
                                  .lineLimit(2)
                                  .accessibilityAddTraits(ui::AccessibilityTrait::header)};
  // What counts is whether the value is set, not whether it has text: an empty string still adds a
  // line.
  if (since)
    lines.push_back(
        ui::Text(*since)
            .font(mvFont(MVFace::nunitoExtraBold, kPersonSinceSize, ui::TextStyle::subheadline))
            .foregroundStyle(MVColor::text3));
  if (you)
    lines.push_back(
        ui::Text(*you)
            .font(mvFont(MVFace::nunitoExtraBold, kPersonYouSize, ui::TextStyle::footnote))
            .foregroundStyle(MVColor::personInk));
  // The text alignment centres wrapped lines within the name. The inset lies outside the
  // full-width frame, so a width of 320 leaves 304 for text.
  return ui::VStack({.spacing = 2}, std::move(lines))
      .multilineTextAlignment(ui::TextAlignment::center)
      .frame({.maxWidth = ui::infinity})
      .padding(ui::Edges::horizontal(), kPersonNameInset);
}

}  // namespace MarvaneProfile
