/*
 * Draws a symbol on a rounded 40 by 40 tile that accessibility skips, so the app's name has to
 * come from the surrounding view.
 */
#include "agent/screens/settings/kept_app_icon.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

ui::View MVKeptAppIcon::body(ui::Context&) const {
  // Anything but phone takes the messages look, including a value added to App later.
  const bool phone = app == App::phone;
  return ui::Symbol(phone ? "phone.fill" : "message.fill")
      .font(mvSystemFont(18, ui::FontWeight::bold))
      .foregroundStyle(MVColor::onBrand)
      .frame(40, 40)
      .background(ui::fill(ui::RoundedRectangle(9), phone ? MVColor::leaf : MVColor::sky))
      .accessibilityHidden();
}

}  // namespace MarvaneSettings
