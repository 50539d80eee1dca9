/*
 * Turns a button's label into a raised face that reacts to the pointer, to a press and to being
 * disabled. The style itself only forwards the label and the pressed flag to a small view, which
 * has the context needed to remember hovering.
 */
#include "agent/screens/wide_threads/wide_thread_quiet_button_style.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kQuietHeight = 34;
constexpr double kQuietRadius = 10;
constexpr double kQuietLip = 2;
constexpr double kQuietHoverEdge = 0.5;
constexpr double kQuietDisabled = 0.5;

struct WideThreadQuietBody {
  ui::View label;
  bool pressed = false;

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kQuietHovering{"quietHovering"};
    auto hovering = ctx.state(kQuietHovering, false);
    const bool enabled = ctx.environment().isEnabled;
    // Hovering is tracked even while the button is disabled, but it lights the edge only when
    // enabled.
    const bool lit = hovering.get() && enabled;
    const ui::Shape shape = ui::RoundedRectangle(kQuietRadius);
    const ui::View face =
        label.frame({.minHeight = kQuietHeight})
            .background(ui::fill(shape, MVColor::surface))
            .overlay(ui::strokeBorder(
                shape, lit ? MVColor::brand.opacity(kQuietHoverEdge) : MVColor::line, 1))
            .animation(MVMotion::snapSpring, lit)
            .offset(0, pressed ? kQuietLip : 0);
    // The ledge is added after the face's offset, so it stays put while a pressed face drops 2 and
    // covers it. The bottom padding reserves those 2 points.
    return face
        .background(ui::fill(shape, MVColor::line).offset(0, kQuietLip), ui::Alignment::top())
        .contentShape(shape)
        .opacity(enabled ? 1 : kQuietDisabled)
        .padding(ui::Edges::only(ui::Edge::bottom), kQuietLip)
        .onHover([hovering](bool inside) { hovering.set(inside); });
  }
};

}  // namespace

ui::View MVWideThreadQuietButtonStyle::operator()(
    const ui::ButtonConfiguration& configuration) const {
  return ui::View(WideThreadQuietBody{configuration.label, configuration.isPressed});
}

}  // namespace MarvaneWideThreads
