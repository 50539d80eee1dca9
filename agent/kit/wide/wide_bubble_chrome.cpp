/*
 * Draws the chevron and react button that appear over a chat bubble while its row is hovered or
 * has a menu open. The row's hover value from the environment decides whether they exist and which
 * one stays lit. Each layout writes a button's frame into an object kept in state, and a click
 * passes that frame to the menu's callback as the anchor. The chevron is clipped to the bubble's
 * shape, while the react button is attached after the clip so that it can stand outside.
 */
#include "agent/kit/wide/wide_bubble_chrome.hpp"

#include <memory>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/presentation.hpp"

namespace MarvaneDesign {

namespace ChromeM = MVWideBubbleChromeMetrics;

namespace {

const ui::Animation kLitCurve = ui::Animation::timingCurve(0.2, 0, 0, 1, 0.12);

// A token's value in one appearance, as a fixed colour.
ui::Color fixedOf(const ui::Color& token, ui::ColorScheme scheme) {
  // Resolving here removes the token's dependence on the appearance. That lets outgoingMuted keep
  // the light tint in dark mode too, and lets raised pair two different tokens, one for each
  // appearance.
  const ui::RGBA v = token.resolve(scheme);
  return ui::Color::rgb(v.red, v.green, v.blue, v.alpha);
}

// The muted ink on outgoing bubbles, and the raised ground of the react button.
ui::Color outgoingMuted() { return fixedOf(MVColor::brandTint, ui::ColorScheme::light); }
ui::Color raised() {
  return ui::Color::dynamic(fixedOf(MVColor::surface, ui::ColorScheme::light),
                            fixedOf(MVColor::hairline, ui::ColorScheme::dark));
}

// A view of its own rather than code in the button style, because the hover flag needs state.
struct ChevronFace {
  ui::View label;
  bool pressed = false;
  bool outgoing = false;
  bool active = false;

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kHovered{"hovered"};
    auto hovered = ctx.state(kHovered, false);
    // The active flag keeps the disc lit while the chevron's menu is open, even after the pointer
    // has left the button.
    const bool lit = active || hovered.get() || pressed;
    const ui::Color disc = outgoing ? ui::Color::white().opacity(pressed ? 0.26 : 0.18)
                                    : (pressed ? MVColor::line : MVColor::sunken);
    return label.foregroundStyle(outgoing ? outgoingMuted() : MVColor::text2)
        .background(ui::fill(ui::Circle(), disc).opacity(lit ? 1 : 0).animation(kLitCurve, lit))
        .onHover([hovered](bool inside) { hovered.set(inside); });
  }
};

// Unlike the chevron's, this disc is visible at rest too, in the raised colour and with a shadow,
// since the button sits outside the bubble.
struct ReactFace {
  ui::View label;
  bool pressed = false;
  bool active = false;

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kHovered{"hovered"};
    auto hovered = ctx.state(kHovered, false);
    const bool lit = active || hovered.get();
    const bool strong = lit || pressed;
    const bool dark = ctx.environment().colorScheme == ui::ColorScheme::dark;
    // Pressed wins over lit, and lit over the resting ground.
    const ui::Color disc = pressed ? MVColor::line : lit ? MVColor::sunken : raised();
    // Two animations are needed: pressing an already hovered button changes pressed but leaves
    // strong as it was, so the shrink to 0.92 would not animate on strong alone.
    return label.foregroundStyle(strong ? MVColor::text : MVColor::text2)
        .background(ui::fill(ui::Circle(), disc)
                        .shadow(ui::Color::black().opacity(dark ? 0.32 : 0.12), 3, 0, 1))
        .scaleEffect(pressed ? 0.92 : 1, pressed ? 0.92 : 1)
        .animation(kLitCurve, strong)
        .animation(kLitCurve, pressed)
        .onHover([hovered](bool inside) { hovered.set(inside); });
  }
};

// Where a button landed in the last layout. A click reads it then, so it anchors at the
// button even when no frame was reported into state yet.
struct Landed {
  ui::Rect frame{};
};

// A background takes the button's size without affecting its layout. The frame goes into the
// shared object, not through a state setter, so measuring does not itself ask for another update.
ui::View reporting(ui::View button, std::shared_ptr<Landed> landed) {
  return button.background(ui::GeometryReader([landed](const ui::GeometryProxy& p) {
    landed->frame = p.frameInRoot;
    return ui::EmptyView();
  }));
}

}  // namespace

ui::View MVWideBubbleChrome::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  const MVChatRowHover hover = env.get<mvChatRowHover>();
  // An open menu counts as shown, so the chrome stays while the pointer is away in the menu.
  const bool shown = hover.kind != MVChatRowHover::Kind::none;
  const bool rtl = env.layoutDirection == ui::LayoutDirection::rightToLeft;
  const bool calm = env.reduceMotion;
  static constexpr ui::StateKey<std::shared_ptr<Landed>> kChevronFrame{"chevronFrame"};
  // State holds the pointer, so the layout that writes the frame and the click that reads it share
  // one object across rebuilds. The Landed created here serves just as the initial value.
  auto chevronAt = ctx.state(kChevronFrame, std::make_shared<Landed>()).get();
  static constexpr ui::StateKey<std::shared_ptr<Landed>> kReactFrame{"reactFrame"};
  auto reactAt = ctx.state(kReactFrame, std::make_shared<Landed>()).get();

  ui::View corner = ui::EmptyView();
  ui::View react = ui::EmptyView();
  if (shown) {
    // Only the button that opened the menu stays lit; a menu opened by the pointer lights neither.
    const bool chevronActive = hover.isOpen(MVChatMenuOpener::chevron);
    const bool out = outgoing;
    ui::View chevron = ui::Button(ui::Symbol("chevron.down")
                                      .font(mvSystemFont(12, ui::FontWeight::semibold))
                                      .frame(ChromeM::chevronSize, ChromeM::chevronSize)
                                      .contentShape(ui::Circle()),
                                  [onMenu = menu.onMenu, chevronAt] {
                                    // Calling an empty std::function throws, so an unset callback
                                    // is skipped. The frame is read at the click, not when the
                                    // button is built.
                                    if (onMenu) onMenu(chevronAt->frame);
                                  })
                           .buttonStyle([out, chevronActive](const ui::ButtonConfiguration& c) {
                             // Three bools in a row are matched by position, so reordering
                             // ChevronFace's fields would still compile but mix them up.
                             return ui::View(ChevronFace{c.label, c.isPressed, out, chevronActive});
                           })
                           .modifier(ui::help(menu.menuLabel))
                           .accessibilityIdentifier("chevron");
    // Hides the text under the chevron by running from clear to the bubble's fill. The fill is
    // solid from the middle, so it covers the last 29 of 58; the chevron needs 27 of that, 22 for
    // itself and 5 of trailing padding. The end points swap in right-to-left layouts.
    ui::View fade = ui::fill(ui::Rectangle(),
                             ui::LinearGradient{
                                 .stops = {{fill.opacity(0), 0}, {fill, 0.5}},
                                 .startPoint = rtl ? ui::UnitPoint{1, 0.5} : ui::UnitPoint{0, 0.5},
                                 .endPoint = rtl ? ui::UnitPoint{0, 0.5} : ui::UnitPoint{1, 0.5}})
                        .frame(ChromeM::fadeWidth, ChromeM::fadeHeight)
                        .allowsHitTesting(false);
    // The offset points to the trailing edge, hence the sign change in right-to-left layouts. With
    // reduced motion only the fade is left.
    const ui::Transition slide =
        calm ? ui::Transition::opacity()
             : ui::Transition::offset(rtl ? -6 : 6, 0).combined(ui::Transition::opacity());
    corner = ui::ZStack(ui::Alignment::topTrailing(),
                        {fade, reporting(chevron, chevronAt)
                                   .padding({.top = ChromeM::chevronTop,
                                             .trailing = ChromeM::chevronTrailing})})
                 .transition(slide);

    const bool reactActive = hover.isOpen(MVChatMenuOpener::react);
    ui::View button = ui::Button(ui::Symbol("face.smiling")
                                     .font(mvSystemFont(15))
                                     .frame(ChromeM::reactSize, ChromeM::reactSize)
                                     .contentShape(ui::Circle()),
                                 [onReact = menu.onReact, reactAt] {
                                   if (onReact) onReact(reactAt->frame);
                                 })
                          .buttonStyle([reactActive](const ui::ButtonConfiguration& c) {
                            return ui::View(ReactFace{c.label, c.isPressed, reactActive});
                          })
                          .modifier(ui::help(menu.reactLabel))
                          .accessibilityIdentifier("react");
    // The gap goes on the side facing the bubble. The anchor below is zero wide, so fixedSize is
    // needed for the button to keep its own width.
    react =
        reporting(button, reactAt)
            .padding(
                outgoing ? ui::Edges::only(ui::Edge::trailing) : ui::Edges::only(ui::Edge::leading),
                ChromeM::reactGap)
            .fixedSize()
            .transition(calm ? ui::Transition::opacity()
                             : ui::Transition::scaled(0.82).combined(ui::Transition::opacity()));
  }
  const ui::Shape clip = ui::UnevenRoundedRectangle(shape).inset(edge);
  // A zero width strip on the bubble's edge from which the button grows outward. For an outgoing
  // bubble it sits on the leading edge and the button's trailing side is aligned to it, so the
  // button lies between 36 and 8 outside the bubble.
  ui::View anchor =
      ui::View(ui::Color::clear())
          .frame(0, ChromeM::reactSize)
          .overlay(react, outgoing ? ui::Alignment::trailing() : ui::Alignment::leading());
  // Chosen from the new value of shown, so appearing takes 0.16 and disappearing a quicker 0.1.
  const ui::Animation change =
      shown ? ui::Animation::timingCurve(0.2, 0, 0, 1, 0.16) : ui::Animation::easeIn(0.1);
  // The order matters: overlaying the anchor before clipShape would cut the react button away. The
  // frame stays in place even when both buttons are empty views, which gives their removal
  // transitions a parent to play in.
  return corner
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topTrailing()})
      .clipShape(clip)
      .overlay(anchor, outgoing ? ui::Alignment::leading() : ui::Alignment::trailing())
      .animation(change, shown)
      .accessibilityHidden();
}

}  // namespace MarvaneDesign
