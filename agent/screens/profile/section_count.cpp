#include "agent/screens/profile/section_count.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/ui/locale_environment.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {
constexpr double kSectionCountGap = 8;
constexpr double kSectionCountSize = 12;
}  // namespace

// Puts a title and its count on one line, read out as a single header, with the number formatted
// for the user's locale. Both the formatter and the locale come from the environment, so neither
// is fixed here.
ui::View MVSectionCount::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  // The formatter is handed a double, which holds whole numbers exactly up to 2^53, so a count
  // such as 12345 loses no digits.
  const std::string number =
      env.get<mvFormatters>().number(static_cast<double>(count), env.get<ui::UserLocaleKey>());
  return ui::HStack({.spacing = kSectionCountGap},
                    {mvTextStyle(ui::Text(title), MVTextStyle::overline),
                     ui::Text(number).font(
                         mvFont(MVFace::nunitoBlack, kSectionCountSize, ui::TextStyle::caption))})
      .foregroundStyle(MVColor::text3)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine)
      .accessibilityAddTraits(ui::AccessibilityTrait::header);
}

}  // namespace MarvaneProfile
