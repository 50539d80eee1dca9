/*
 * Covers the window with a dimming layer and sets the action card beside the bubble. Each layout
 * pass converts the bubble to local coordinates, asks the placement for position, side and hole,
 * and feeds these to the scrim and the card. A small state decides when they appear: at once, or
 * after the keyboard was asked to leave. Inside, coordinates are forced left to right, and only
 * the card block gets the surrounding layout direction back.
 */
#include "agent/screens/chat/chat_action_overlay.hpp"

#include <memory>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/screens/chat/chat_caret.hpp"
#include "agent/ui/animatable.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/layout.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneChat {

namespace {

using namespace MarvaneDesign;
namespace M = MVChatActionMetrics;

// The chat spring: mass 1, stiffness 400, damping 31.2.
const ui::Animation& overlaySpring() {
  // The response is 2π / √400 ≈ 0.3142 seconds and the damping fraction is 31.2 / (2 × √400) =
  // 0.78.
  static const ui::Animation spring = ui::Animation::spring(0.3142, 0.78);
  return spring;
}

// The scrim over the whole overlay and the card block laid out where the placement puts it,
// so that presses find the card there and pass to the scrim everywhere else.
struct OverlayLayers final : ui::Layout {
  explicit OverlayLayers(ui::Point at) : at(at) {}
  ui::Point at;
  // Takes all the space proposed; a missing dimension counts as zero.
  ui::Size sizeThatFits(ui::ProposedSize p, const ui::LayoutSubviews&) const override {
    return {p.width.value_or(0), p.height.value_or(0)};
  }
  void placeSubviews(ui::Rect bounds, ui::ProposedSize,
                     const ui::LayoutSubviews& subviews) const override {
    // The order is fixed: scrim first, card block second. With any other count nothing is placed.
    if (subviews.size() != 2) return;
    subviews[0].place({bounds.x, bounds.y}, ui::UnitPoint::topLeading(),
                      ui::ProposedSize::exactly(bounds.size()));
    subviews[1].place({bounds.x + at.x, bounds.y + at.y});
  }
};

struct OverlayEntrance {
  bool shown = false;            // the card springs in
  bool putKeyboardAway = false;  // this overlay asked for the keyboard to go
};

ui::View overlayScrim(const MVChatActionOverlay& o, const ui::Rect& cut, double appear) {
  const auto dismiss = o.onDismiss;
  const auto run = [dismiss] {
    if (dismiss) dismiss();
  };
  // The drawn path has a hole, but the rectangular content shape covers it, so a click on the
  // bubble also dismisses.
  return ui::fill(ui::PathShape("chat.scrim",
                                [cut](const ui::Rect& r) { return chatScrimPath(r, cut); }),
                  MVChatColor::scrim.opacity(appear))
      .contentShape(ui::Rectangle())
      .onTapGesture(run)
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(o.closeLabel)
      .accessibilityAddTraits(ui::AccessibilityTrait::button)
      .modifier(ui::accessibilityDefaultAction(run));
}

// A hidden caret only turns transparent. It keeps its height, so the card stays where the
// placement computed it.
ui::View overlayCaret(MVChatCaretApex apex, const MVChatActionPlacement& at) {
  return ui::fill(chatCaret(apex), MVChatColor::raised)
      .frame(M::caretWidth, M::caretHeight)
      .opacity(at.caretShown ? 1 : 0)
      .padding(ui::EdgeInsets{0, at.caretX, 0, 0})
      .accessibilityHidden();
}

ui::View overlayBlock(const MVChatActionOverlay& o, const MVChatActionPlacement& at, double appear,
                      ui::LayoutDirection direction) {
  // Works on a copy, so the overlay's dismiss replaces whatever onClose the caller had set.
  MVChatActionCard card = o.card;
  card.onClose = o.onDismiss;
  std::vector<ui::View> parts;
  const bool below = at.side == MVChatActionPlacement::Side::below;
  if (below) parts.push_back(overlayCaret(MVChatCaretApex::up, at));
  parts.push_back(ui::View(card).contentShape(ui::Rectangle()));
  if (!below) parts.push_back(overlayCaret(MVChatCaretApex::down, at));
  // Grows from 0.9 to full size, 0.95 halfway, around the anchor at the caret.
  const double scale = 0.9 + 0.1 * appear;
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    std::move(parts))
      .frame(M::cardWidth, std::nullopt, ui::Alignment::leading())
      .environment(&ui::EnvironmentValues::layoutDirection, direction)
      .scaleEffect(scale, scale, at.anchor())
      .opacity(appear);
}

}  // namespace

ui::View MVChatActionOverlay::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<OverlayEntrance> kOverlayEntrance{"overlay-entrance"};
  const auto entrance = ctx.state(kOverlayEntrance, OverlayEntrance{});
  const ui::LayoutDirection direction = ctx.environment().layoutDirection;
  const MVChatActionOverlay o = *this;
  const OverlayEntrance now = entrance.get();
  return ui::GeometryReader([o, entrance, now, direction](const ui::GeometryProxy& g) {
           const ui::Rect f = g.frameInRoot;
           // With the overlay's frame starting at y = 30, a bubble at 200 in the window is at 170
           // here.
           const ui::Rect b{o.bubble.x - f.x, o.bubble.y - f.y, o.bubble.width, o.bubble.height};
           const MVChatActionPlacement at =
               MVChatActionPlacement::place({.outgoing = o.outgoing,
                                             .bubble = b,
                                             .top = o.topChrome - f.y + 8,
                                             .bottom = f.height - o.bottomInset - o.bottomChrome,
                                             .width = f.width,
                                             .cardHeight = o.card.height(),
                                             .keepsTop = o.keepsTop});
           // Both must hold: a 300-point inset alone does not delay a card that fits.
           const bool waits = o.bottomInset > kKeyboardUp && at.fitsNeither;
           const auto askKeyboard = o.onDismissKeyboard;
           const ui::View layers = ui::Animatable(
               now.shown ? 1.0 : 0.0,
               [o, at, direction](double appear) {
                 return ui::LayoutView(
                     OverlayLayers({at.left, at.top}),
                     {overlayScrim(o, at.cut, appear), overlayBlock(o, at, appear, direction)});
               },
               overlaySpring());
           // The placement's x offsets are physical, so the direction is fixed to keep a
           // right-to-left layout from mirroring them.
           return layers
               .environment(&ui::EnvironmentValues::layoutDirection,
                            ui::LayoutDirection::leftToRight)
               .modifier(ui::task(waits, [entrance, waits, askKeyboard](ui::TaskToken token) {
                 const auto springIn = [entrance] {
                   OverlayEntrance e = entrance.get();
                   // More than one path can get here; after the first, the rest do nothing.
                   if (e.shown) return;
                   e.shown = true;
                   entrance.set(e);
                 };
                 // Waiting sets the flag first, so that a later run, once the card has room or the
                 // keyboard is down, knows to pause 0.25 seconds. If that never comes, the card
                 // springs in after 0.6 seconds even with the keyboard still up.
                 if (waits) {
                   OverlayEntrance e = entrance.get();
                   e.putKeyboardAway = true;
                   entrance.set(e);
                   if (askKeyboard) askKeyboard();
                   token.sleep(0.6, springIn);
                 } else if (entrance.get().putKeyboardAway) {
                   token.sleep(0.25, springIn);
                 } else {
                   springIn();
                 }
               }));
         })
      .accessibilityAddTraits(ui::AccessibilityTrait::isModal)
      .modifier(ui::accessibilityEscapeAction([o] {
        if (o.onDismiss) o.onDismiss();
      }))
      .transition(ui::Transition::identity());
}

}  // namespace MarvaneChat
