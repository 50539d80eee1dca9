/*
 * Builds a notice whose look depends on one stored flag, `shown`. The first build has it false:
 * the panel is transparent and the message is announced. Appearing sets the flag, which triggers a
 * rebuild and animates the panel to full opacity and size.
 */
#include "agent/kit/design/controls/offline_banner.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneDesign {

ui::View MVOfflineBanner::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kShown{"shown"};
  auto shown = ctx.state(kShown, false);
  const bool reduceMotion = ctx.environment().reduceMotion;
  // The first build of each appearance speaks the message; the entrance then sets
  // `shown` (animated by the change of that value), so later builds stay quiet.
  if (!shown.get()) ctx.announce(text);
  // With reduced motion the panel stays at full size and only fades in, on the quicker spring;
  // otherwise it also grows from 0.94.
  const ui::Animation entrance = reduceMotion ? MVMotion::quickSpring : MVMotion::softSpring;
  // Copied so that the button's closure does not depend on this banner object still existing when
  // it is tapped.
  auto action = onRetry;
  const double scale = shown.get() || reduceMotion ? 1 : 0.94;
  return ui::HStack(
             {.spacing = 10},
             {ui::Symbol("wifi.slash")
                  .font(mvSystemFont(17, ui::FontWeight::semibold))
                  .foregroundStyle(MVColor::text2)
                  .frame(20, 20)
                  .accessibilityHidden(),
              ui::Text(text)
                  .font(mvFont(MVFace::nunitoExtraBold, 14, ui::TextStyle::subheadline))
                  .foregroundStyle(MVColor::text2)
                  .fixedSize({.horizontal = false})
                  .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
              ui::Button(ui::Text(retry),
                         [action] {
                           // Calling an empty std::function throws, and `onRetry` is empty by
                           // default, so a tap without a handler does nothing.
                           if (action) action();
                         })
                  .buttonStyle(mv(MVButtonVariant::secondary, MVButtonStyle::Size::medium, false))
                  .disabled(busy)})
      .padding(ui::EdgeInsets{10, 14, 10, 10})
      .background(
          ui::fill(ui::RoundedRectangle(18), MVColor::fill).accessibilityIdentifier("banner"))
      .scaleEffect(scale, scale)
      .opacity(shown.get() ? 1 : 0)
      .animation(entrance, shown.get())
      .modifier(ui::onAppear([shown] { shown.set(true); }));
}

}  // namespace MarvaneDesign
