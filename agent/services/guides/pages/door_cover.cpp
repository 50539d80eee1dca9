/*
 * Draws a full-screen cover from a state, a word table and a callback, keeping no state of its
 * own. What the browser is missing picks the title, the detail line and the main button's label,
 * while the pass decides whether a second button appears and what the caption says. A press only
 * reports its action through perform, and carrying it out is left to the owner.
 */
#include "agent/services/guides/pages/door_cover.hpp"

#include "agent/kit/wide/wide_centred_moment.hpp"
#include "agent/kit/wide/wide_cover.hpp"
#include "agent/screens/ember/ember_view.hpp"

namespace MarvaneGuides {

using namespace MarvaneDesign;

ui::View DoorCoverView::body(ui::Context&) const {
  const auto perform = this->perform;
  // Each handler holds its own copy of the callback instead of this, so it doesn't depend on the
  // view value staying alive. With no callback set, a press does nothing.
  const auto press = [perform](DoorCoverAction action) {
    return [perform, action] {
      if (perform) perform(action);
    };
  };
  std::vector<ui::View> actions{
      ui::View(MVWideMomentButton{.title = words.coverAction(state.ask, state.browser),
                                  .busy = false,
                                  .returnKey = true,
                                  .action = press(DoorCoverAction::fix)})};
  if (state.pass.isAvailable())
    actions.push_back(ui::View(MVWideCoverButton{.title = words.passTitle(state.browser),
                                                 .kind = MVWideCoverButton::Kind::secondary,
                                                 .action = press(DoorCoverAction::wayIn)}));
  actions.push_back(ui::View(MVWideCoverButton{.title = words.needHelp(),
                                               .kind = MVWideCoverButton::Kind::ghost,
                                               .action = press(DoorCoverAction::help)}));
  // While a pass can be taken, the caption states its rule; otherwise it says when the next one
  // comes. That reads usedUntil, which must hold a value whenever the pass is unavailable and
  // timeText is set.
  const std::string caption =
      state.pass.isAvailable()
          ? words.passRule()
          : words.nextPassText(timeText ? timeText(*state.pass.usedUntil) : std::string());
  return ui::View(MVWideCover{
      .tone = MVWideCoverTone::dark,
      .size = MVWideCoverSize::screen,
      .tag =
          MVWideCoverTag{
              .label = words.browserProtection(), .systemImage = "globe", .hue = MVWideHue::brand},
      .title = words.doorTitle(DoorGuideState::shutFor(state.ask), state.browser),
      .line = words.coverDetail(state.ask, state.browser),
      .caption = caption,
      .rings = false,
      .windowCorner = 0,
      .stage = ui::View(MarvaneEmber::EmberView{.mood = MarvaneEmber::EmberMood::calm,
                                                .stage = MarvaneEmber::EmberStage::glow,
                                                .pose = MarvaneEmber::EmberPose::idle,
                                                .wear = MarvaneEmber::EmberWear::none,
                                                .still = true}),
      .actions = ui::VStack({.spacing = MVWideCoverMetrics::stackGap}, std::move(actions))});
}

}  // namespace MarvaneGuides
