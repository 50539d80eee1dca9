/*
 * Draws the reaction bar: a button for each quick emoji, then the more button, in one floating
 * capsule. body keeps a flag that is set once the bar has appeared and passes it to the buttons in
 * a BarMotion, so that barPop takes them from small and clear to full. The buttons hold no lit
 * state: each compares its place with lit and reports hovering through onLight, and the caller's
 * next drawing shows the result.
 */
#include "agent/screens/chat_feed/message_menu_bar.hpp"

#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/chat_feed/internal/menu_hover.hpp"
#include "agent/screens/chat_feed/message_menu_metrics.hpp"
#include "agent/screens/chat_feed/message_menu_styles.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/presentation.hpp"

namespace MarvaneChatFeed {

using namespace MarvaneDesign;
namespace BarM = MVWideMessageMenuMetrics;

namespace {

constexpr double kBarPopStagger = 0.018;
constexpr double kBarPopScale = 0.35;
constexpr double kBarPlusSize = 15;

// How a bar button comes in: popping from small, 18 ms after the one before it; only a fade
// with reduce motion.
struct BarMotion {
  bool shown = false;
  bool reduceMotion = false;
};

ui::View barPop(const ui::View& button, BarMotion m, int place) {
  // With reduce motion the scale is 1 from the start, so that only the opacity is left to change.
  const double scale = m.shown || m.reduceMotion ? 1 : kBarPopScale;
  // The delay grows with the place: the first button starts at once, the fourth after 0.054 s, and
  // the more button behind six emoji after 0.108 s. The plain fade has no delay, so all the
  // buttons come in together.
  const ui::Animation pop = m.reduceMotion
                                ? ui::Animation::easeOut(0.12)
                                : ui::Animation::spring(0.3, 0.62).delayed(place * kBarPopStagger);
  return button.scaleEffect(scale, scale).opacity(m.shown ? 1 : 0).animation(pop, m.shown);
}

ui::View barEmojiButton(const MVWideReactionBar& bar, int i, BarMotion m) {
  const std::string& e = bar.quick[static_cast<std::size_t>(i)];
  // When the user has no reaction, mine holds no value and compares unequal to every emoji.
  const bool mine = bar.mine == e;
  ui::View button = ui::Button(ui::Text(e)
                                   .font(mvSystemFont(BarM::emojiSize))
                                   .frame(BarM::emojiBox, BarM::emojiBox)
                                   .contentShape(ui::Circle()),
                               [pick = bar.onPick, e] {
                                 // The callback and the emoji are captured by value, because bar
                                 // is only a reference and the click comes after this drawing is
                                 // done.
                                 if (pick) pick(e);
                               })
                        .buttonStyle(MVWideBarEmojiStyle{.mine = mine, .lit = bar.lit == i})
                        .onHover(internal::menuHover(bar.onLight, bar.lit, i))
                        .accessibilityLabel(e);
  // Tells assistive technology what the style shows only to the eye.
  if (mine) button = button.accessibilityAddTraits(ui::AccessibilityTrait::selected);
  return barPop(button, m, i);
}

ui::View barMoreButton(const MVWideReactionBar& bar, BarMotion m) {
  // The place after the last emoji. It is both the index that lit uses for this button and its
  // turn in the entrance, so it has to follow the size of quick.
  const int n = static_cast<int>(bar.quick.size());
  const ui::View button = ui::Button(ui::Symbol("plus")
                                         .font(mvSystemFont(kBarPlusSize, ui::FontWeight::semibold))
                                         .foregroundStyle(MVColor::text2)
                                         .frame(BarM::emojiBox, BarM::emojiBox)
                                         .contentShape(ui::Circle()),
                                     [more = bar.onMore] {
                                       if (more) more();
                                     })
                              .buttonStyle(MVWideBarPlusStyle{.lit = bar.lit == n})
                              .onHover(internal::menuHover(bar.onLight, bar.lit, n))
                              .accessibilityLabel(bar.moreLabel)
                              .modifier(ui::help(bar.moreLabel));
  return barPop(button, m, n);
}

}  // namespace

ui::View MVWideReactionBar::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kBarAppeared{"reaction-bar-appeared"};
  const auto appeared = ctx.state(kBarAppeared, false);
  const ui::EnvironmentValues& env = ctx.environment();
  // Where the environment asks for still drawing, the buttons count as shown at once; they would
  // otherwise be drawn clear and small, waiting for the appearance.
  const BarMotion m{.shown = appeared.get() || env.get<mvDrawsStill>(),
                    .reduceMotion = env.reduceMotion};
  std::vector<ui::View> buttons;
  buttons.reserve(quick.size() + 1);
  for (std::size_t i = 0; i < quick.size(); ++i)
    buttons.push_back(barEmojiButton(*this, static_cast<int>(i), m));
  buttons.push_back(barMoreButton(*this, m));
  // The width counts the more button, just as the placement does when it works out the bar's
  // rectangle; if the two differed, the capsule would no longer fit the frame it is given.
  return mvWideFloating(
             ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = BarM::barSpacing},
                        std::move(buttons))
                 .padding(ui::Edges::horizontal(), BarM::barPadding)
                 .frame(BarM::barWidth(quick.size() + 1), BarM::barHeight),
             ui::Capsule(), env.colorScheme)
      .modifier(ui::onAppear([appeared] { appeared.set(true); }));
}

}  // namespace MarvaneChatFeed
