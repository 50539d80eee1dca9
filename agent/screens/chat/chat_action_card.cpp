/*
 * Composes the message card from two pages of equal size and slides between them. One small state
 * says which page is in front and whether the emoji grid is open; presses change it through
 * CardMoves, and two animated values follow it, one for the slide and one for the swap of list and
 * grid. Picks and closing are handed to the caller's closures. The card's height is computed from
 * its data alone, so those sums must agree with the blocks the main page stacks.
 */
#include "agent/screens/chat/chat_action_card.hpp"

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/screens/chat/chat_action_list.hpp"
#include "agent/screens/chat/chat_card_header_view.hpp"
#include "agent/screens/chat/chat_card_motion.hpp"
#include "agent/screens/chat/chat_emoji_picker.hpp"
#include "agent/screens/chat/chat_hairline.hpp"
#include "agent/screens/chat/chat_quick_row.hpp"
#include "agent/screens/chat/chat_reactor_pane.hpp"
#include "agent/ui/animatable.hpp"
#include "agent/ui/default_actions.hpp"

namespace MarvaneChat {

namespace {

using namespace MarvaneDesign;
namespace M = MVChatActionMetrics;

// Which page is in front and whether the grid is open; the progress values follow them.
struct CardPlace {
  bool expanded = false;
  bool onReactors = false;
};

ui::Animation cardCurve(double seconds) {
  return ui::Animation::timingCurve(0.2, 0, 0, 1, seconds);
}

// What the card's presses do to its place, with their feedback first.
struct CardMoves {
  ui::State<CardPlace> place;
  // Borrowed, not owned: both must outlive the closures that copy this struct.
  const MVChatHaptics* haptics;
  ui::HapticPlayer* device;

  // Reads the whole place, changes one field and writes it back, so the page in front is kept.
  // showReactors and back work the same way.
  void toggle() const {
    haptics->play(MVHaptic::toggle, device);
    CardPlace p = place.get();
    p.expanded = !p.expanded;
    place.set(p);
  }
  void showReactors() const {
    haptics->play(MVHaptic::menuOpen, device);
    CardPlace p = place.get();
    p.onReactors = true;
    place.set(p);
  }
  // Leaves expanded as it was, so the main page returns with its grid still open if it was open
  // before.
  void back() const {
    haptics->play(MVHaptic::controlTap, device);
    CardPlace p = place.get();
    p.onReactors = false;
    place.set(p);
  }
};

// Here e runs from 0 (list) to 1 (grid). Picker and list receive the same e and lie on top of each
// other, so a single value drives both halves of the swap.
ui::View cardMainPage(const MVChatActionCard& c, const CardMoves& moves, bool expanded) {
  const auto main = [c, moves](double e) {
    std::vector<ui::View> parts;
    if (c.header) {
      parts.push_back(
          ui::View(MVChatCardHeaderView{.header = *c.header, .teamLabel = c.teamLabel}));
      parts.push_back(ui::View(MVChatHairline{}));
    }
    parts.push_back(ui::View(MVChatQuickRow{.quick = c.quick,
                                            .expanded = moves.place.get().expanded,
                                            .words = c.words,
                                            .onReact = c.onReact,
                                            .onToggle = [moves] { moves.toggle(); }}));
    parts.push_back(ui::View(MVChatHairline{}));
    // Minimum and maximum are both the list's height, so the grid has to live within the room the
    // rows take.
    parts.push_back(
        ui::ZStack(
            ui::Alignment::top(),
            {ui::View(MVChatEmojiPicker{.emojis = c.picker, .p = e, .onReact = c.onReact}),
             ui::View(MVChatActionList{.rows = c.rows,
                                       .reactions = c.reactions,
                                       .p = e,
                                       .words = c.words,
                                       .onShowReactors = [moves] { moves.showReactors(); }})})
            .frame({.maxWidth = ui::infinity,
                    .minHeight = c.listHeight(),
                    .maxHeight = c.listHeight(),
                    .alignment = ui::Alignment::top()}));
    return ui::VStack({.spacing = 0}, std::move(parts));
  };
  return ui::Animatable(expanded ? 1.0 : 0.0, main, cardCurve(0.34));
}

ui::View cardBackground(bool light) {
  const ui::Shape shape = ui::RoundedRectangle(M::cornerRadius);
  return ui::fill(shape, MVChatColor::raised)
      .shadow(ui::Color::black().opacity(light ? 0.06 : 0), 2, 0, 1)
      .shadow(ui::Color::black().opacity(light ? 0.16 : 0), 9, 0, 4);
}

}  // namespace

// Tests whether reactions are set, not whether there are any: an empty set still adds its block.
// Three rows without reactions give 3 * rowHeight + 2 * listPadding.
double MVChatActionCard::listHeight() const {
  return M::rowHeight * static_cast<double>(rows.size()) + 2 * M::listPadding +
         (reactions ? M::reactionBlock : 0);
}

double MVChatActionCard::height() const {
  return listHeight() + (header ? M::quickBlock + M::headerBlock : M::quickBlock);
}

ui::View MVChatActionCard::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<CardPlace> kCardPlace{"card-place"};
  // Asking to start on the reactors without reactions set falls back to the main page; otherwise
  // the main page would slide out with nothing to take its place.
  const auto place =
      ctx.state(kCardPlace, CardPlace{.onReactors = startsOnReactors && reactions.has_value()});
  const CardMoves moves{place, &MVChatHaptics::of(ctx.environment()), ctx.haptics()};
  const CardPlace now = place.get();
  // The layer mirrors offsets in a right-to-left layout, so the travel keeps its sign: the
  // main page leaves towards the leading edge either way.
  const double travel = M::cardWidth * M::pageTravel;
  const double h = height();
  const MVChatActionCard card = *this;
  const ui::View pages = ui::Animatable(
      now.onReactors ? 1.0 : 0.0,
      [card, moves, now, travel, h](double push) {
        std::vector<ui::View> layers;
        if (card.reactions) {
          // The pane's interactive flag follows the chosen page, not the moving push, so it
          // changes as soon as the press lands.
          layers.push_back(
              chatMotion(ui::View(MVChatReactorPane{.reactions = *card.reactions,
                                                    .interactive = now.onReactors,
                                                    .words = card.words,
                                                    .onBack = [moves] { moves.back(); }})
                             .frame({.minWidth = M::cardWidth,
                                     .maxWidth = M::cardWidth,
                                     .minHeight = h,
                                     .maxHeight = h,
                                     .alignment = ui::Alignment::top()}),
                         MVChatMotionRules::pageIn(push, travel)));
        }
        layers.push_back(chatMotion(cardMainPage(card, moves, now.expanded)
                                        .frame({.minWidth = M::cardWidth,
                                                .maxWidth = M::cardWidth,
                                                .minHeight = h,
                                                .maxHeight = h,
                                                .alignment = ui::Alignment::top()}),
                                    MVChatMotionRules::pageOut(push, travel)));
        return ui::ZStack(ui::Alignment::top(), std::move(layers));
      },
      cardCurve(0.32));
  const auto close = onClose;
  const bool light = ctx.environment().colorScheme == ui::ColorScheme::light;
  // Clipping comes before the background: the pages are cut at the rounded corners while the
  // shadow, added after, can spill outside.
  return pages.frame(M::cardWidth, h, ui::Alignment::top())
      .clipShape(ui::RoundedRectangle(M::cornerRadius))
      .background(cardBackground(light))
      .accessibilityElement(ui::AccessibilityChildBehavior::contain)
      .modifier(ui::accessibilityEscapeAction([moves, close] {
        // Reads the place at the moment of the escape, not the copy taken when the body was built.
        if (moves.place.get().onReactors) {
          moves.back();
        } else if (close) {
          close();
        }
      }));
}

}  // namespace MarvaneChat
