/*
 * Draws a quarter-circle stroke and keeps it turning by flipping one state value when the view
 * appears.
 */
#include "agent/screens/chat/voice_ring.hpp"

#include <numbers>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneChat {
namespace {

using namespace MarvaneDesign;

constexpr double kVoiceRingSide = 38;
constexpr double kVoiceRingArc = 0.25;

}  // namespace

ui::View MVVoiceRing::arc() {
  ui::StrokeStyle line;
  line.lineWidth = 2;
  line.lineCap = ui::LineCap::round;
  return ui::stroke(ui::Circle().trim(0, kVoiceRingArc), MVColor::sunInk.opacity(0.7), line)
      .frame(kVoiceRingSide, kVoiceRingSide);
}

ui::View MVVoiceRing::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kTurned{"turned"};
  const auto turned = ctx.state(kTurned, false);
  // The first build stands at angle 0; onAppear sets turned, and the rebuild animates towards 2π.
  // A full turn looks the same as none, so each repeat restarts without a visible jump.
  return arc()
      .rotationEffect(turned.get() ? 2 * std::numbers::pi : 0)
      .animation(ui::Animation::linear(1).repeatForever(/*reverses=*/false), turned.get())
      .modifier(ui::onAppear([turned] { turned.set(true); }))
      .accessibilityHidden();
}

}  // namespace MarvaneChat
