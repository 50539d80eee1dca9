/*
 * Draws a panel of rules over a dimmed backdrop and steers its entrance and exit from one piece of
 * kept state. The backdrop, the button and the escape action merely call `onDismiss`; the panel
 * starts to leave when the caller turns `visible` off. That change reaches `follow`, which moves
 * `RulesShown`, and the state in turn decides whether the layers are built and which way `appear`
 * animates. Mounting has to come before the entrance, and unmounting after the exit.
 */
#include "agent/screens/chat/chat_rules_overlay.hpp"

#include <memory>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/kit/chat/chat_pane.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/screens/chat/chat_plain_tap.hpp"
#include "agent/screens/chat/chat_rule_glyph.hpp"
#include "agent/screens/chat/internal/whole_press.hpp"
#include "agent/ui/animatable.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/transaction.hpp"

namespace MarvaneChat {

namespace {

using namespace MarvaneDesign;
using Weight = MVChatType::Weight;

// A text in one of the chat's settings: weight, size, style and the line it stands on.
ui::View rulesText(const std::string& text, Weight weight, double size, ui::TextStyle style,
                   double line, const ui::Color& colour) {
  // The spacing between lines is also split into halves above and below, so a text of one line
  // stands in its full line height as well.
  const double spacing = MVChatType::lineSpacing(1.2 * size, line);
  return ui::Text(text)
      .font(MVChatType::font(weight, style, size))
      .foregroundStyle(colour)
      .lineSpacing(spacing)
      .padding(ui::EdgeInsets{spacing / 2, 0, spacing / 2, 0})
      .fixedSize({.horizontal = false, .vertical = true});
}

// Glyph and texts are read out as one element. The title is the identity, so two rules in one list
// need different titles.
ui::View rulesRow(const MVChatRulesOverlay::Rule& r) {
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::top(), .spacing = 14},
             {ui::View(MVChatRuleGlyph{
                  .systemImage = r.systemImage, .slashed = r.slashed, .ink = MVChatColor::ink}),
              ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                         {rulesText(r.title, Weight::semibold, 15, ui::TextStyle::callout, 20,
                                    MVChatColor::text),
                          rulesText(r.line, Weight::regular, 13, ui::TextStyle::footnote, 18,
                                    MVChatColor::text2)})})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine)
      .id(r.title);
}

ui::View rulesButton(const MVChatRulesOverlay& o, ui::Context& ctx) {
  // The action captures these pointers and a copy of `onDismiss`, not `o` or `ctx`, which are
  // references good for the build alone. The haptics and the player must therefore outlive the
  // button.
  const MVChatHaptics* haptics = &MVChatHaptics::of(ctx.environment());
  ui::HapticPlayer* device = ctx.haptics();
  const auto dismiss = o.onDismiss;
  return ui::Button(ui::Text(o.button)
                        .font(MVChatType::font(Weight::extraBold, ui::TextStyle::callout, 15))
                        .tracking(0.8)
                        .foregroundStyle(MVChatColor::onButton)
                        .frame({.maxWidth = ui::infinity, .minHeight = 48, .maxHeight = 48})
                        .background(ui::fill(ui::RoundedRectangle(16), MVChatColor::button))
                        .contentShape(ui::Rectangle()),
                    [haptics, device, dismiss] {
                      haptics->play(MVHaptic::controlTap, device);
                      if (dismiss) dismiss();
                    })
      .buttonStyle(MVChatPlainTap{});
}

ui::View rulesCard(const MVChatRulesOverlay& o, ui::Context& ctx) {
  std::vector<ui::View> block;
  for (const auto& r : o.rules) block.push_back(rulesRow(r));
  // The warning joins the same stack after the rules, so it shares their spacing of 18 and still
  // shows when the list of rules is empty.
  block.push_back(ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 14},
                             {ui::View(MVChatRuleGlyph{.systemImage = "exclamationmark.triangle",
                                                       .ink = MVChatColor::danger}),
                              rulesText(o.consequence, Weight::medium, 14,
                                        ui::TextStyle::subheadline, 20, MVChatColor::danger)}));
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
             {rulesText(o.title, Weight::bold, 18, ui::TextStyle::title3, 24, MVChatColor::text)
                  .accessibilityAddTraits(ui::AccessibilityTrait::header),
              rulesText(o.line, Weight::regular, 13, ui::TextStyle::footnote, 18,
                        MVChatColor::text2)
                  .padding(ui::EdgeInsets{5, 0, 0, 0}),
              ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 18},
                         std::move(block))
                  .padding(ui::EdgeInsets{22, 0, 0, 0}),
              rulesButton(o, ctx).padding(ui::EdgeInsets{24, 0, 0, 0})})
      .padding(20)
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .modifier(internal::wholePress())
      .modifier(chatPane(ui::RoundedRectangle(24), MVChatEdge::top, MVChatPaneRim::on));
}

// Kept between builds. Neither flag set means hidden; both set means shown or springing in;
// `mounted` alone means just mounted or fading out.
struct RulesShown {
  bool mounted = false;
  bool target = false;  // where `appear` goes: shown or hidden
};

}  // namespace

ui::View MVChatRulesOverlay::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<RulesShown> kRulesShown{"rules-shown"};
  const auto shown = ctx.state(kRulesShown, RulesShown{});
  const auto tx = ctx.transactions();
  // Showing mounts at once and springs in; hiding fades out and unmounts when the fade is
  // over, unless the overlay was shown again meanwhile.
  const auto follow = [shown, tx](bool wanted) {
    // A copy: changes to it count once `shown.set` stores them.
    RulesShown s = shown.get();
    if (wanted) {
      // Stored first with `target` still false when coming from hidden, so the layers begin at
      // `appear` 0 and the spring has something to move. Shown again during a fade, the layers are
      // already mounted and simply turn back towards 1.
      s.mounted = true;
      shown.set(s);
      s.target = true;
      if (tx) {
        tx->withAnimation(ui::Animation::spring(0.3142, 0.78), [&] { shown.set(s); });
      } else {
        shown.set(s);
      }
    } else if (s.mounted) {
      // Reached just when mounted, so an overlay that first appears with `visible` false does
      // nothing here.
      s.target = false;
      // Reads the state afresh instead of using `s`, which is out of date by the time the fade
      // ends. If the overlay is hidden and then shown again 0.1 s into the 0.2 s fade, `target` is
      // true here and the layers stay.
      const auto unmount = [shown] {
        RulesShown now = shown.get();
        if (now.target) return;
        now.mounted = false;
        shown.set(now);
      };
      if (tx) {
        tx->withAnimation(
            ui::Animation::timingCurve(0.2, 0, 0, 1, 0.2), [&] { shown.set(s); }, unmount);
      } else {
        // Without transactions there is no fade to wait for, so both steps run at once.
        shown.set(s);
        unmount();
      }
    }
  };
  const bool wanted = visible;
  ui::View layers;
  if (shown.get().mounted) {
    const auto dismiss = onDismiss;
    const auto run = [dismiss] {
      if (dismiss) dismiss();
    };
    // Built once per body and captured, so the animation's steps reuse the card and recompute just
    // the opacity and offset around it.
    const ui::View card = rulesCard(*this, ctx);
    const std::string label = closeLabel;
    // `appear` drives the scrim, the panel's opacity and its rise together: at 0.25 the panel is a
    // quarter opaque and sits 21 points low, at 1 it rests in place.
    layers = ui::Animatable(shown.get().target ? 1.0 : 0.0, [card, run, label](double appear) {
      const ui::View backdrop = ui::fill(ui::Rectangle(), MVChatColor::scrim.opacity(appear))
                                    .contentShape(ui::Rectangle())
                                    .onTapGesture(run)
                                    .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
                                    .accessibilityLabel(label)
                                    .accessibilityAddTraits(ui::AccessibilityTrait::button)
                                    .modifier(ui::accessibilityDefaultAction(run));
      // The plain card is used when its height fits; otherwise the same card goes into a scroll
      // view, so long rules and the button can still be reached.
      const ui::View panel =
          ui::ViewThatFits({card, ui::ScrollView(card)}, {.horizontal = false, .vertical = true})
              .frame({.maxWidth = 420})
              .padding(16)
              .offset(0, (1 - appear) * 28)
              .opacity(appear)
              .accessibilityAddTraits(ui::AccessibilityTrait::isModal)
              .modifier(ui::accessibilityEscapeAction(run));
      return ui::ZStack(ui::Alignment::bottom(), {backdrop, panel});
    });
  }
  // These stay on the view even when `layers` is empty, or a hidden overlay could not hear that it
  // is wanted. `onAppear` covers an overlay built with `visible` already true, `onChange` the
  // later switches.
  return layers.frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .modifier(ui::onAppear([follow, wanted] { follow(wanted); }))
      .modifier(ui::onChange(wanted, [follow](bool, bool now) { follow(now); }));
}

}  // namespace MarvaneChat
