/*
 * Builds the small parts drawn on top of media: corner shapes that fit a bubble, a hairline edge,
 * a press tint, a spinner and a text capsule. They stand on their own, except that a pending
 * capsule contains the spinner. The colours adapt to the contrast and transparency settings where
 * those matter. The edge and the press tint take no touches, so the media beneath stays tappable.
 */
#include "agent/kit/pictures/media_pieces.hpp"

#include <algorithm>
#include <numbers>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/pictures/media_metrics.hpp"
#include "agent/ui/compositing.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneDesign {

MVMediaCorners MVMediaCorners::inside(const ui::CornerRadii& bubble, Touching touching) {
  using namespace MVMediaMetrics;
  // The media sits inside the bubble, so its radius is 4 points smaller but at least 2: 18 becomes
  // 14, and 5 becomes 2. Corners on an edge that touches no bubble keep their default.
  const auto in = [](double r) { return std::max(2.0, r - inset); };
  MVMediaCorners c;
  if (touching.touchingTop) {
    c.topLeading = in(bubble.topLeading);
    c.topTrailing = in(bubble.topTrailing);
  }
  if (touching.touchingBottom) {
    c.bottomLeading = in(bubble.bottomLeading);
    c.bottomTrailing = in(bubble.bottomTrailing);
  }
  return c;
}

ui::Shape MVMediaCorners::shape() const {
  return ui::UnevenRoundedRectangle(radii(), ui::RoundedCornerStyle::continuous);
}

// One device pixel in points: 0.5 at a scale of 2. Scales below 1 count as 1, which also rules out
// a division by zero.
double MVMediaEdge::lineWidth(double displayScale) { return 1 / std::max(1.0, displayScale); }

ui::View MVMediaEdge::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  return ui::strokeBorder(
             shape, env.increasedContrast ? MVChatColor::mediaEdgeStrong : MVChatColor::mediaEdge,
             lineWidth(env.displayScale))
      .allowsHitTesting(false)
      .accessibilityHidden();
}

// The tint stays in the tree and only its opacity changes, so both directions can animate, each
// with its own timing.
ui::View MVMediaPressStyle::operator()(const ui::ButtonConfiguration& configuration) const {
  const bool pressed = configuration.isPressed;
  return configuration.label.overlay(
      ui::fill(shape, MVChatColor::mediaPressed)
          .opacity(pressed ? 1 : 0)
          .animation(pressed ? MVMotion::press : MVMotion::release, pressed)
          .allowsHitTesting(false)
          .accessibilityHidden());
}

namespace {

// Turns its content once every second for as long as it is shown.
struct Spinner {
  double size;
  ui::Color color;
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kTurn{"turn"};
    auto turn = ctx.state(kTurn, false);
    // The two angles are a full turn apart, from -90 to 270 degrees, so each repeat begins where
    // the last one ended and no jump shows. Setting the state on appearance starts the motion.
    const double a = turn.get() ? 1.5 * std::numbers::pi : -0.5 * std::numbers::pi;
    ui::StrokeStyle line;
    // The line scales with the size but is at least 1 point: 28 gives 4, while the capsule's 5.4
    // gives 1.
    line.lineWidth = std::max(1.0, size / 7);
    line.lineCap = ui::LineCap::round;
    return ui::stroke(ui::Circle().trim(0, 0.7), color, line)
        .frame(size, size)
        .rotationEffect(a)
        .animation(ui::Animation::linear(1).repeatForever(false), turn.get())
        .modifier(ui::onAppear([turn] { turn.set(true); }));
  }
};

}  // namespace

ui::View mvMediaSpinner(double size, ui::Color color) { return Spinner{size, color}; }

ui::View MVMediaCapsule::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  std::vector<ui::View> row;
  if (glyph) row.push_back(ui::Symbol(*glyph).font(mvSystemFont(8, ui::FontWeight::black)));
  const auto weight = env.boldText ? MVChatType::Weight::extraBold : MVChatType::Weight::bold;
  // Digits of equal width keep the capsule from changing size as a number in it counts.
  row.push_back(ui::Text(text)
                    .font(mvFont(MVChatType::faceName(weight), 11, ui::TextStyle::caption2))
                    .monospacedDigit()
                    .lineLimit(1));
  // The spinner is 5.4 points wide, centred in a 9 point frame.
  if (pending) row.push_back(mvMediaSpinner(9 * 0.6, MVChatColor::onMedia).frame(9, 9));

  ui::View background;
  const ui::Shape pill = ui::Capsule();
  // With reduced transparency one solid fill replaces the two translucent layers.
  if (env.reduceTransparency) {
    background = ui::fill(pill, MVChatColor::mediaGlassSolid);
  } else {
    // The material is taken in its dark scheme whatever the surroundings use, because the content
    // on it has the same colour in both.
    const ui::RGBA glass = ui::materialFill(ui::Material::ultraThin, ui::ColorScheme::dark);
    background =
        ui::ZStack({ui::fill(pill, ui::Color::rgb(glass.red, glass.green, glass.blue, glass.alpha)),
                    ui::fill(pill, env.increasedContrast ? MVChatColor::mediaGlassStrong
                                                         : MVChatColor::mediaGlass)});
  }
  // The height is a minimum, so larger text can make the capsule grow, up to the accessibility1
  // size. The capsule is hidden from assistive technologies, so its text has to be spoken by the
  // view that owns it.
  return ui::HStack({.spacing = 3}, std::move(row))
      .foregroundStyle(MVChatColor::onMedia)
      .padding(ui::Edges::horizontal(), MVMediaMetrics::capsuleSide)
      .frame({.minHeight = MVMediaMetrics::capsuleHeight})
      .background(background)
      .fixedSize()
      .modifier(ui::dynamicTypeSizeUpTo(ui::DynamicTypeSize::accessibility1))
      .accessibilityHidden();
}

}  // namespace MarvaneDesign
