/*
 * Turns a button's configuration into a small view with state of its own. The style passes the
 * label, the press and its own settings to `WideThreadCapsuleBody`, which remembers whether the
 * pointer is inside and derives the frame, edge and opacity from them.
 */
#include "agent/screens/wide_threads/wide_thread_capsule_style.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kWideCapsuleLeading = 12;
constexpr double kWideCapsuleTrailing = 14;
constexpr double kWideCapsuleInkEdge = 0.16;
constexpr double kWideCapsuleHoverEdge = 0.4;
constexpr double kWideCapsuleDisabled = 0.5;
constexpr double kWideCapsulePressed = 0.72;

struct WideThreadCapsuleBody {
  ui::View label;
  bool pressed = false;
  bool on = false;
  MVWideThreadCapsuleStyle::Shape shape = MVWideThreadCapsuleStyle::Shape::capsule;

  // The edge in brand only while the pointer is over an enabled capsule.
  ui::Color edge(bool lit) const {
    // The order sets the precedence: a capsule that is on keeps its ink edge even under the
    // pointer.
    if (on) return MVColor::ink.opacity(kWideCapsuleInkEdge);
    if (lit) return MVColor::brand.opacity(kWideCapsuleHoverEdge);
    return MVColor::line2;
  }

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kWideCapsuleHovering{"wideCapsuleHovering"};
    auto hovering = ctx.state(kWideCapsuleHovering, false);
    const bool enabled = ctx.environment().isEnabled;
    const bool round = shape == MVWideThreadCapsuleStyle::Shape::round;
    const double height = MVWideThreadMetrics::capsuleHeight;
    // A capsule with equal sides is a circle, so the square frame lets the same fill, edge and
    // click shape serve both forms.
    ui::View face =
        round ? label.frame(height, height)
              : label.padding({.leading = kWideCapsuleLeading, .trailing = kWideCapsuleTrailing})
                    .frame(std::nullopt, height);
    // Disabled is tested first, so a capsule both disabled and pressed is drawn at 0.5, and the
    // two factors are not multiplied.
    const double opacity = !enabled ? kWideCapsuleDisabled : pressed ? kWideCapsulePressed : 1;
    // Hover is recorded whether or not the button is enabled and is masked only for the edge, so a
    // capsule enabled under a resting pointer can light without a new hover event. The feedback's
    // condition passes the change to pressed and stops the one back, which keeps the release
    // silent.
    return face.background(ui::fill(ui::Capsule(), on ? MVColor::brandTint : MVColor::surface))
        .overlay(ui::strokeBorder(ui::Capsule(), edge(hovering.get() && enabled), 1))
        .contentShape(ui::Capsule())
        .animation(MVMotion::snapSpring, hovering.get())
        .animation(MVMotion::snapSpring, on)
        .opacity(opacity)
        .onHover([hovering](bool inside) { hovering.set(inside); })
        .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, pressed,
                                      [](const bool&, const bool& now) { return now; }));
  }
};

}  // namespace

ui::View MVWideThreadCapsuleStyle::operator()(const ui::ButtonConfiguration& configuration) const {
  return ui::View(WideThreadCapsuleBody{configuration.label, configuration.isPressed, on, shape});
}

}  // namespace MarvaneWideThreads
