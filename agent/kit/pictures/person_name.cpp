/*
 * Builds a centred column of up to three text lines from the struct's strings: the name, then
 * since, then you. The name's face is looked up from the app language in the environment, while
 * the two lines below it use a fixed face. An optional without a value pushes no view, so it
 * leaves neither a row nor a gap behind.
 */
#include "agent/kit/pictures/person_name.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneDesign {

ui::View MVPersonName::body(ui::Context& ctx) const {
  const std::string display = displayFontName(ctx.environment().get<appLanguage>());
  std::vector<ui::View> lines;
  lines.push_back(ui::Text(name)
                      .font(mvFont(display, 28, ui::TextStyle::title))
                      .foregroundStyle(MVColor::text)
                      .lineLimit(2)
                      .accessibilityAddTraits(ui::AccessibilityTrait::header));
  // The test asks for a value, not for text: an optional holding an empty string still adds its
  // line.
  if (since) {
    lines.push_back(ui::Text(*since)
                        .font(mvFont(MVFace::nunitoExtraBold, 14, ui::TextStyle::subheadline))
                        .foregroundStyle(MVColor::text3));
  }
  if (you) {
    lines.push_back(ui::Text(*you)
                        .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
                        .foregroundStyle(MVColor::personInk));
  }
  return ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = 2},
                    std::move(lines))
      .multilineTextAlignment(ui::TextAlignment::center)
      .frame({.maxWidth = ui::infinity})
      .padding(ui::EdgeInsets::symmetric(8, 0));
}

}  // namespace MarvaneDesign
