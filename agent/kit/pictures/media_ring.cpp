/*
 * Draws both marks from their own fields and the environment. The ring stacks a glass disc, a
 * faint full circle and a bright arc. A state flag set on appearance starts the endless turn while
 * progress is unknown; a known progress sets the arc's length and the spoken percentage instead.
 * The play disc scales its symbol with its size and picks its glass by the accessibility settings.
 */
#include "agent/kit/pictures/media_ring.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/pictures/media_metrics.hpp"
#include "agent/kit/pictures/media_words.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneDesign {

double MVMediaRing::arc(std::optional<double> progress) {
  if (!progress) return 0.28;
  // The floor keeps a short arc visible at the start: 0 gives 0.04, while 0.3 stays 0.3.
  return std::max(mvMediaFraction(*progress), 0.04);
}

ui::View MVMediaRing::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  static constexpr ui::StateKey<bool> kTurn{"turn"};
  auto turn = ctx.state(kTurn, false);
  const double side = MVMediaMetrics::ring;
  ui::StrokeStyle line;
  line.lineWidth = 2.5;
  ui::StrokeStyle round = line;
  round.lineCap = ui::LineCap::round;

  ui::View arcView =
      ui::stroke(ui::Circle().trim(0, arc(progress)), MVChatColor::onMedia, round).frame(17, 17);
  if (!progress) {
    // The two angles are exactly 2π apart, so each repeat begins where the last one ended and the
    // turn shows no jump.
    const double a = turn.get() ? 1.5 * std::numbers::pi : -0.5 * std::numbers::pi;
    arcView = arcView.rotationEffect(a).animation(ui::Animation::linear(0.9).repeatForever(false),
                                                  turn.get() ? 1 : 0);
  } else {
    arcView = arcView.rotationEffect(-0.5 * std::numbers::pi)
                  .animation(ui::Animation::linear(0.15), mvMediaFraction(*progress));
  }
  const MVMediaWords words(env);
  // The label takes the fraction without the arc's floor: 0.004 is drawn as 0.04 but spoken as 0
  // percent.
  const std::string label =
      progress ? words.loading(static_cast<long long>(std::round(mvMediaFraction(*progress) * 100)))
               : words.loading();
  return ui::ZStack(
             {ui::fill(ui::Circle(), env.reduceTransparency ? MVChatColor::mediaGlassSolid
                                                            : MVChatColor::mediaGlass),
              ui::stroke(ui::Circle(), MVChatColor::onMedia.opacity(0.32), line).frame(17, 17),
              arcView})
      .frame(side, side)
      .modifier(ui::onAppear([turn] { turn.set(true); }))
      .accessibilityElement()
      .accessibilityLabel(label);
}

ui::View MVMediaPlayDisc::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  ui::View disc;
  if (env.reduceTransparency) {
    disc = ui::fill(ui::Circle(), MVChatColor::mediaGlassSolid);
  } else {
    // The material is resolved for the dark scheme whatever the interface uses, so the
    // white-on-dark look of the mark doesn't depend on the app's theme.
    const ui::RGBA glass = ui::materialFill(ui::Material::ultraThin, ui::ColorScheme::dark);
    disc = ui::ZStack(
        {ui::fill(ui::Circle(), ui::Color::rgb(glass.red, glass.green, glass.blue, glass.alpha)),
         ui::fill(ui::Circle(), env.increasedContrast ? MVChatColor::mediaGlassStrong
                                                      : MVChatColor::mediaGlass)});
  }
  // Both proportions follow the disc: at 52 points the symbol is 20 points and sits 3 to the
  // right, at 26 it is 10 and 1.5. The shift offsets a triangle's weight, which lies left of its
  // box's centre.
  return ui::Symbol("play.fill")
      .font(mvSystemFont(size * 20 / 52, ui::FontWeight::bold))
      .foregroundStyle(MVChatColor::onMedia)
      .offset(size * 3 / 52, 0)
      .frame(size, size)
      .background(disc)
      .overlay(ui::strokeBorder(ui::Circle(), MVChatColor::onMedia.opacity(0.22), 0.5))
      .accessibilityHidden();
}

}  // namespace MarvaneDesign
