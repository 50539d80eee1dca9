#include "agent/screens/challenge_cards/round_step_key.hpp"

#include <algorithm>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/screens/challenge_cards/step_key_rules.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {

constexpr double kStepKeyDepth = 3;
constexpr double kStepKeyRing = 2;
constexpr double kStepKeyStroke = 2.8;

constexpr ui::StateKey<bool> kStepPressed{"pressed"};
constexpr ui::StateKey<int> kStepPresses{"presses"};
constexpr ui::StateKey<int> kStepTicks{"ticks"};
constexpr ui::StateKey<int> kStepRejects{"rejects"};

struct StepState {
  ui::State<bool> pressed;
  ui::State<int> presses;
  ui::State<int> ticks;
  ui::State<int> rejects;
};

// One step that begins a press or an activation: a tick and the step, or a refusal.
void firstStep(const MVRoundStepKey& key, const StepState& s) {
  if (!key.enabled) {
    if (key.ownHaptics) s.rejects.set(s.rejects.get() + 1);
    if (key.onLimit) key.onLimit();
    return;
  }
  if (key.ownHaptics) s.ticks.set(s.ticks.get() + 1);
  if (key.onStep) key.onStep(false);
}

// The repeats of a held key, each when the schedule since the press began says, so that a
// late wake does not push every later repeat back. A cancelled task never wakes, so no step
// follows a release, a disabling or the key going away.
struct StepRepeat {
  ui::TaskToken token;
  std::function<void(bool)> onStep;
  const ui::MotionClock* clock;
  double pressedAt;
};
void repeatFrom(const StepRepeat& r, std::size_t n) {
  if (r.token.isCancelled()) return;
  if (r.onStep) r.onStep(true);
  const double since = r.clock ? r.clock->now() - r.pressedAt : StepKeyRules::repeatAt(n);
  const double wait = std::max(0.0, StepKeyRules::repeatAt(n + 1) - since);
  r.token.sleep(wait, [r, n] { repeatFrom(r, n + 1); });
}

// The face keeps its layers whatever the key's state, clear where a state has none, so that a
// press going on while the caller turns the key off keeps the view it began on and is heard to
// its end.
ui::View stepFace(const MVRoundStepKey& key) {
  const ui::View glyph = MVChallengeGlyph{.icon = key.icon,
                                          .size = key.iconSize,
                                          .stroke = kStepKeyStroke,
                                          .color = key.enabled ? MVColor::ink : MVColor::muted};
  const ui::Color ring = key.enabled       ? MVColor::line
                         : key.ringWhenOff ? MVColor::divider
                                           : ui::Color::clear();
  return ui::ZStack({ui::fill(ui::Circle(), key.enabled ? MVColor::surface : ui::Color::clear()),
                     ui::strokeBorder(ui::Circle(), ring, kStepKeyRing), glyph});
}

ui::DragGesture stepPress(const MVRoundStepKey& key, const StepState& s) {
  return {.minimumDistance = 0,
          .onChanged =
              [key, s](const ui::DragValue&) {
                if (s.pressed.get()) return;
                s.pressed.set(true);
                firstStep(key, s);
                if (key.enabled) s.presses.set(s.presses.get() + 1);
              },
          .onEnded = [s](const ui::DragValue&) { s.pressed.set(false); },
          .onCancelled = [s] { s.pressed.set(false); }};
}

}  // namespace

MVRoundStepKey MVRoundStepKey::simple(const std::string& symbol, std::string label, bool enabled,
                                      double size, std::function<void()> action) {
  return {.icon = StepKeyRules::iconForSymbol(symbol),
          .label = std::move(label),
          .enabled = enabled,
          .size = size,
          .iconSize = StepKeyRules::iconSizeFor(size),
          .ringWhenOff = StepKeyRules::ringWhenOffFor(size),
          .ownHaptics = true,
          .onStep =
              [action](bool) {
                if (action) action();
              },
          .onLimit = [] {}};
}

ui::View MVRoundStepKey::body(ui::Context& ctx) const {
  const StepState s{ctx.state(kStepPressed, false), ctx.state(kStepPresses, 0),
                    ctx.state(kStepTicks, 0), ctx.state(kStepRejects, 0)};
  const bool down = s.pressed.get() && enabled;
  std::vector<ui::View> layers{
      ui::fill(ui::Circle(), enabled ? MVColor::line : ui::Color::clear()).offset(0, kStepKeyDepth),
      stepFace(*this).offset(0, down ? kStepKeyDepth : 0)};
  const MVRoundStepKey key = *this;
  // The repeat of this press, while it is held on an enabled key.
  const std::pair<int, bool> holding{s.presses.get(), down};
  return ui::ZStack(std::move(layers))
      .frame(size, size)
      .animation(down ? MVMotion::pressIn : MVMotion::pressOut, down)
      .contentShape(ui::Circle())
      .gesture(stepPress(key, s))
      .modifier(ui::task(holding,
                         [key, down, clock = ctx.clock()](ui::TaskToken token) {
                           if (!down) return;
                           const StepRepeat r{token, key.onStep, clock, clock ? clock->now() : 0};
                           token.sleep(StepKeyRules::firstRepeat, [r] { repeatFrom(r, 0); });
                         }))
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, s.ticks.get()))
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::error, s.rejects.get()))
      .accessibilityElement()
      .accessibilityLabel(label)
      .accessibilityAddTraits(ui::AccessibilityTrait::button)
      .modifier(ui::accessibilityDefaultAction([key, s] { firstStep(key, s); }));
}

}  // namespace MarvaneChallengeCards
