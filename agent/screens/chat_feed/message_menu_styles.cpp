/*
 * Gives the menu's pieces their shared card and their lit and pressed looks. The styles hold no
 * state: lit comes from the caller, pressed from the button's configuration, and where both apply
 * to a wash or a scale, pressed wins.
 */
#include "agent/screens/chat_feed/message_menu_styles.hpp"

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/chat_feed/message_menu_metrics.hpp"

namespace MarvaneChatFeed {

using namespace MarvaneDesign;

namespace {

// The wide chat's curve for small state changes.
ui::Animation menuQuickCurve() { return ui::Animation::timingCurve(0.2, 0, 0, 1, 0.12); }

}  // namespace

ui::View mvWideFloating(const ui::View& content, const ui::Shape& shape, ui::ColorScheme scheme) {
  const bool dark = scheme == ui::ColorScheme::dark;
  // The shadows hang on the ground behind the content, not on the content itself, so clipping the
  // content to the shape doesn't cut them off.
  const ui::View ground = ui::fill(shape, MVChatColor::raised)
                              .shadow(ui::Color::black().opacity(dark ? 0.42 : 0.14), 14, 0, 6)
                              .shadow(ui::Color::black().opacity(dark ? 0.2 : 0.06), 2, 0, 1);
  ui::View card = content.clipShape(shape).background(ground);
  // The rim goes on last to lie over the content, and lets clicks through to the rows beneath it.
  if (dark)
    card = card.overlay(ui::strokeBorder(shape, MVChatColor::rimLight).allowsHitTesting(false));
  return card;
}

ui::View MVWideBarEmojiStyle::operator()(const ui::ButtonConfiguration& c) const {
  // The user's own reaction keeps its tint while lit, so there only the scale shows the light. An
  // unlit disc is drawn at opacity 0 rather than left out, which gives the wash something to fade
  // from.
  const ui::Color disc = mine ? MVColor::brandTint : MVColor::text.opacity(lit ? 0.07 : 0);
  // Pressing a lit emoji takes it from 1.16 down to 0.9.
  const double scale = c.isPressed ? 0.9 : (lit ? 1.16 : 1);
  return c.label.background(ui::fill(ui::Circle(), disc))
      .scaleEffect(scale, scale)
      .animation(ui::Animation::spring(0.24, 0.6), lit)
      .animation(menuQuickCurve(), c.isPressed);
}

ui::View MVWideBarPlusStyle::operator()(const ui::ButtonConfiguration& c) const {
  const double wash = c.isPressed ? 0.14 : (lit ? 0.1 : 0.05);
  const double scale = c.isPressed ? 0.92 : 1;
  return c.label.background(ui::fill(ui::Circle(), MVColor::text.opacity(wash)))
      .scaleEffect(scale, scale)
      .animation(menuQuickCurve(), lit)
      .animation(menuQuickCurve(), c.isPressed);
}

ui::View MVWideMenuRowStyle::operator()(const ui::ButtonConfiguration& c) const {
  // A lit row goes from 0.07 to 0.11 when pressed.
  const double wash = c.isPressed ? 0.11 : (lit ? 0.07 : 0);
  return c.label.background(ui::fill(ui::RoundedRectangle(MVWideMessageMenuMetrics::rowCorner),
                                     MVColor::text.opacity(wash)));
}

}  // namespace MarvaneChatFeed
