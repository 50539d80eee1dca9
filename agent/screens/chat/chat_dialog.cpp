/*
 * Builds the card from top to bottom: title, the caller's content, then the buttons in the order
 * orderedActions gives them. Each action becomes a full-width button whose look follows from its
 * ink. The card's depth is a second rounded rectangle in the line colour, shifted down behind the
 * first. The card reports presses through the actions and does not close itself.
 */
#include "agent/screens/chat/chat_dialog.hpp"

#include <algorithm>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneChat {

namespace {

using namespace MarvaneDesign;
using Ink = MVChatDialog::Action::Ink;

constexpr double kDialogCorner = 24;
constexpr double kDialogLip = 4;

// The label is the view's identity, so two actions of one dialog need different labels.
ui::View dialogButton(const MVChatDialog::Action& a) {
  const bool strong = a.ink != Ink::secondary;
  // Accent has no test of its own: an ink that is neither secondary nor danger is drawn as
  // primary.
  const MVButtonVariant variant = a.ink == Ink::secondary ? MVButtonVariant::ghost
                                  : a.ink == Ink::danger  ? MVButtonVariant::danger
                                                          : MVButtonVariant::primary;
  const auto act = a.action;
  // A disabled strong button is drawn without its lip: the padding keeps its place.
  return ui::Button(a.label,
                    [act] {
                      // An action may be left without a function; the press then does nothing.
                      if (act) act();
                    })
      .buttonStyle(
          MVButtonStyle{.variant = variant,
                        .size = strong ? MVButtonStyle::Size::large : MVButtonStyle::Size::medium,
                        .fillWidth = true})
      .disabled(!a.enabled)
      .padding(ui::EdgeInsets{0, 0, !a.enabled && strong ? kDialogLip : 0, 0})
      .id(a.label);
}

}  // namespace

std::vector<MVChatDialog::Action> MVChatDialog::orderedActions(const std::vector<Action>& actions) {
  // Works on a copy, so the caller's list keeps its order.
  std::vector<Action> ordered = actions;
  // Stable, since a plain partition may shuffle each group. Stay (secondary), Leave (danger), Save
  // (accent) becomes Leave, Save, Stay.
  std::stable_partition(ordered.begin(), ordered.end(),
                        [](const Action& a) { return a.ink != Ink::secondary; });
  return ordered;
}

ui::View MVChatDialog::body(ui::Context& ctx) const {
  std::vector<ui::View> buttons;
  for (const auto& a : orderedActions(actions)) buttons.push_back(dialogButton(a));
  const std::string face = displayFontName(ctx.environment().get<appLanguage>());
  const ui::Shape card = ui::RoundedRectangle(kDialogCorner);
  // An offset moves the drawing but not the layout, so the outer bottom padding of kDialogLip
  // keeps room for the 4 points of lip that show under the card.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    {ui::Text(title)
                         .font(mvFont(face, 22, ui::TextStyle::title2))
                         .foregroundStyle(MVColor::text)
                         .fixedSize({.horizontal = false, .vertical = true})
                         .accessibilityAddTraits(ui::AccessibilityTrait::header)
                         .padding(ui::EdgeInsets{0, 0, 14, 0}),
                     content.padding(ui::EdgeInsets{0, 0, 20, 0}),
                     ui::VStack({.spacing = 6}, std::move(buttons))})
      .padding(22)
      .frame({.minWidth = 280, .maxWidth = 440, .alignment = ui::Alignment::leading()})
      .background(ui::fill(card, MVColor::surface))
      .overlay(ui::strokeBorder(card, MVColor::line, 2))
      .background(ui::fill(card, MVColor::line).offset(0, kDialogLip), ui::Alignment::top())
      .padding(ui::EdgeInsets{0, 24, kDialogLip, 24})
      .accessibilityAddTraits(ui::AccessibilityTrait::isModal);
}

}  // namespace MarvaneChat
